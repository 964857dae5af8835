// WUPDATE.LOG in the program folder: one dated line per step of every update
// check and download, so that a refused update can be explained afterwards.
#pragma once

#include <QString>

class UpdateLog {
public:
    explicit UpdateLog(QString path);
    // Best effort: a read-only program folder must not stop an update check.
    void write(const QString &line) const;

    static constexpr qint64 MaxBytes = 512 * 1024;

private:
    QString m_path;
};
