// A snoozed alarm: rung again, with the same sound, a few minutes after the
// user snoozed it. The one pending snooze is kept in a small file beside the
// settings, so that it outlives the program's own restart (a change of
// language) and an exit and start before its time. A file that cannot be
// read is ignored, and nothing else is touched.
#pragma once

#include "alarms/AlarmWatch.h"
#include "alarms/TimeSource.h"
#include "alarms/WallClockTimer.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <optional>

class SnoozeKeeper : public QObject {
    Q_OBJECT
public:
    // A snooze that comes due more than this late (the program was not
    // running at its time) is told as missed instead of rung.
    static constexpr int MaxLateSeconds = 60;

    // Keeps its snooze in the file at path; clock must outlive it.
    SnoozeKeeper(const TimeSource &clock, const QString &path, QObject *parent = nullptr);

    // Takes up the snooze the file holds, if any: armed, rung at once when
    // just due, or told as missed when long past.
    void load();
    // Rings alarm again minutes from now, in place of any pending snooze.
    void snooze(const AlarmTime &alarm, int minutes);
    void cancel();

    bool pending() const { return m_due.has_value(); }
    // When the pending snooze rings (whole seconds), and what.
    QDateTime dueAt() const { return m_due.value_or(QDateTime()); }
    AlarmTime alarm() const { return m_alarm; }

public slots:
    // Looks at the clock: rings the snooze when due (the timer calls it).
    void check();

signals:
    void due(const AlarmTime &alarm);
    void missed(const AlarmTime &alarm);
    // A snooze was set, moved, cancelled or rung.
    void changed();

private:
    void arm();
    void save();
    void forget();

    const TimeSource &m_clock;
    const QString m_path;
    WallClockTimer m_timer;
    std::optional<QDateTime> m_due;
    AlarmTime m_alarm;
};
