// Folders that only this user may change, and the files in them: the places of
// the single-instance claim, and the folder of an installed copy's files. A
// link at the end of a path is never followed: a folder or a file that is a
// link is not the user's own, wherever it leads.
#pragma once

#include <QByteArray>
#include <QString>

namespace PrivateFolder {

enum class State {
    Private,          // the user's own, and no one else may write to it
    Missing,          // nothing there (or a path that is not absolute)
    Link,             // a symbolic link, not followed
    WrongType,        // not a folder; for a file, not a plain file
    OtherOwner,       // another user's
    WritableByOthers, // its group or all users may write to it
};

// The folder at path, an absolute path. With create, a missing folder is made
// first, with its missing parents, each private from the start.
State checkFolder(const QString &path, bool create = false);

// The file of that name in folder, the folder reached as checkFolder() does.
State checkFile(const QString &folder, const QString &name);

// What tells the folder at path from every other, without following a link at
// the end of path: the same value while that folder stays there, another one
// once it has been moved, removed or replaced (by a folder or a link); empty
// when no folder is there.
QByteArray identity(const QString &path);

} // namespace PrivateFolder
