// The alarm file alarm.ran: loading it into the list, storing, replacing and
// removing an alarm, and sorting it by time. Every change is one atomic write.
#pragma once

#include "alarms/Alarm.h"
#include "alarms/AlarmLine.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class AlarmDocument;
class AlarmPropertiesFile;

// What the list shows: one entry per alarm line, in file order, and the
// alarms themselves with their properties (alarms[i] is entries[i]).
struct AlarmList {
    QStringList entries;
    QList<Alarm> alarms;
    int count = 0; // for the caption, see alarmListCaption
    // alarms.json exists but cannot be used: the sentence to show the user,
    // once. The alarms then have default properties.
    QString propertiesError;
};

struct AlarmFileResult {
    // Two alarms share a time: the window shows its one warning. Both are kept.
    bool duplicateTimes = false;
};

// Every operation reads the whole file and, when it changes something, writes
// the whole file back through a temporary file that replaces it only once it
// is complete: a failure raises GeneralError and leaves the file as it was.
// Lines the operation does not change keep their bytes; lines that are not
// well-formed alarms are kept in their place among the alarms (after the
// well-formed ones once sorted) and never stop an operation.
//
// storeAlarm, replaceAlarm and removeAlarm leave the file sorted, in the same
// write, and report the sort's duplicate check; no sortAlarmFile call is
// needed after them. Reload the list afterwards with loadAlarmList.
//
// The alarms' properties live beside the file in alarms.json
// (AlarmPropertiesFile). Every operation keeps them on their alarms: a
// replaced alarm takes its properties to its new line, a removed one takes
// them away, and the file is rewritten only when what it says changes, and
// removed when no alarm has a property left. Changing properties alone never
// writes alarm.ran. An alarms.json that cannot be used is left as it is by
// the changes of alarm.ran; a change of properties sets it aside as
// alarms.json.bad and writes a new one. alarm.ran is written before
// alarms.json: when the second write fails, the properties of the alarm just
// replaced may be lost, never another alarm's.
class AlarmFile {
public:
    static constexpr const char *FileName = "alarm.ran";
    // Far above any list of alarms (fifty alarms take about 4 KB; this holds
    // tens of thousands): a larger file is refused before it is read, so that
    // a damaged one cannot take the program's memory, and no change writes
    // one.
    static constexpr qint64 MaxFileSize = 1024 * 1024;

    explicit AlarmFile(QString path);
    const QString &path() const { return m_path; }

    // A missing file is an empty list. A file that exists but cannot be read,
    // or is larger than MaxFileSize, raises GeneralError.
    AlarmList loadAlarmList() const;
    // The same, but a missing file raises GeneralError too, as a file that
    // cannot be opened: for commands that need the file before they start.
    AlarmList loadExistingAlarmList() const;

    // Adds a new alarm. A missing file is created holding the two markers
    // and this alarm.
    AlarmFileResult storeAlarm(const AlarmLine &alarm,
                               const AlarmProperties &properties = AlarmProperties());

    // Replaces the alarm the list shows at index with shownEntry as its text.
    // With index -1 (no entry selected) the alarm is stored as a new one. If
    // the file no longer holds that entry at that place (it was changed by
    // hand since the list was loaded) nothing is written and GeneralError
    // says so, so that the wrong alarm is never replaced.
    // The alarm keeps its properties, or takes properties when given.
    AlarmFileResult replaceAlarm(int index, const QString &shownEntry, const AlarmLine &alarm,
                                 const std::optional<AlarmProperties> &properties = std::nullopt);

    // Removes the alarm the list shows at index, checked like replaceAlarm.
    AlarmFileResult removeAlarm(int index, const QString &shownEntry);

    // Sorts the alarm lines by time of day (stable). Writes only when the
    // order changes; a missing file is left missing.
    AlarmFileResult sortAlarmFile();

    // Gives the alarm the list shows at index new properties (checked like
    // replaceAlarm). Writes alarms.json only.
    void setProperties(int index, const QString &shownEntry, const AlarmProperties &properties);
    // Switches off the given alarms (once alarms whose time has passed,
    // AlarmWatch::onceAlarmsPassed): each that the file still holds at its
    // index with its line. Alarms the file no longer holds so are left out.
    // Writes alarms.json only, and only when something changed.
    void switchOff(const QList<Alarm> &alarms);

    QString propertiesPath() const;

private:
    struct Properties;
    bool read(AlarmDocument &doc) const;
    Properties readProperties(const AlarmDocument &doc) const;
    void writeProperties(const AlarmDocument &doc, const Properties &before,
                         const std::vector<AlarmProperties> &after, bool userChange) const;
    AlarmDocument readExisting() const;
    void write(const AlarmDocument &doc) const;
    void checkEntry(const AlarmDocument &doc, int index, const QString &shownEntry) const;
    AlarmFileResult sortAndWrite(AlarmDocument &doc, bool changed,
                                 std::vector<AlarmProperties> *properties);

    QString m_path;
};
