// Where the program's files live. Every location is computed here.
//
// A portable copy (its folder writable, not laid out as an installed program)
// keeps settings.ini, alarm.ran and WUPDATE.LOG beside its executable. An
// installed copy (its folder not writable, or the executable in a bin folder
// beside share/morvane) keeps them in the user's configuration folder,
// $XDG_CONFIG_HOME/morvane, so that every user has files of their own. Help
// files and the font are looked for beside the executable first, then in the
// installed data folders.
//
// Before anything is written, holdFolder() checks the folder of the files (as
// FilesFolder does), and every write of them asks checkBeforeWrite() first.
#pragma once

#include <QString>
#include <QStringList>

namespace ProgramFiles {
// The folder of the running executable, native separators, no trailing one.
QString programFolder();
// True when the program keeps its files beside the executable.
bool isPortable();
// The folder that holds settings.ini, alarm.ran and WUPDATE.LOG: the program
// folder in a portable copy, the user's configuration folder otherwise
// (created here, private, when it is missing). Native separators, no trailing
// one.
QString folder();
// Checks folder() and the files in it, and takes it as the folder this copy
// writes to (FilesFolder::hold). Throws GeneralError, saying why, when the
// program may not keep its files there.
void holdFolder();
// Throws GeneralError, saying why, when the file at path may not be written
// now: it is in the held folder, and that folder or the file fails the checks
// of holdFolder(), or the folder at that path is no longer the held one. Files
// elsewhere, and any file before holdFolder(), pass.
void checkBeforeWrite(const QString &path);
// The same check without the exception: the reason, or empty.
QString writeRefusal(const QString &path);
// folder() + separator + name.
QString file(const QString &name);
QString settingsPath();
QString alarmPath();
// The pending snooze of a ringing alarm (SnoozeKeeper).
QString snoozePath();
// Where read-only data (help files, the font) is looked for, in order: the
// program folder, <program folder>/../share/morvane, then morvane/ in each of
// the system's shared data folders.
QStringList dataFolders();
// The first of dataFolders() that holds a file of that name; the program
// folder's path of it when none does.
QString dataFile(const QString &name);
QString privateFontPath();
// Removes the temporary files that a write of settings.ini, alarm.ran or the
// snooze file left in the folder when the program was killed during it; only
// those, matched by the exact name the writer gives them.
void removeStaleTemporaryFiles();
// Tests run the windows against a temporary folder, which then serves as both
// the program folder and the folder of the files; no folder is held.
void setFolderForTesting(const QString &folder);
} // namespace ProgramFiles
