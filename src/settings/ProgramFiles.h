// Where the program's files live. Every location is computed here, so an
// installed layout (read-only program folder, per-user data) changes one file.
#pragma once

#include <QString>

namespace ProgramFiles {
// The folder of the running executable, native separators, no trailing one.
QString folder();
// folder() + separator + name.
QString file(const QString &name);
QString settingsPath();
QString alarmPath();
QString privateFontPath();
// Removes the temporary files that a write of settings.ini or alarm.ran left
// in the folder when the program was killed during it; only those, matched by
// the exact name the writer gives them.
void removeStaleTemporaryFiles();
// Tests run the windows against a temporary program folder.
void setFolderForTesting(const QString &folder);
} // namespace ProgramFiles
