/*
 * Maps a language number to its help file name and turns a stored help path into the file to open,
 * trying each data folder in turn.
 */
#include "help/HelpFiles.h"

#include "i18n/Languages.h"

#include <QDir>
#include <QFileInfo>

namespace HelpFiles {

bool hasOwnHelp(int language) {
    return Languages::isValid(language) && Languages::at(language).helpFile;
}

QString fileNameFor(int language) {
    // Languages without a help file of their own fall back to language 2's entry.
    return QString::fromLatin1(Languages::at(hasOwnHelp(language) ? language : 2).helpFile);
}

QString firstStartName() {
    return QStringLiteral("Morvix-Portuguese.chm");
}

namespace {
QString joined(const QString &folder, const QString &name) {
    if (folder.isEmpty())
        return name;
    // A folder ending in either separator gets none added: "C:\" and "x.chm" give "C:\x.chm".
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
    // When no folder has the file, the first folder's path of it is returned; an empty folder list
    // gives an empty path.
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
