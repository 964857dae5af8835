#include "help/HelpFiles.h"

#include <QDir>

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
