// Where the program takes the time of day from (the clock face and the alarm
// watch alike): the system's local time, or a clock that tests set and step
// by hand.
#pragma once

#include <QDateTime>

#include <atomic>
#include <chrono>

class TimeSource {
public:
    virtual ~TimeSource() = default;
    // Local date and time, to the millisecond.
    virtual QDateTime now() const = 0;
    // The local time of day, to the millisecond: now().time(), or cheaper.
    virtual QTime timeOfDay() const { return now().time(); }
    // Milliseconds of a clock that only runs while the machine runs: never
    // set, and standing still while the machine sleeps. Beside now(), it
    // tells time that passed (both advance alike) from a clock that was set
    // or a machine that slept (the wall clock jumps alone).
    virtual qint64 monotonicMs() const = 0;

    // The system's local time; lives as long as the program.
    static const TimeSource &system();
};

class SystemTimeSource final : public TimeSource {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    // The face asks for it every second. A local time from the toolkit reads
    // the zone's settings again each time; here the offset from UTC is kept
    // for the minute it was read in (the offset only changes on a whole
    // minute), so a change of zone shows within a minute.
    QTime timeOfDay() const override {
        return timeOfDayAt(QDateTime::currentMSecsSinceEpoch(), m_offset);
    }
    // The same for the moment ms after the epoch; known holds the UTC minute
    // in its upper half and that minute's offset in seconds in its lower
    // half (-1: none yet), and is brought up to ms's minute.
    static QTime timeOfDayAt(qint64 ms, std::atomic<qint64> &known) {
        const qint64 minute = ms / 60000;
        const qint64 kept = known.load(std::memory_order_relaxed);
        qint32 offset;
        if ((kept >> 32) == minute) {
            offset = qint32(quint32(kept));
        } else {
            offset = QDateTime::fromMSecsSinceEpoch(ms).offsetFromUtc();
            known.store((minute << 32) | quint32(offset), std::memory_order_relaxed);
        }
        constexpr qint64 day = 86'400'000;
        return QTime::fromMSecsSinceStartOfDay(int(((ms + offset * 1000LL) % day + day) % day));
    }
    qint64 monotonicMs() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

private:
    // The offset kept for timeOfDay(), as timeOfDayAt() keeps it.
    mutable std::atomic<qint64> m_offset{-1};
};

inline const TimeSource &TimeSource::system() {
    static const SystemTimeSource clock;
    return clock;
}

// Stands still until it is set (the wall clock alone moves, as when the
// system clock is set or the machine wakes) or advanced (time passes).
class ManualTimeSource final : public TimeSource {
public:
    explicit ManualTimeSource(QDateTime start) : m_now(std::move(start)) {}
    QDateTime now() const override { return m_now; }
    qint64 monotonicMs() const override { return m_monotonic; }
    void set(const QDateTime &time) { m_now = time; }
    void advance(qint64 milliseconds) {
        m_now = m_now.addMSecs(milliseconds);
        m_monotonic += milliseconds;
    }

private:
    QDateTime m_now;
    qint64 m_monotonic = 0;
};
