// settings.ini: the clock window's section CLOCK and the options window's
// section OPTIONS, as plain values. Each window decides what its values mean
// and applies them itself; nothing else in the program touches the file.
#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <utility>

// The clock window's section.
struct ClockSection {
    int seconds = 1; // "Segundos": 1 shows the seconds hand
    int mute = 1;    // "Silenciar": 1 mutes the speakers at start
    int language = 1;
    int left = 0;
    int top = 0;
    // Key and colour, in the order of writing.
    QList<std::pair<QString, QColor>> colours;
    QString helpFile;
};

// The options window's section: its outer size and place.
struct OptionsSection {
    int height = 0;
    int width = 0;
    int left = 0;
    int top = 0;
    int language = 1;
    QString helpFile; // written for the record only; the clock's one rules
    // How long Snooze puts a ringing alarm off: 1..60 minutes.
    int snoozeMinutes = DefaultSnoozeMinutes;
    static constexpr int DefaultSnoozeMinutes = 10;
    static constexpr int MaxSnoozeMinutes = 60;
    // Keep the computer awake until the next alarm (the clock's menu).
    bool keepAwake = false;
};

class SettingsStore {
public:
    explicit SettingsStore(const QString &path);

    QString path() const { return m_path; }
    // Reads the file as it is now on disk.
    bool exists() const;
    // The file is there but cannot be taken in (unreadable, or far too large
    // to be this program's): it is left as it is and never written. Gives the
    // text of the refusal.
    bool refused(QString *message) const;

    // Each value read falls back to the one given.
    ClockSection readClock(const ClockSection &fallback) const;
    OptionsSection readOptions(const OptionsSection &fallback) const;
    // Throw GeneralError when the file cannot be written.
    void writeClock(const ClockSection &values) const;
    void writeOptions(const OptionsSection &values) const;

    // Colours are stored as red + 256 * green + 65536 * blue.
    static int colorToInt(const QColor &color);
    static QColor intToColor(int value);

private:
    QString m_path;
};
