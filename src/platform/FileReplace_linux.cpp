#include "platform/FileReplace.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace FileReplace {

bool syncToDisk(QFile &file, QString *reason) {
    // The data and the size; the times need not reach the disk.
    int result;
    do {
        result = ::fdatasync(file.handle());
    } while (result != 0 && errno == EINTR);
    if (result != 0)
        *reason = qt_error_string(errno);
    return result == 0;
}

bool renameOver(const QString &from, const QString &to, QString *reason) {
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    *reason = qt_error_string();
    return false;
}

} // namespace FileReplace
