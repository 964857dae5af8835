// The folder of the program's files as a running copy holds it.
//
// The single-instance claim is on the folder's path, so a copy may only write
// while the folder at that path is still the one it started with: once the
// folder has been moved, removed or replaced (by a restored backup, another
// folder, a link), a copy started since may be using the path, and the old
// copy writes nothing more. The folder is checked before the first write and
// again before each one; a running copy does not watch it in between.
//
// An installed copy keeps its files in the user's configuration folder, which
// must also be the user's own, as the places of the single-instance claim
// are: the folder and the program's files in it belong to the user, no one
// else may write to them, and neither is a link (a link out of the folder
// would have the program write wherever it leads).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class FilesFolder {
public:
    FilesFolder(const QString &path, bool userOwn);

    QString path() const { return m_path; }

    // Checks the folder and the program's files in it, and takes the folder
    // now at the path as the one this copy writes to. Empty when it may be
    // used; otherwise, for the user, why not.
    QString hold();

    // Empty when the file of that name in the folder may be written now;
    // otherwise, for the user, why not.
    QString writeRefusal(const QString &fileName) const;

    // The files the program writes in the folder.
    static QStringList fileNames();

private:
    QString m_path;
    bool m_userOwn;
    QByteArray m_identity;
};
