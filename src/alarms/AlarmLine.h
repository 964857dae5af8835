// The two text forms of an alarm: its line in alarm.ran ("07 30 05 path") and
// its entry in the alarm list ("07:30:05 path"), and how to read them back.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// The alarm being stored, put together before its file line is composed.
struct TAlarme {
    QString FHora;    // hour, two digits
    QString FMinuto;  // minute, two digits
    QString FSegundo; // second, two digits
    QString FSound;   // full path of the audio file
};

// Fills a TAlarme from the positions of the three time boxes (the position is
// the value; -1, a box with nothing chosen, is taken as "00").
TAlarme MakeAlarme(int hourPosition, int minutePosition, int secondPosition, const QString &sound);

// "HH MM SS path", the form written to the file.
QString AlarmFileLine(const TAlarme &alarm);
// "HH:MM:SS path", the form the list shows and the watch reads.
QString AlarmListEntry(const TAlarme &alarm);

// Seconds since midnight of a well-formed alarm line: two-digit hour 00-23,
// blank, minute 00-59, blank, second 00-59, then nothing or a blank and the
// path. Anything else is a malformed line: no time.
std::optional<int> AlarmLineSecondOfDay(QStringView line);
// The same for a list entry, whose time fields are separated by colons.
std::optional<int> AlarmEntrySecondOfDay(QStringView entry);
// The sound path of a list entry: everything after its first blank.
QString AlarmEntryPath(const QString &entry);

// The entry the list shows for a file line. For a well-formed line this is
// its time with colons and its path; a malformed line still gets an entry (so
// list and file stay index for index), and that entry is never well-formed.
QString AlarmEntryFromLine(const QString &line);

// "prefix = N: ", the caption over the list; the prefix is the translated text.
QString AlarmListCaption(const QString &translatedPrefix, int count);
