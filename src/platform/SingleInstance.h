// Tells a copy of the program whether it is the only one running for this user.
#pragma once

#include <QString>

#include <memory>

class SingleInstance {
public:
    // The name identifies the program among all others; tests pass a name of their own so
    // that they never meet a real copy.
    explicit SingleInstance(const QString &name = QStringLiteral("ANY UNIQUE NAME YOU WANT"));
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // True when no other copy holds the name; this object then holds it until release() or
    // its destruction. A copy that was killed does not keep holding it. When the check
    // itself cannot be made, the answer is true: better two copies than none.
    bool tryAcquire();
    void release();
    bool isHeld() const;

    // Where the claim lives on disk, for diagnostics; empty where it is not a file.
    QString lockFilePath() const;

    // The title a program gets before it sets its own: the program file's name up to its
    // first full stop, every character after the first in lower case.
    static QString defaultTitleFromProgramFile(const QString &programPath);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
