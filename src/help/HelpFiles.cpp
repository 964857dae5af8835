#include "help/HelpFiles.h"

#include "i18n/Languages.h"

#include <QDir>

namespace HelpFiles {

bool hasOwnHelp(int language) {
    return language >= 1 && language <= 4;
}

QString fileNameFor(int language) {
    return Languages::helpFileName(hasOwnHelp(language) ? language : 2);
}

QString pathFor(const QString &folder, int language) {
    const QString name = fileNameFor(language);
    if (folder.isEmpty())
        return name;
    const QChar last = folder.back();
    if (last == QLatin1Char('/') || last == QLatin1Char('\\'))
        return folder + name;
    return folder + QDir::separator() + name;
}

QString resolve(const QString &helpPath, const QString &programFolder) {
    if (helpPath.isEmpty() || QDir::isAbsolutePath(helpPath))
        return helpPath;
    // Without a program folder there is nowhere to look.
    return programFolder.isEmpty() ? QString() : QDir(programFolder).filePath(helpPath);
}

} // namespace HelpFiles
