// One alarm as the program uses it: its line in alarm.ran read once, and the
// properties that alarms.json keeps for it (repeat, label, on/off, sound).
#pragma once

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QTime>

// When an alarm rings: every day, on chosen weekdays, or once on a date.
enum class AlarmRepeat : quint8 { Daily, Weekdays, Once };

// A set of weekdays: bit (Qt::DayOfWeek - 1), Monday the lowest.
using WeekdaySet = quint8;
constexpr WeekdaySet AllWeekdays = 0x7f;
constexpr WeekdaySet weekdayBit(Qt::DayOfWeek day) {
    return WeekdaySet(1u << (int(day) - 1));
}

struct AlarmProperties {
    static constexpr int MaxFadeSeconds = 60;

    AlarmRepeat repeat = AlarmRepeat::Daily;
    WeekdaySet days = 0; // with Weekdays: never empty, never all seven
    QDate date;          // with Once
    QString label;       // one line of text
    bool enabled = true;
    bool repeatSound = false;
    int fadeSeconds = 0; // 0..MaxFadeSeconds

    bool isDefault() const { return *this == AlarmProperties{}; }
    // Whether the repeat rule lets the alarm ring on day (enabled aside).
    bool repeatsOn(const QDate &day) const;
    // The same properties in the form they are kept: a weekday repeat of all
    // seven days, or of none, is daily; a once repeat without a valid date is
    // daily; the fields the repeat does not use are cleared; line breaks in
    // the label become blanks; the fade is kept within its range.
    AlarmProperties normalized() const;

    friend bool operator==(const AlarmProperties &, const AlarmProperties &) = default;
};

struct Alarm {
    QString line;    // as in alarm.ran, decoded
    int index = -1;  // place among the file's alarm lines
    int second = -1; // second of the day; -1 when the line is not a well-formed alarm
    QString sound;   // the path after the time; empty for a malformed line
    AlarmProperties properties;

    bool isWellFormed() const { return second >= 0; }
    QTime time() const;
    // "HH:MM:SS path", the text the list shows first (also for a malformed line).
    QString entry() const;
    // Whether it rings on day: well-formed, switched on, and its repeat allows.
    bool ringsOn(const QDate &day) const;

    // The alarm of an alarm.ran line, with default properties.
    static Alarm fromLine(const QString &line, int index);
    // The alarm of a list entry ("HH:MM:SS path"), with default properties.
    static Alarm fromEntry(const QString &entry, int index);

    friend bool operator==(const Alarm &, const Alarm &) = default;
};

// The days of the week in the order the locale's week shows them, from its
// first day (Monday in most of Europe, Sunday in the United States).
QList<Qt::DayOfWeek> weekdaysInOrder(const QLocale &locale = QLocale());

// The repeat in words of the locale: "" for daily, "Mon–Fri", "Mon, Wed, Sat",
// or the date of a once alarm in the locale's short form.
QString repeatText(const AlarmProperties &properties, const QLocale &locale = QLocale());

// What the list shows for an alarm: its entry, then the label and the repeat
// when it has them: "07:30:05 /home/u/wake.ogg — Pills · Mon–Fri".
QString alarmDisplayText(const Alarm &alarm, const QLocale &locale = QLocale());
