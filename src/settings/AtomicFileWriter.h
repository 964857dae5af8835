// The one way the program writes its own files (settings.ini, alarm.ran): the
// new content goes to a temporary file beside the old one, every byte of it is
// checked and on the disk before the temporary file takes the old one's name.
// Whatever fails, the old file stays whole.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace AtomicFileWriter {

// Replaces the file at path (or, for a symbolic link, the file it points to)
// with bytes. False when anything fails: no room on the disk, a write cut
// short, a file or folder that may not be written, a failed sync or rename.
// *reason then holds the system's wording, the old file is as it was and the
// temporary file is gone. A file that exists keeps its permissions; one the
// user may not write is refused, as it would be written in place. A new file
// gets the process's usual permissions, except that no one but the user may
// write to it.
bool replace(const QString &path, QByteArrayView bytes, QString *reason);

// Temporary files of replace() for the file at path are named
// "<file name>.morvane-" followed by six letters or digits, in its folder.
bool isTemporaryName(const QString &fileName, const QString &targetName);

// Removes what replace() leaves behind when the process is killed during a
// write: regular files in path's folder whose names are temporary names of
// path, nothing else. Returns how many were removed.
int removeLeftovers(const QString &path);

} // namespace AtomicFileWriter
