// The single-instance claim on Linux: a lock (flock) on a file in folders that only this
// user can write to. The kernel drops the lock with the process, so a copy that was killed
// leaves nothing that stops the next one.
//
// The shared temporary folder is open to every user, who may create anything there under
// the names we would choose: a folder of their own, a folder all may write to, a link, a
// lock file of theirs that they hold. Nothing is assumed about a place: each folder is
// opened and checked as a PrivateFolder (ours, a folder, no one else may write to it, not a
// link) on the open handle, and the lock file is then opened relative to that handle, so
// nothing can be swapped in between. A place that fails the checks is passed over, never
// refused.
//
// The claim is taken in every usable place at once: a copy started without the runtime
// folder (a job, a remote shell) then still meets one started with it in the folders they
// share, and a hostile fallback folder only removes one of several.
#include "platform/SingleInstance.h"

#include "platform/PrivateFolder_linux.h"
#include "platform/UserFolders.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

struct Place {
    QString folder;
    int folderFd = -1;
    int lockFd = -1; // held while >= 0
};

// A lock file that survived its release (or a killed copy's) is reused, so a few tries
// only ever run when another copy is releasing or replacing the file at the same moment.
constexpr int LockTries = 8;

// The folders the claim may live in, in order; each is used only if it passes the checks.
std::vector<Place> privatePlaces() {
    std::vector<Place> places;
    auto add = [&places](const QString &folder, bool create) {
        const int fd = PrivateFolder::open(folder, create);
        if (fd < 0)
            return;
        // The same folder reached twice (a link, a variable pointing into another) is one
        // place: a second lock of our own on its file would find the first and say "busy".
        struct stat st {};
        ::fstat(fd, &st);
        for (const Place &p : places) {
            struct stat other {};
            if (::fstat(p.folderFd, &other) == 0 && other.st_dev == st.st_dev &&
                other.st_ino == st.st_ino) {
                ::close(fd);
                return;
            }
        }
        places.push_back({folder, fd, -1});
    };
    add(qEnvironmentVariable("XDG_RUNTIME_DIR"), false);
    add(QDir::tempPath() + QStringLiteral("/morvane-%1").arg(::geteuid()), true);
    const QString cache = UserFolders::cache();
    if (!cache.isEmpty())
        add(cache + QStringLiteral("/morvane"), true);
    return places;
}

// The lock file's name: the program's name, this boot of this machine, and the path of the
// folder of the files, with every link in it followed: the same folder by every path that
// leads to it. The path, not the folder there: a folder put in the place of another, with
// the first copy still running, is claimed by that copy, which would write the same files
// by that path; a folder moved away is claimed no more (its copy's path now leads nowhere,
// and FilesFolder keeps that copy from writing).
QString lockFileName(const QString &name, const QString &filesFolder) {
    const QString canonical = QFileInfo(filesFolder).canonicalFilePath();
    const QByteArray folderId =
        "path:" + QFile::encodeName(canonical.isEmpty()
                                        ? QDir::cleanPath(QDir(filesFolder).absolutePath())
                                        : canonical);
    QByteArray machine = QSysInfo::bootUniqueId();
    if (machine.isEmpty())
        machine = QSysInfo::machineHostName().toUtf8();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(name.toUtf8() + '\0' + machine + '\0' + folderId);
    return QStringLiteral("morvane-%1.lock")
        .arg(QString::fromLatin1(hash.result().toHex().left(32)));
}

enum class LockResult { Held, Busy, Unusable };

LockResult lockIn(Place &place, const QByteArray &fileName) {
    for (int attempt = 0; attempt < LockTries; ++attempt) {
        const int fd = ::openat(place.folderFd, fileName.constData(),
                                O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            // Only a link can be there that we may not open; the folder is ours, so it goes.
            if ((errno == ELOOP || errno == EACCES) &&
                ::unlinkat(place.folderFd, fileName.constData(), 0) == 0)
                continue;
            return LockResult::Unusable;
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
            // Not a file of ours: it cannot tell us anything, and it is in our folder.
            ::close(fd);
            if (::unlinkat(place.folderFd, fileName.constData(), 0) != 0)
                return LockResult::Unusable;
            continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            return error == EWOULDBLOCK ? LockResult::Busy : LockResult::Unusable;
        }
        // A copy that was releasing may have removed the file between our open and our
        // lock: the lock only counts on the file that still bears the name.
        struct stat named {};
        if (::fstatat(place.folderFd, fileName.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_dev == st.st_dev && named.st_ino == st.st_ino) {
            place.lockFd = fd;
            return LockResult::Held;
        }
        ::close(fd);
    }
    return LockResult::Unusable;
}

void unlock(Place &place, const QByteArray &fileName, bool removeFile) {
    if (place.lockFd < 0)
        return;
    // Removed while still locked, and only if it is still our file: whoever opened it
    // meanwhile finds after locking that the name has gone and tries again.
    struct stat mine {
    }, named{};
    if (removeFile && ::fstat(place.lockFd, &mine) == 0 &&
        ::fstatat(place.folderFd, fileName.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == mine.st_dev && named.st_ino == mine.st_ino)
        ::unlinkat(place.folderFd, fileName.constData(), 0);
    ::close(place.lockFd);
    place.lockFd = -1;
}

} // namespace

struct SingleInstance::Private {
    QByteArray fileName;
    std::vector<Place> places;
    bool held = false;
};

SingleInstance::SingleInstance(const QString &filesFolder, const QString &name) : d(new Private) {
    d->fileName = QFile::encodeName(lockFileName(name, filesFolder));
    d->places = privatePlaces();
}

SingleInstance::~SingleInstance() {
    release();
    for (Place &p : d->places)
        ::close(p.folderFd);
}

bool SingleInstance::tryAcquire() {
    if (d->held)
        return true;
    for (Place &p : d->places) {
        if (lockIn(p, d->fileName) == LockResult::Busy) {
            for (Place &taken : d->places)
                unlock(taken, d->fileName, false);
            return false;
        }
    }
    // Also when no place could be used: better two copies than none.
    d->held = true;
    return true;
}

void SingleInstance::release() {
    for (Place &p : d->places)
        unlock(p, d->fileName, true);
    d->held = false;
}

bool SingleInstance::isHeld() const {
    return d->held;
}

QString SingleInstance::lockFilePath() const {
    const QStringList paths = lockFilePaths();
    return paths.isEmpty() ? QString() : paths.first();
}

QStringList SingleInstance::lockFilePaths() const {
    QStringList paths;
    for (const Place &p : d->places)
        paths << p.folder + u'/' + QFile::decodeName(d->fileName);
    return paths;
}
