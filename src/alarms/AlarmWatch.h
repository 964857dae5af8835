// The alarm watch: rings every alarm of the list in its second of the day,
// whether or not any window is shown.
#pragma once

#include "alarms/TimeSource.h"
#include "alarms/WallClockTimer.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTime>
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
// alarms do not ring in a burst. A program that was held up (busy, or stopped
// and continued) is told from a jump by the monotonic clock, which advanced
// as much as the wall clock: then the alarms of up to MaxStallCatchUpSeconds
// ring once, late. The seconds slept through held no alarm.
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
// of one second ring one after the other in list order, and one rang() after
// them names every alarm of the tick. List entries that are
// not well-formed ("HH:MM:SS path") are ignored without a word.
//
// The alarms of the seconds that a tick leaves out (those before the catch-up
// window) do not ring; one missed() tells them after that tick's rings. When
// the machine reports that it woke from sleep (machineResumed()), the next
// tick takes the time since the last one as slept through, whatever the
// monotonic clock says, and comes at once.

// An alarm's time of day and its sound: one that rang, or one whose second
// passed without it ringing.
struct AlarmTime {
    QTime time;
    QString path;
    friend bool operator==(const AlarmTime &, const AlarmTime &) = default;
};

// Why alarms passed without ringing.
enum class MissedReason {
    Asleep,     // the login manager reported that the machine slept
    HeldUp,     // the program was held up longer than the late rings go back
    ClockMoved, // the clock was set forward (or slept unreported)
    NotRunning, // the program was not running at the time
};

class AlarmWatch : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxCatchUpSeconds = 5;
    static constexpr int MaxStallCatchUpSeconds = 60;
    // How far the wall clock may run ahead of the monotonic clock, between two
    // looks, for the gap still to count as time that passed.
    static constexpr int StallToleranceMs = 1000;
    static constexpr int TickAfterBoundaryMs = 3;
    // dueSoon() is emitted on each tick while an alarm is this near.
    static constexpr int DueSoonSeconds = 60;
    // missed() names at most this many, the earliest, and counts the rest.
    static constexpr int MissedListed = 10;

    // Uses the system's local time.
    explicit AlarmWatch(QObject *parent = nullptr);
    // Uses clock, which must outlive the watch.
    explicit AlarmWatch(const TimeSource &clock, QObject *parent = nullptr);
    ~AlarmWatch() override;

    // The list entries to watch; their times are read here once, not on
    // every tick. Seconds already examined stay examined, and so do the
    // seconds before the present one (they passed before this list); the
    // present second, when no tick has examined it yet, is examined with the
    // new list, so a list saved in an alarm's own second does not lose it.
    void setEntries(const QStringList &entries);
    // How many of the entries are well-formed alarms.
    int alarmCount() const { return int(m_alarms.size()); }

    // The next alarm to ring after the present second (the last alarm of
    // its second when several share it: the one heard), and when, on the
    // local wall clock; none without alarms.
    struct Next {
        QDateTime at;
        AlarmTime alarm;
    };
    std::optional<Next> nextAlarm() const;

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
    void checkAlarms();
    // The machine has just woken from sleep.
    void machineResumed();

signals:
    void ring(const QString &path);
    // Follows the rings of one tick: every alarm that rang, in the order
    // rung; the sound that plays on is the last one's. Several come together
    // when alarms share a second, and after the program was held up, when
    // the alarms that passed meanwhile ring late.
    void rang(const QList<AlarmTime> &alarms);
    // The earliest alarms (at most MissedListed) of the seconds left out by
    // one tick, in time order, and how many there were in all.
    void missed(const QList<AlarmTime> &first, qint64 total, MissedReason reason);
    void dueSoon();
    // A tick passed (at least once a minute while running), or the list
    // changed: nextAlarm() may say something else now.
    void looked();
    void entriesChanged();

private:
    void arm(const QDateTime &now);
    bool hasAlarmAt(qint64 second) const;
    // Examines the seconds after the last one examined up to upTo (at most
    // the catch-up window before now) and rings their alarms.
    void examine(const QDateTime &now, qint64 upTo);
    // Remembers when the watch last looked at the clock, on both clocks.
    void noteLook(const QDateTime &now);
    // Whether the time since the last look passed as time does (a stall)
    // rather than by a jump of the wall clock.
    bool timePassedSinceLastLook(const QDateTime &now) const;
    // The alarms of the seconds from..to (both included), in time order.
    void reportMissed(qint64 from, qint64 to, MissedReason reason);

    const TimeSource *m_clock;
    WallClockTimer m_timer;
    qint64 m_armedDelay = -1;
    bool m_running = false;
    bool m_resumed = false; // the machine woke since the last examined second
    std::vector<std::pair<int, QString>>
        m_alarms;                         // (second of the day, path), by time then list order
    std::optional<qint64> m_lastExamined; // local wall-clock seconds
    qint64 m_lookWallMs = 0;              // local wall-clock milliseconds
    qint64 m_lookMonotonicMs = 0;
};
