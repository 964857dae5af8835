/*
 * Reads and writes the CLOCK and OPTIONS sections of settings.ini, opening a fresh IniFile for
 * every call so that each read sees the file as it is on disk. Each section's plain integer keys
 * are listed once, as names with member pointers, and both reader and writer walk that list, so a
 * key's name and order cannot differ between them. Each read starts from the caller's fallback and
 * replaces only what the file supplies.
 */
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

// The message is filled only when the file is refused and a pointer is given; otherwise it is left
// untouched.
bool SettingsStore::refused(QString *message) const {
    const IniFile ini(m_path);
    if (ini.refused() && message)
        *message = ini.writeFailure();
    return ini.refused();
}

// Packs red into the low byte, then green, then blue, and drops alpha: (10, 20, 30) gives 10 +
// 5120 + 1966080 = 1971210.
int SettingsStore::colorToInt(const QColor &color) {
    const QColor c = color.toRgb();
    return c.red() + 256 * c.green() + 65536 * c.blue();
}

// Unpacks through an unsigned value and masks each byte, so anything above the third byte, and the
// sign of a negative value, is ignored: -1 gives white.
QColor SettingsStore::intToColor(int value) {
    const quint32 v = quint32(value);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// Each key of the file, once: the plain numbers of each section in the order
// they are written, and the values that need more than a number.
namespace {
// A key name paired with a pointer to the int member it fills, so a single table serves both
// reading and writing.
template <class Section> struct NumberKey {
    const char *name;
    int Section::*member;
};
constexpr NumberKey<ClockSection> kClockNumbers[] = {
    {"Segundos", &ClockSection::seconds},
    {"Silenciar", &ClockSection::mute},
    {"DMActiveLang", &ClockSection::language},
    {"Left", &ClockSection::left},
    {"Top", &ClockSection::top},
};
const QString kClockHelpFile = QStringLiteral("sHelpFile");
constexpr NumberKey<OptionsSection> kOptionsNumbers[] = {
    {"Height", &OptionsSection::height},
    {"Width", &OptionsSection::width},
    {"Left", &OptionsSection::left},
    {"Top", &OptionsSection::top},
    {"DMActiveLang", &OptionsSection::language},
};
const QString kOptionsHelpFile = QStringLiteral("HelpFile");
const QString kSnoozeMinutes = QStringLiteral("SnoozeMinutes");
const QString kKeepAwake = QStringLiteral("KeepAwake");

template <class Section, std::size_t N>
void readNumbers(const IniFile &ini, const QString &section, const NumberKey<Section> (&keys)[N],
                 Section &s) {
    // The member's current value, which came from the fallback, is passed as the default for its
    // key.
    for (const auto &key : keys)
        s.*key.member = ini.ReadInteger(section, QLatin1String(key.name), s.*key.member);
}

template <class Section, std::size_t N>
void writeNumbers(IniFile &ini, const QString &section, const NumberKey<Section> (&keys)[N],
                  const Section &s) {
    for (const auto &key : keys)
        ini.WriteInteger(section, QLatin1String(key.name), s.*key.member);
}
} // namespace

ClockSection SettingsStore::readClock(const ClockSection &fallback) const {
    const IniFile ini(m_path);
    ClockSection s = fallback;
    readNumbers(ini, kClock, kClockNumbers, s);
    // Only the keys already in the fallback's colour list are read, in that list's order; each
    // key's default is its own fallback colour, packed.
    for (auto &[key, colour] : s.colours)
        colour = intToColor(ini.ReadInteger(kClock, key, colorToInt(colour)));
    s.helpFile = ini.ReadString(kClock, kClockHelpFile, fallback.helpFile);
    return s;
}

void SettingsStore::writeClock(const ClockSection &s) const {
    IniFile ini(m_path);
    writeNumbers(ini, kClock, kClockNumbers, s);
    for (const auto &[key, colour] : s.colours)
        ini.WriteInteger(kClock, key, colorToInt(colour));
    ini.WriteString(kClock, kClockHelpFile, s.helpFile);
}

OptionsSection SettingsStore::readOptions(const OptionsSection &fallback) const {
    const IniFile ini(m_path);
    OptionsSection s = fallback;
    readNumbers(ini, kOptions, kOptionsNumbers, s);
    // Absent, not a number or out of range: the default, whatever the fallback.
    const int snooze = ini.ReadInteger(kOptions, kSnoozeMinutes, 0);
    // A stored 45 is kept; 0, 61 or a missing key all give 10.
    s.snoozeMinutes = snooze >= 1 && snooze <= OptionsSection::MaxSnoozeMinutes
                          ? snooze
                          : OptionsSection::DefaultSnoozeMinutes;
    // Only exactly 1 turns it on; 2 or any other value reads as off.
    s.keepAwake = ini.ReadInteger(kOptions, kKeepAwake, 0) == 1;
    return s;
}

void SettingsStore::writeOptions(const OptionsSection &s) const {
    IniFile ini(m_path);
    writeNumbers(ini, kOptions, kOptionsNumbers, s);
    ini.WriteString(kOptions, kOptionsHelpFile, s.helpFile);
    // Written as held, without the range check that readOptions applies.
    ini.WriteInteger(kOptions, kSnoozeMinutes, s.snoozeMinutes);
    ini.WriteInteger(kOptions, kKeepAwake, s.keepAwake ? 1 : 0);
}
