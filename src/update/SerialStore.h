// Remembers the highest control-file serial ever accepted, in the section
// [UPDATE] of settings.ini, so that an old signed control file replayed by an
// attacker is refused even before it expires.
#pragma once

#include <QString>

class SerialStore {
public:
    explicit SerialStore(QString settingsPath);

    // 0 when the file, the section or the key is missing or unreadable.
    quint64 highest() const;
    // Writes only when serial is higher than the stored one. Never creates
    // settings.ini: its absence is what tells the program it is a first start.
    bool raise(quint64 serial, QString *error = nullptr) const;

private:
    QString m_path;
};
