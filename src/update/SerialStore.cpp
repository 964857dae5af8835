/*
 * Keeps the highest accepted control-file serial as a text value in the settings file, reading it
 * again on each call rather than caching it. raise() only ever increases the stored number and
 * turns a write failure into a message.
 */
#include "update/SerialStore.h"

#include "base/GeneralError.h"
#include "settings/IniFile.h"

namespace {
const QString Section = QStringLiteral("UPDATE");
const QString Key = QStringLiteral("HighestSerial");

quint64 readSerial(const IniFile &ini) {
    bool ok = false;
    const quint64 v = ini.ReadString(Section, Key, QString()).trimmed().toULongLong(&ok);
    // A missing or unparsable value counts as 0, which any serial passes.
    return ok ? v : 0;
}
} // namespace

SerialStore::SerialStore(QString settingsPath) : m_path(std::move(settingsPath)) {}

quint64 SerialStore::highest() const {
    return readSerial(IniFile(m_path));
}

bool SerialStore::raise(quint64 serial, QString *error) const {
    IniFile ini(m_path);
    if (!ini.exists()) {
        if (error)
            *error = QStringLiteral("%1 does not exist yet").arg(m_path);
        return false;
    }
    // An equal or lower serial needs no write and counts as success.
    if (serial <= readSerial(ini))
        return true;
    try {
        ini.WriteString(Section, Key, QString::number(serial));
    } catch (const GeneralError &e) {
        if (error)
            *error = e.message();
        return false;
    }
    return true;
}
