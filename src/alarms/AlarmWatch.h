// The alarm watch: rings every alarm of the list in its second of the day,
// whether or not any window is shown.
#pragma once

#include "alarms/Alarm.h"
#include "alarms/TimeSource.h"
#include "alarms/WallClockTimer.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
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
// midnight is just the next second, and each second of a calendar day is
// examined at most once: an alarm rings at most once a day for its time.
// When the clock steps back:
//  - by at most MaxCatchUpSeconds (a time service correcting the clock, a
//    doubled tick), the watch waits until the clock passes the last examined
//    second;
//  - by more (the user set the clock back, the end of summer time), the
//    clock's new time is taken as it is, but the seconds of that day already
//    examined are not examined again: the alarms of an hour the clock
//    repeats ring at its first pass only.
// When the zone's offset grows (the start of summer time), the seconds the
// clock skips are examined in the tick after the skip, so an alarm whose
// time falls in the skipped hour rings in the first second after it.
//
// An alarm rings only on the days its repeat allows (AlarmProperties), and
// never while switched off. A once alarm whose moment passes, rung or not,
// is told by onceAlarmsPassed() so that its owner switches it off; one whose
// moment had passed when the list was given (the program was not running
// then) is told by missed(NotRunning) at the next tick, and the same way.
//
// An alarm rings through ringing(alarm) and ring(path), once per matching
// second; several alarms of one second ring one after the other in list
// order, and one rang() after them names every alarm of the tick. Lines that
// are not well-formed alarms are ignored without a word.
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
    QString label = QString();
    // How its sound plays (its own properties).
    bool repeatSound = false;
    int fadeSeconds = 0;
    friend bool operator==(const AlarmTime &, const AlarmTime &) = default;

    static AlarmTime of(const Alarm &alarm) {
        return {alarm.time(), alarm.sound, alarm.properties.label, alarm.properties.repeatSound,
                alarm.properties.fadeSeconds};
    }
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

    // The alarms to watch (AlarmFile's list). Seconds already examined stay
    // examined, and so do the seconds before the present one (they passed
    // before this list); the present second, when no tick has examined it
    // yet, is examined with the new list, so a list saved in an alarm's own
    // second does not lose it.
    void setAlarms(const QList<Alarm> &alarms);
    // The same for list entries ("HH:MM:SS path"): daily alarms, switched on.
    void setEntries(const QStringList &entries);
    // How many alarms may ring: well-formed and switched on.
    int alarmCount() const { return int(m_alarms.size()); }

    // The next alarm to ring after the present second (the last alarm of
    // its second when several share it: the one heard), and when, on the
    // local wall clock; none when no alarm will ring again. Alarms that are
    // off, days their repeat leaves out, passed dates and seconds of today
    // already examined are passed over.
    struct Next {
        QDateTime at;
        AlarmTime alarm;
        Alarm full; // the alarm itself, with its label and properties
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
    // Just before ring(alarm.sound), for owners that need more than the path.
    void ringing(const Alarm &alarm);
    void ring(const QString &path);
    // Follows the rings of one tick: every alarm that rang, in the order
    // rung; the sound that plays on is the last one's. Several come together
    // when alarms share a second, and after the program was held up, when
    // the alarms that passed meanwhile ring late.
    void rang(const QList<AlarmTime> &alarms);
    // The earliest alarms (at most MissedListed) of the seconds left out by
    // one tick, in time order, and how many there were in all.
    void missed(const QList<AlarmTime> &first, qint64 total, MissedReason reason);
    // Once alarms whose moment has passed, rung or missed: the owner switches
    // them off (AlarmFile::switchOff). Each is told once per run.
    void onceAlarmsPassed(const QList<Alarm> &alarms);
    void dueSoon();
    // A tick passed (at least once a minute while running), or the list
    // changed: nextAlarm() may say something else now.
    void looked();
    void entriesChanged();

private:
    // An alarm that may ring, in m_alarms.
    struct Watched {
        int second; // of the day
        int index;  // in m_list
    };
    struct BySecond;

    void arm(const QDateTime &now);
    bool hasAlarmAt(qint64 second) const;
    bool ringsOn(const Watched &alarm, qint64 day) const;
    bool isOnce(const Watched &alarm) const;
    // The last second of day (a Julian day) examined, -1 when none.
    int lastExaminedOn(qint64 day) const;
    void markExamined(qint64 from, qint64 to);
    static QString onceKey(const Alarm &alarm);
    // Examines the seconds after the last one examined up to upTo (at most
    // the catch-up window before now) and rings their alarms.
    void examine(const QDateTime &now, qint64 upTo);
    // Remembers when the watch last looked at the clock, on both clocks.
    void noteLook(const QDateTime &now);
    // Whether the time since the last look passed as time does (a stall)
    // rather than by a jump of the wall clock.
    bool timePassedSinceLastLook(const QDateTime &now) const;
    // The alarms of the seconds from..to (both included), in time order.
    void reportMissed(qint64 from, qint64 to, MissedReason reason, QList<Alarm> *passedOnce);
    void reportPassedBeforeList();

    const TimeSource *m_clock;
    WallClockTimer m_timer;
    qint64 m_armedDelay = -1;
    bool m_running = false;
    bool m_resumed = false; // the machine woke since the last examined second
    QList<Alarm> m_list;
    std::vector<Watched> m_alarms;        // by time, then list order
    std::vector<int> m_once;              // the once alarms among m_alarms, as indexes into it
    int m_perWeekday[7] = {};             // repeating alarms that ring on each weekday
    QHash<qint64, int> m_oncePerDay;      // once alarms by Julian day
    std::optional<qint64> m_lastExamined; // local wall-clock seconds
    QMap<qint64, int> m_examinedOn;       // Julian day: its last second examined
    QSet<QString> m_onceTold;             // once alarms told by onceAlarmsPassed
    QList<Alarm> m_passedBeforeList;      // to tell at the next tick
    qint64 m_lookWallMs = 0;              // local wall-clock milliseconds
    int m_lookOffset = 0;                 // the zone's offset from UTC, in seconds
    qint64 m_lookMonotonicMs = 0;
};
