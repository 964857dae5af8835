/*
 * Implements both steps with the C runtime and Win32: _commit flushes the file's handle to the
 * disk, and MoveFileExW puts the new file in place of the old one in one rename.
 */
#include "platform/FileReplace.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <io.h>
#include <windows.h>

namespace FileReplace {

bool syncToDisk(QFile &file, QString *reason) {
    // _commit sets errno on failure, which gives the reason's text.
    if (::_commit(file.handle()) == 0)
        return true;
    *reason = qt_error_string(errno);
    return false;
}

bool renameOver(const QString &from, const QString &to, QString *reason) {
    // Written through: the rename is on the disk when the call returns.
    if (::MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(from).utf16()),
                      reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(to).utf16()),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0)
        return true;
    *reason = qt_error_string();
    return false;
}

} // namespace FileReplace
