/*
 * Turns PrivateFolder's checks of the program's files folder into messages for the user, and keeps
 * the folder's identity between checks. hold() records the identity of the folder now at the path.
 * When the folder must be the user's own, it also checks the folder and then each name from
 * fileNames(), and returns the first refusal. writeRefusal() first compares the identity with the
 * one hold() recorded, so hold() has to run before any write is allowed, and then repeats the
 * other checks. An empty string means the folder or file may be used.
 */
#include "settings/FilesFolder.h"

#include "platform/PrivateFolder.h"

#include <QDir>

namespace {
// Private has no wording because the callers only build a refusal from a state that is not
// Private.
QString reason(PrivateFolder::State state) {
    switch (state) {
    case PrivateFolder::State::Private:
        break;
    case PrivateFolder::State::Missing:
        return QStringLiteral("the folder is not there and cannot be made");
    case PrivateFolder::State::Link:
        return QStringLiteral("it is a symbolic link, which the program does not follow");
    case PrivateFolder::State::WrongType:
        return QStringLiteral("it is not a folder");
    case PrivateFolder::State::OtherOwner:
        return QStringLiteral("it belongs to another user");
    case PrivateFolder::State::WritableByOthers:
        return QStringLiteral("other users may write to it");
    }
    return QString();
}

// What a file may be: missing (it is made), or not a plain file (the reader
// and the writer refuse it as they do anywhere).
bool fileMayBeUsed(PrivateFolder::State state) {
    return state == PrivateFolder::State::Private || state == PrivateFolder::State::Missing ||
           state == PrivateFolder::State::WrongType;
}

// The closing sentence shared by folder and file refusals, with "folder" or "file" put in.
QString ownAdvice(const QString &what) {
    return QStringLiteral("Nothing was written; make it a %1 of your own, not a link, that no "
                          "one else may write to, and start the program again")
        .arg(what);
}

// For a folder owned by another user this reads "Unable to keep the program's files in <folder>:
// it belongs to another user. Nothing was written; make it a folder of your own, …".
QString folderRefusal(const QString &folder, PrivateFolder::State state) {
    return QStringLiteral("Unable to keep the program's files in %1: %2. %3")
        .arg(QDir::toNativeSeparators(folder), reason(state), ownAdvice(QStringLiteral("folder")));
}

QString fileRefusal(const QString &file, PrivateFolder::State state) {
    return QStringLiteral("Unable to write to %1: %2. %3")
        .arg(QDir::toNativeSeparators(file), reason(state), ownAdvice(QStringLiteral("file")));
}
} // namespace

// The path is cleaned so that it compares equal to the cleaned folder of a file that
// ProgramFiles::writeRefusal works out.
FilesFolder::FilesFolder(const QString &path, bool userOwn)
    : m_path(QDir::cleanPath(path)), m_userOwn(userOwn) {}

QStringList FilesFolder::fileNames() {
    return {QStringLiteral("settings.ini"), QStringLiteral("alarm.ran"),
            QStringLiteral("WUPDATE.LOG")};
}

QString FilesFolder::hold() {
    // The identity is taken even when the folder need not be the user's own, because
    // writeRefusal() compares it for every copy.
    m_identity = PrivateFolder::identity(m_path);
    if (!m_userOwn)
        return QString();
    const PrivateFolder::State folder = PrivateFolder::checkFolder(m_path);
    if (folder != PrivateFolder::State::Private)
        return folderRefusal(m_path, folder);
    const QStringList names = fileNames();
    // The loop stops at the first file that may not be used, so only that file's refusal is
    // reported.
    for (const QString &name : names) {
        const PrivateFolder::State file = PrivateFolder::checkFile(m_path, name);
        if (!fileMayBeUsed(file))
            return fileRefusal(QDir(m_path).filePath(name), file);
    }
    return QString();
}

QString FilesFolder::writeRefusal(const QString &fileName) const {
    const QString file = QDir(m_path).filePath(fileName);
    // An empty identity, from hold() never having run or from no identity being found, refuses
    // every write, just as a changed identity does.
    if (m_identity.isEmpty() || PrivateFolder::identity(m_path) != m_identity)
        return QStringLiteral("Unable to write to %1: the folder %2 is no longer the one the "
                              "program started with (it was moved, removed or replaced). Nothing "
                              "was written; end the program and start it again")
            .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(m_path));
    // When the folder need not be the user's own, the identity check is the only one made.
    if (!m_userOwn)
        return QString();
    const PrivateFolder::State folder = PrivateFolder::checkFolder(m_path);
    if (folder != PrivateFolder::State::Private)
        return folderRefusal(m_path, folder);
    const PrivateFolder::State state = PrivateFolder::checkFile(m_path, fileName);
    return fileMayBeUsed(state) ? QString() : fileRefusal(file, state);
}
