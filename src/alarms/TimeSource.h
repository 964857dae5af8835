// Where the alarm watch takes the time from: the system's local time, or a
// clock that tests set and step by hand.
#pragma once

#include <QDateTime>

class TimeSource {
public:
    virtual ~TimeSource() = default;
    // Local date and time, to the millisecond.
    virtual QDateTime now() const = 0;
};

class SystemTimeSource final : public TimeSource {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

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
