/*
 * Builds alarms from alarm.ran lines or list entries and decides on which days they ring. fromLine
 * keeps the raw text and, when the line parser finds a time, the second of the day and the sound
 * path after it; fromEntry turns an accepted entry into a line first. AlarmProperties::normalized
 * gives properties their stored form, and repeatText and alarmDisplayText read through it, so
 * properties not yet normalized display as they would once saved. Weekday spans follow the
 * locale's first day of the week.
 */
#include "alarms/Alarm.h"

#include "alarms/AlarmLine.h"

#include <QStringList>
#include <algorithm>

namespace {

// Alarm lines and list entries share their layout but the separator.
QString lineFromEntry(const QString &entry) {
    // Positions 2 and 5 hold the separators after hours and minutes; fromEntry calls this only for
    // entries that alarmEntrySecondOfDay accepts.
    QString line = entry;
    line[2] = u' ';
    line[5] = u' ';
    return line;
}

} // namespace

bool AlarmProperties::repeatsOn(const QDate &day) const {
    switch (repeat) {
    case AlarmRepeat::Daily:
        return true;
    case AlarmRepeat::Weekdays:
        // A Wednesday (dayOfWeek 3) tests bit 2, 0x04.
        return (days & weekdayBit(Qt::DayOfWeek(day.dayOfWeek()))) != 0;
    case AlarmRepeat::Once:
        return day == date;
    }
    // A repeat value outside the three cases rings on no day.
    return false;
}

AlarmProperties AlarmProperties::normalized() const {
    AlarmProperties p = *this;
    // Bits above Sunday go first, so the tests below see only real days.
    p.days &= AllWeekdays;
    if (p.repeat == AlarmRepeat::Weekdays && (p.days == 0 || p.days == AllWeekdays))
        p.repeat = AlarmRepeat::Daily;
    if (p.repeat == AlarmRepeat::Once && !p.date.isValid())
        p.repeat = AlarmRepeat::Daily;
    // Clearing comes after the repeat is rewritten, so a weekday set turned daily also loses its
    // days.
    if (p.repeat != AlarmRepeat::Weekdays)
        p.days = 0;
    if (p.repeat != AlarmRepeat::Once)
        p.date = QDate();
    p.label.replace(u'\r', u' ');
    p.label.replace(u'\n', u' ');
    // A fade of 90 becomes 60, one of -5 becomes 0.
    p.fadeSeconds = std::clamp(p.fadeSeconds, 0, MaxFadeSeconds);
    return p;
}

QTime Alarm::time() const {
    return second < 0 ? QTime() : QTime::fromMSecsSinceStartOfDay(second * 1000);
}

QString Alarm::entry() const {
    return alarmEntryFromLine(line);
}

bool Alarm::ringsOn(const QDate &day) const {
    return second >= 0 && properties.enabled && properties.repeatsOn(day);
}

Alarm Alarm::fromLine(const QString &line, int index) {
    Alarm alarm;
    alarm.line = line;
    alarm.index = index;
    // A malformed line keeps only its text and index, with second -1 and no sound.
    if (const auto second = alarmLineSecondOfDay(line)) {
        alarm.second = *second;
        // The sound starts after the eight-character time and its blank.
        alarm.sound = line.mid(9);
    }
    return alarm;
}

Alarm Alarm::fromEntry(const QString &entry, int index) {
    // A malformed entry is kept as its own text, unconverted.
    if (!alarmEntrySecondOfDay(entry)) {
        Alarm alarm;
        alarm.line = entry;
        alarm.index = index;
        return alarm;
    }
    return fromLine(lineFromEntry(entry), index);
}

QList<Qt::DayOfWeek> weekdaysInOrder(const QLocale &locale) {
    QList<Qt::DayOfWeek> days;
    const int first = int(locale.firstDayOfWeek());
    for (int i = 0; i < 7; ++i)
        days.append(Qt::DayOfWeek((first - 1 + i) % 7 + 1));
    return days;
}

QString repeatText(const AlarmProperties &properties, const QLocale &locale) {
    const AlarmProperties p = properties.normalized();
    if (p.repeat == AlarmRepeat::Once)
        return locale.toString(p.date, QLocale::ShortFormat);
    if (p.repeat != AlarmRepeat::Weekdays)
        return QString();
    // Runs of three or more days in the locale's week read as a span.
    const QList<Qt::DayOfWeek> week = weekdaysInOrder(locale);
    QStringList parts;
    // Runs do not wrap past the week's end: with Monday first, Saturday, Sunday and Monday read
    // "Mon, Sat, Sun".
    for (int i = 0; i < 7;) {
        if (!(p.days & weekdayBit(week[i]))) {
            ++i;
            continue;
        }
        int end = i;
        while (end + 1 < 7 && (p.days & weekdayBit(week[end + 1])))
            ++end;
        const QString first = locale.dayName(int(week[i]), QLocale::ShortFormat);
        // Only three or more adjacent days join with an en dash; a pair stays two names.
        if (end - i >= 2) {
            parts << first + QChar(0x2013) + locale.dayName(int(week[end]), QLocale::ShortFormat);
        } else {
            for (int d = i; d <= end; ++d)
                parts << locale.dayName(int(week[d]), QLocale::ShortFormat);
        }
        i = end + 1;
    }
    return parts.join(QStringLiteral(", "));
}

QString alarmDisplayText(const Alarm &alarm, const QLocale &locale) {
    QStringList extra;
    const QString label = alarm.properties.normalized().label.trimmed();
    if (!label.isEmpty())
        extra << label;
    const QString repeat = repeatText(alarm.properties, locale);
    if (!repeat.isEmpty())
        extra << repeat;
    // A daily alarm without a label shows its entry alone.
    if (extra.isEmpty())
        return alarm.entry();
    return alarm.entry() + QStringLiteral(" \u2014 ") + extra.join(QStringLiteral(" \u00b7 "));
}
