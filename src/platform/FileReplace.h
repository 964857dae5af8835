// The two steps of replacing a file whole that depend on the system: getting
// a written file onto the disk, and giving it the name of the file it
// replaces in one step, so that a reader finds either the old file or the
// new one, never a part of either.
#pragma once

#include <QString>

class QFile;

namespace FileReplace {

// Puts the open file's content, and the size that reads it back, on the
// disk. False on failure, with the system's wording in *reason.
bool syncToDisk(QFile &file, QString *reason);

// Renames `from` over `to`, replacing it if it exists. False on failure,
// with the system's wording in *reason.
bool renameOver(const QString &from, const QString &to, QString *reason);

} // namespace FileReplace
