// The alarm watch: rings every alarm of the list in its second of the day,
// whether or not any window is shown.
#pragma once

#include "alarms/TimeSource.h"
#include "alarms/WallClockTimer.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The watch behaves as if it ticked a few milliseconds after every second
// boundary of the clock, but it only wakes when there is something to do: a
// few milliseconds into the next alarm's second, a minute before it (to make
// the sound ready), and at each minute boundary (so a change of time zone is
// noticed). The timer keeps to the wall clock and wakes at once when the
// system clock is set, so sleeping between alarms loses nothing.
//
// Each tick examines every second since the last one examined, so a late or
// lost tick does not lose an alarm; but never more than MaxCatchUpSeconds
// before the present, so after a suspend or a jump forward of the clock old
// alarms do not ring in a burst. The seconds slept through held no alarm.
//
// Seconds are counted on the local wall clock (date and time of day), so
// midnight is just the next second. When the clock steps back:
//  - by at most MaxCatchUpSeconds (a time service correcting the clock, a
//    doubled tick), seconds already examined are not examined again: the
//    watch waits until the clock passes the last examined second, so no
//    alarm rings twice for the same run of its second;
//  - by more (the user set the clock back, the end of summer time), the
//    clock's new time is taken as it is and the alarms of the hours it
//    repeats ring again when their time comes round, as the clock's face
//    shows that time again.
//
// An alarm rings through ring(path), once per matching second; several alarms
// of one second ring one after the other in list order. List entries that are
// not well-formed ("HH:MM:SS path") are ignored without a word.
class AlarmWatch : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxCatchUpSeconds = 5;
    static constexpr int TickAfterBoundaryMs = 3;
    // dueSoon() is emitted on each tick while an alarm is this near.
    static constexpr int DueSoonSeconds = 60;

    // Uses the system's local time.
    explicit AlarmWatch(QObject *parent = nullptr);
    // Uses clock, which must outlive the watch.
    explicit AlarmWatch(const TimeSource &clock, QObject *parent = nullptr);
    ~AlarmWatch() override;

    // The list entries to watch; their times are read here once, not on
    // every tick. Seconds already examined stay examined, and so does the
    // present second once the watch has started (as a tick just after its
    // boundary would have looked at it).
    void setEntries(const QStringList &entries);
    // How many of the entries are well-formed alarms.
    int alarmCount() const { return int(m_alarms.size()); }

    // Starts ticking; the first tick comes as soon as the event loop runs and
    // looks at the present second.
    void start();
    void stop();
    bool isActive() const { return m_running; }
    // Milliseconds to the armed tick as armed, -1 when stopped.
    qint64 armedDelay() const { return m_timer.isActive() ? m_armedDelay : -1; }

public slots:
    // One tick: examines the seconds due and rings their alarms, then (when
    // started) arms the next tick.
    void Timer1Timer();

signals:
    void ring(const QString &path);
    void dueSoon();

private:
    void arm(const QDateTime &now);

    const TimeSource *m_clock;
    WallClockTimer m_timer;
    qint64 m_armedDelay = -1;
    bool m_running = false;
    std::vector<std::pair<int, QString>>
        m_alarms;                         // (second of the day, path), by time then list order
    std::optional<qint64> m_lastExamined; // local wall-clock seconds
};
