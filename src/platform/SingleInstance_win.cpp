// The single-instance claim on Windows: a named mutex in the logon's local name space. The
// mutex is never owned; its existence is the claim, and the system drops it with the last
// handle, also when a copy is killed.
#include "platform/SingleInstance.h"

#include <windows.h>

struct SingleInstance::Private {
    QString name;
    HANDLE mutex = nullptr;
    bool held = false;
};

// The mutex lives in the logon's name space: one copy per logon, whatever its folder.
SingleInstance::SingleInstance(const QString &, const QString &name) : d(new Private) {
    d->name = name;
}

SingleInstance::~SingleInstance() {
    release();
}

bool SingleInstance::tryAcquire() {
    if (d->held)
        return true;
    HANDLE mutex = CreateMutexW(nullptr, FALSE, reinterpret_cast<LPCWSTR>(d->name.utf16()));
    if (mutex && GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return false;
    }
    // A mutex that cannot be created at all lets the program run as the only copy.
    d->mutex = mutex;
    d->held = true;
    return true;
}

void SingleInstance::release() {
    if (d->mutex)
        CloseHandle(d->mutex);
    d->mutex = nullptr;
    d->held = false;
}

bool SingleInstance::isHeld() const {
    return d->held;
}

QString SingleInstance::lockFilePath() const {
    return QString();
}

QStringList SingleInstance::lockFilePaths() const {
    return {};
}
