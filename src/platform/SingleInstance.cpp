// The parts of SingleInstance that are the same on every system.
#include "platform/SingleInstance.h"

QString SingleInstance::defaultTitleFromProgramFile(const QString &programPath) {
    qsizetype slash = programPath.lastIndexOf(u'/');
#ifdef Q_OS_WIN
    slash = qMax(slash, programPath.lastIndexOf(u'\\'));
#endif
    QString title = programPath.mid(slash + 1);
    const qsizetype dot = title.indexOf(u'.');
    if (dot >= 0)
        title.truncate(dot);
    if (title.isEmpty())
        return title;
    // A character outside the basic plane takes two code units; both stay as they are.
    const qsizetype first = title.front().isHighSurrogate() && title.size() > 1 ? 2 : 1;
    return title.left(first) + title.mid(first).toLower();
}
