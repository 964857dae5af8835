// The single-instance claim on Linux: a lock file in the user's runtime folder. QLockFile
// recognises a lock whose process has died (or whose machine has rebooted) and takes it over.
#include "platform/SingleInstance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

#include <unistd.h>

struct SingleInstance::Private {
    QString path;
    std::unique_ptr<QLockFile> lock;
};

namespace {

QString lockPathFor(QString name) {
    name.replace(u'/', u'_');
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return runtime + QStringLiteral("/morvane-") + name + QStringLiteral(".lock");
    // The temporary folder is shared by all users: the user id keeps the claims apart.
    return QDir::tempPath() + QStringLiteral("/morvane-%1-").arg(::getuid()) + name +
           QStringLiteral(".lock");
}

} // namespace

SingleInstance::SingleInstance(const QString &name) : d(new Private) {
    d->path = lockPathFor(name);
}

SingleInstance::~SingleInstance() {
    release();
}

bool SingleInstance::tryAcquire() {
    if (d->lock)
        return true;
    auto lock = std::make_unique<QLockFile>(d->path);
    // A copy may run for months: the age of its lock file says nothing about whether it lives.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        d->lock = std::move(lock);
        return true;
    }
    return lock->error() != QLockFile::LockFailedError;
}

void SingleInstance::release() {
    d->lock.reset();
}

bool SingleInstance::isHeld() const {
    return d->lock != nullptr;
}

QString SingleInstance::lockFilePath() const {
    return d->path;
}
