#include "help/HelpFiles.h"

#include <QDir>
#include <QFileInfo>

namespace HelpFiles {

bool hasOwnHelp(int language) {
    return language >= 1 && language <= 4;
}

QString fileNameFor(int language) {
    static const char *const own[] = {"Morvane-Portuguese.chm", "Morvane-English.chm",
                                      "Morvane-French.chm", "Morvane-Spanish.chm"};
    return QString::fromLatin1(own[hasOwnHelp(language) ? language - 1 : 1]);
}

QString firstStartName() {
    return QStringLiteral("Morvix-Portuguese.chm");
}

namespace {
QString joined(const QString &folder, const QString &name) {
    if (folder.isEmpty())
        return name;
    const QChar last = folder.back();
    if (last == QLatin1Char('/') || last == QLatin1Char('\\'))
        return folder + name;
    return folder + QDir::separator() + name;
}
} // namespace

QString pathFor(const QString &folder, int language) {
    return joined(folder, fileNameFor(language));
}

QString locate(const QString &name, const QStringList &folders) {
    for (const QString &folder : folders) {
        const QString path = joined(folder, name);
        if (QFileInfo(path).isFile())
            return path;
    }
    return folders.isEmpty() ? QString() : joined(folders.first(), name);
}

QString resolve(const QString &helpPath, const QStringList &folders) {
    if (helpPath.isEmpty() || QDir::isAbsolutePath(helpPath))
        return helpPath;
    // Without a program folder there is nowhere to look.
    if (folders.isEmpty() || folders.first().isEmpty())
        return QString();
    return locate(helpPath, folders);
}

} // namespace HelpFiles
