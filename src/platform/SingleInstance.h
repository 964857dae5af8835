// Tells a copy of the program whether it is the only one running for this user.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class SingleInstance {
public:
    // The name identifies the program among all others; tests pass a name of their own so
    // that they never meet a real copy. On Linux the claim covers the path of the folder
    // whose files the copy writes (the program folder of a portable copy, the user's own
    // folder of an installed one), so copies of one user meet whenever they would write
    // the same settings.ini and alarm.ran, however the path is spelt (a link, "..");
    // copies of two portable installations, or of two users, do not meet. The claim stays
    // with the path, not with the folder that was there when it was taken: a copy started
    // in a folder made in the place of a running copy's meets that copy.
    explicit SingleInstance(const QString &filesFolder,
                            const QString &name = QStringLiteral("ANY UNIQUE NAME YOU WANT"));
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // True when no other copy holds the name; this object then holds it until release() or
    // its destruction. A copy that was killed does not keep holding it. When the check
    // itself cannot be made, the answer is true: better two copies than none.
    bool tryAcquire();
    void release();
    bool isHeld() const;

    // Where the claim lives on disk, for diagnostics; empty where it is not a file. On Linux
    // the claim is a lock file in each of the user's private folders that can be used (the
    // runtime folder, a folder of the user's own in the temporary folder, one in the user's
    // cache), all of them taken together; lockFilePath() is the first.
    QString lockFilePath() const;
    QStringList lockFilePaths() const;

    // The title a program gets before it sets its own: the program file's name up to its
    // first full stop, every character after the first in lower case.
    static QString defaultTitleFromProgramFile(const QString &programPath);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
