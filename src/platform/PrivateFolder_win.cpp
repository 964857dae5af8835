// On Windows the user's profile folders are the user's own by their access
// lists, which are not read here: the checks are that a folder is a folder and
// a file a plain file, neither of them a link or a junction.
#include "platform/PrivateFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace PrivateFolder {

namespace {
bool isLink(const QFileInfo &info) {
    return info.isSymLink() || info.isJunction();
}
} // namespace

State checkFolder(const QString &path, bool create) {
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return State::Missing;
    if (create && !QFileInfo::exists(path))
        QDir().mkpath(path);
    const QFileInfo info(path);
    if (isLink(info))
        return State::Link;
    if (!info.exists())
        return State::Missing;
    return info.isDir() ? State::Private : State::WrongType;
}

State checkFile(const QString &folder, const QString &name) {
    const State state = checkFolder(folder);
    if (state != State::Private)
        return state;
    const QFileInfo info(QDir(folder).filePath(name));
    if (isLink(info))
        return State::Link;
    if (!info.exists())
        return State::Missing;
    return info.isFile() ? State::Private : State::WrongType;
}

// The file system gives no number for a folder here: its full path and the time
// it was made tell a folder put in the place of another.
QByteArray identity(const QString &path) {
    const QFileInfo info(path);
    if (!QDir::isAbsolutePath(path) || isLink(info) || !info.isDir())
        return QByteArray();
    return info.canonicalFilePath().toUtf8() + '|' +
           QByteArray::number(info.birthTime().toMSecsSinceEpoch());
}

} // namespace PrivateFolder
