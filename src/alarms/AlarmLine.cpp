#include "alarms/AlarmLine.h"

#include "alarms/ExtractField.h"
#include "base/GeneralError.h"

#include <QCoreApplication>

namespace {

QString twoDigits(int position, int limit) {
    if (position < 0)
        position = 0; // a box with nothing chosen
    if (position >= limit)
        throw GeneralError(
            QCoreApplication::translate("AlarmFile", "%1 não é uma hora de alarme válida.")
                .arg(position));
    return QStringLiteral("%1").arg(position, 2, 10, QLatin1Char('0'));
}

int digitPair(QStringView text, qsizetype at) {
    const QChar a = text.at(at), b = text.at(at + 1);
    if (a < u'0' || a > u'9' || b < u'0' || b > u'9')
        return -1;
    return (a.unicode() - u'0') * 10 + (b.unicode() - u'0');
}

std::optional<int> secondOfDay(QStringView text, QChar separator) {
    if (text.size() < 8 || (text.size() > 8 && text.at(8) != u' '))
        return std::nullopt;
    if (text.at(2) != separator || text.at(5) != separator)
        return std::nullopt;
    const int h = digitPair(text, 0), m = digitPair(text, 3), s = digitPair(text, 6);
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59)
        return std::nullopt;
    return h * 3600 + m * 60 + s;
}

} // namespace

AlarmLine makeAlarm(int hourPosition, int minutePosition, int secondPosition,
                    const QString &sound) {
    return AlarmLine{twoDigits(hourPosition, 24), twoDigits(minutePosition, 60),
                     twoDigits(secondPosition, 60), sound};
}

QString alarmFileLine(const AlarmLine &alarm) {
    return alarm.hour + u' ' + alarm.minute + u' ' + alarm.second + u' ' + alarm.sound;
}

QString alarmListEntry(const AlarmLine &alarm) {
    return alarm.hour + u':' + alarm.minute + u':' + alarm.second + u' ' + alarm.sound;
}

std::optional<int> alarmLineSecondOfDay(QStringView line) {
    return secondOfDay(line, u' ');
}

std::optional<int> alarmEntrySecondOfDay(QStringView entry) {
    return secondOfDay(entry, u':');
}

QString alarmEntryPath(const QString &entry) {
    const qsizetype blank = entry.indexOf(u' ');
    return blank < 0 ? QString() : entry.mid(blank + 1);
}

QString alarmEntryFromLine(const QString &line) {
    // A blank line, the most common of the malformed ones: one shared text
    // for all of them, with no memory of its own.
    if (line.isEmpty())
        return QStringLiteral(":: ");
    // A well-formed line splits at its fixed positions into the same fields
    // as below; this is only quicker.
    if (alarmLineSecondOfDay(line)) {
        QString entry = line;
        entry[2] = u':';
        entry[5] = u':';
        if (entry.size() == 8)
            entry += u' ';
        return entry;
    }
    const QString blank = QStringLiteral(" ");
    const QStringList fields = extractFields(line, blank);
    const auto field = [&fields](int n) {
        return n <= fields.size() ? fields.at(n - 1) : QString();
    };
    // The path is the rest of the line after its third blank, blanks and all.
    qsizetype at = -1;
    for (int i = 0; i < 3; ++i) {
        at = line.indexOf(u' ', at + 1);
        if (at < 0)
            break;
    }
    const QString path = at < 0 ? QString() : line.mid(at + 1);
    return field(1) + u':' + field(2) + u':' + field(3) + u' ' + path;
}

QString alarmListCaption(const QString &translatedPrefix, int count) {
    return translatedPrefix + QStringLiteral(" = ") + QString::number(count) + QStringLiteral(": ");
}
