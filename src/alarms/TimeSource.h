// Where the program takes the time of day from (the clock face and the alarm
// watch alike): the system's local time, or a clock that tests set and step
// by hand.
#pragma once

#include <QDateTime>

class TimeSource {
public:
    virtual ~TimeSource() = default;
    // Local date and time, to the millisecond.
    virtual QDateTime now() const = 0;

    // The system's local time; lives as long as the program.
    static const TimeSource &system();
};

class SystemTimeSource final : public TimeSource {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

inline const TimeSource &TimeSource::system() {
    static const SystemTimeSource clock;
    return clock;
}

// Stands still until it is set or advanced.
class ManualTimeSource final : public TimeSource {
public:
    explicit ManualTimeSource(QDateTime start) : m_now(std::move(start)) {}
    QDateTime now() const override { return m_now; }
    void set(const QDateTime &time) { m_now = time; }
    void advance(qint64 milliseconds) { m_now = m_now.addMSecs(milliseconds); }

private:
    QDateTime m_now;
};
