#include "settings/SettingsStore.h"

#include "settings/IniFile.h"

namespace {
const QString kClock = QStringLiteral("CLOCK");
const QString kOptions = QStringLiteral("OPTIONS");
} // namespace

SettingsStore::SettingsStore(const QString &path) : m_path(path) {}

bool SettingsStore::exists() const {
    return IniFile(m_path).exists();
}

bool SettingsStore::refused(QString *message) const {
    const IniFile ini(m_path);
    if (ini.refused() && message)
        *message = ini.writeFailure();
    return ini.refused();
}

int SettingsStore::colorToInt(const QColor &color) {
    const QColor c = color.toRgb();
    return c.red() + 256 * c.green() + 65536 * c.blue();
}

QColor SettingsStore::intToColor(int value) {
    const quint32 v = quint32(value);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

ClockSection SettingsStore::readClock(const ClockSection &fallback) const {
    const IniFile ini(m_path);
    ClockSection s = fallback;
    s.seconds = ini.ReadInteger(kClock, QStringLiteral("Segundos"), fallback.seconds);
    s.mute = ini.ReadInteger(kClock, QStringLiteral("Silenciar"), fallback.mute);
    s.left = ini.ReadInteger(kClock, QStringLiteral("Left"), fallback.left);
    s.top = ini.ReadInteger(kClock, QStringLiteral("Top"), fallback.top);
    s.language = ini.ReadInteger(kClock, QStringLiteral("DMActiveLang"), fallback.language);
    for (auto &[key, colour] : s.colours)
        colour = intToColor(ini.ReadInteger(kClock, key, colorToInt(colour)));
    s.helpFile = ini.ReadString(kClock, QStringLiteral("sHelpFile"), fallback.helpFile);
    return s;
}

void SettingsStore::writeClock(const ClockSection &s) const {
    IniFile ini(m_path);
    ini.WriteInteger(kClock, QStringLiteral("Segundos"), s.seconds);
    ini.WriteInteger(kClock, QStringLiteral("Silenciar"), s.mute);
    ini.WriteInteger(kClock, QStringLiteral("DMActiveLang"), s.language);
    ini.WriteInteger(kClock, QStringLiteral("Left"), s.left);
    ini.WriteInteger(kClock, QStringLiteral("Top"), s.top);
    for (const auto &[key, colour] : s.colours)
        ini.WriteInteger(kClock, key, colorToInt(colour));
    ini.WriteString(kClock, QStringLiteral("sHelpFile"), s.helpFile);
}

OptionsSection SettingsStore::readOptions(const OptionsSection &fallback) const {
    const IniFile ini(m_path);
    OptionsSection s = fallback;
    s.height = ini.ReadInteger(kOptions, QStringLiteral("Height"), fallback.height);
    s.width = ini.ReadInteger(kOptions, QStringLiteral("Width"), fallback.width);
    s.left = ini.ReadInteger(kOptions, QStringLiteral("Left"), fallback.left);
    s.top = ini.ReadInteger(kOptions, QStringLiteral("Top"), fallback.top);
    s.language = ini.ReadInteger(kOptions, QStringLiteral("DMActiveLang"), fallback.language);
    // Absent, not a number or out of range: the default, whatever the fallback.
    const int snooze = ini.ReadInteger(kOptions, QStringLiteral("SnoozeMinutes"), 0);
    s.snoozeMinutes = snooze >= 1 && snooze <= OptionsSection::MaxSnoozeMinutes
                          ? snooze
                          : OptionsSection::DefaultSnoozeMinutes;
    s.keepAwake = ini.ReadInteger(kOptions, QStringLiteral("KeepAwake"), 0) == 1;
    return s;
}

void SettingsStore::writeOptions(const OptionsSection &s) const {
    IniFile ini(m_path);
    ini.WriteInteger(kOptions, QStringLiteral("Height"), s.height);
    ini.WriteInteger(kOptions, QStringLiteral("Width"), s.width);
    ini.WriteInteger(kOptions, QStringLiteral("Left"), s.left);
    ini.WriteInteger(kOptions, QStringLiteral("Top"), s.top);
    ini.WriteInteger(kOptions, QStringLiteral("DMActiveLang"), s.language);
    ini.WriteString(kOptions, QStringLiteral("HelpFile"), s.helpFile);
    ini.WriteInteger(kOptions, QStringLiteral("SnoozeMinutes"), s.snoozeMinutes);
    ini.WriteInteger(kOptions, QStringLiteral("KeepAwake"), s.keepAwake ? 1 : 0);
}
