// Where the program takes the time of day from (the clock face and the alarm
// watch alike): the system's local time, or a clock that tests set and step
// by hand.
#pragma once

#include <QDateTime>

#include <chrono>

class TimeSource {
public:
    virtual ~TimeSource() = default;
    // Local date and time, to the millisecond.
    virtual QDateTime now() const = 0;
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
    qint64 monotonicMs() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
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
