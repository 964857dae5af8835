// The two text forms of an alarm: its line in alarm.ran ("07 30 05 path") and
// its entry in the alarm list ("07:30:05 path"), and how to read them back.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// The alarm being stored, put together before its file line is composed.
struct AlarmLine {
    QString hour;   // two digits
    QString minute; // two digits
    QString second; // two digits
    QString sound;  // full path of the audio file
};

// Fills an AlarmLine from the positions of the three time boxes (the position is
// the value; -1, a box with nothing chosen, is taken as "00").
AlarmLine makeAlarm(int hourPosition, int minutePosition, int secondPosition, const QString &sound);

// "HH MM SS path", the form written to the file.
QString alarmFileLine(const AlarmLine &alarm);
// "HH:MM:SS path", the form the list shows and the watch reads.
QString alarmListEntry(const AlarmLine &alarm);

// Seconds since midnight of a well-formed alarm line: two-digit hour 00-23,
// blank, minute 00-59, blank, second 00-59, then nothing or a blank and the
// path. Anything else is a malformed line: no time.
std::optional<int> alarmLineSecondOfDay(QStringView line);
// The same for a list entry, whose time fields are separated by colons.
std::optional<int> alarmEntrySecondOfDay(QStringView entry);
// The sound path of a list entry: everything after its first blank.
QString alarmEntryPath(const QString &entry);

// The entry the list shows for a file line. For a well-formed line this is
// its time with colons and its path; a malformed line still gets an entry (so
// list and file stay index for index), and that entry is never well-formed.
QString alarmEntryFromLine(const QString &line);

// "prefix = N: ", the caption over the list; the prefix is the translated text.
QString alarmListCaption(const QString &translatedPrefix, int count);
