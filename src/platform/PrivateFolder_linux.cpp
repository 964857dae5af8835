// Every check is made on an open handle: the folder is opened without
// following a link (O_NOFOLLOW) and what it is, whose it is and who may write
// to it are read from that handle; a file in it is looked at relative to it.
#include "platform/PrivateFolder_linux.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PrivateFolder {

namespace {
State stateOf(const struct stat &st, bool folder) {
    if (S_ISLNK(st.st_mode))
        return State::Link;
    if (folder ? !S_ISDIR(st.st_mode) : !S_ISREG(st.st_mode))
        return State::WrongType;
    if (st.st_uid != ::geteuid())
        return State::OtherOwner;
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return State::WritableByOthers;
    return State::Private;
}

// Without a trailing separator, which would make an open follow a link after all.
QByteArray nativePath(const QString &path) {
    return QFile::encodeName(QDir::cleanPath(path));
}

// Makes the missing folders of the path, each one private from the start.
void makePath(const QByteArray &path) {
    for (qsizetype slash = path.indexOf('/', 1); slash > 0; slash = path.indexOf('/', slash + 1))
        ::mkdir(path.left(slash).constData(), 0700);
    ::mkdir(path.constData(), 0700);
}

// The folder's handle however it is checked; -1 with *state when it cannot be opened.
int openFolder(const QString &path, State *state) {
    *state = State::Missing;
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return -1;
    const QByteArray native = nativePath(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0)
        return fd;
    struct stat st {};
    if (::lstat(native.constData(), &st) == 0)
        *state = S_ISLNK(st.st_mode) ? State::Link : State::WrongType;
    return -1;
}
} // namespace

int open(const QString &path, bool create, State *state) {
    State dummy;
    State &result = state ? *state : dummy;
    if (create && QDir::isAbsolutePath(path))
        makePath(nativePath(path));
    const int fd = openFolder(path, &result);
    if (fd < 0)
        return -1;
    struct stat st {};
    result = ::fstat(fd, &st) == 0 ? stateOf(st, true) : State::Missing;
    if (result != State::Private) {
        ::close(fd);
        return -1;
    }
    return fd;
}

State checkFolder(const QString &path, bool create) {
    State state;
    const int fd = open(path, create, &state);
    if (fd >= 0)
        ::close(fd);
    return state;
}

State checkFile(const QString &folder, const QString &name) {
    State state;
    const int fd = openFolder(folder, &state);
    if (fd < 0)
        return state;
    struct stat st {};
    state = ::fstatat(fd, QFile::encodeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
                ? stateOf(st, false)
                : State::Missing;
    ::close(fd);
    return state;
}

QByteArray identity(const QString &path) {
    struct stat st {};
    if (!QDir::isAbsolutePath(path) || ::lstat(nativePath(path).constData(), &st) != 0 ||
        !S_ISDIR(st.st_mode))
        return QByteArray();
    return QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino));
}

} // namespace PrivateFolder
