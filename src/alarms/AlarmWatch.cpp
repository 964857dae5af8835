#include "alarms/AlarmWatch.h"

#include "alarms/AlarmLine.h"

#include <algorithm>

namespace {

constexpr qint64 kSecondsPerDay = 86400;

// Seconds on the local wall clock: continuous across midnight, and stepping
// as the wall clock does when it is set or summer time begins or ends.
qint64 wallSecond(const QDateTime &time) {
    return time.date().toJulianDay() * kSecondsPerDay + time.time().msecsSinceStartOfDay() / 1000;
}

struct BySecond {
    bool operator()(const std::pair<int, QString> &alarm, int second) const {
        return alarm.first < second;
    }
    bool operator()(int second, const std::pair<int, QString> &alarm) const {
        return second < alarm.first;
    }
};

} // namespace

AlarmWatch::AlarmWatch(QObject *parent) : AlarmWatch(TimeSource::system(), parent) {}

AlarmWatch::AlarmWatch(const TimeSource &clock, QObject *parent)
    : QObject(parent), m_clock(&clock) {
    connect(&m_timer, &WallClockTimer::timeout, this, &AlarmWatch::Timer1Timer);
}

AlarmWatch::~AlarmWatch() = default;

void AlarmWatch::setEntries(const QStringList &entries) {
    m_alarms.clear();
    m_alarms.reserve(entries.size());
    for (const QString &entry : entries) {
        if (const auto second = AlarmEntrySecondOfDay(entry))
            m_alarms.emplace_back(*second, AlarmEntryPath(entry));
    }
    std::stable_sort(m_alarms.begin(), m_alarms.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    if (m_lastExamined) {
        const QDateTime now = m_clock->now();
        m_lastExamined = std::max(*m_lastExamined, wallSecond(now));
        if (m_running)
            arm(now);
    }
}

void AlarmWatch::start() {
    if (!m_lastExamined) {
        // The present second is still to be examined, by the first tick.
        m_lastExamined = wallSecond(m_clock->now()) - 1;
    }
    m_running = true;
    m_armedDelay = 0;
    m_timer.start(0);
}

void AlarmWatch::stop() {
    m_running = false;
    m_timer.stop();
}

void AlarmWatch::arm(const QDateTime &now) {
    const int ofDay = now.time().msecsSinceStartOfDay() / 1000;
    // Whole seconds from this one to the second of the next wake-up.
    int seconds = 60 - ofDay % 60;
    if (!m_alarms.empty()) {
        auto next = std::upper_bound(m_alarms.begin(), m_alarms.end(), ofDay, BySecond{});
        const int toAlarm = (next != m_alarms.end() ? next->first
                                                    : m_alarms.front().first + int(kSecondsPerDay)) -
                            ofDay;
        seconds = std::min(seconds, toAlarm);
        if (toAlarm > DueSoonSeconds)
            seconds = std::min(seconds, toAlarm - DueSoonSeconds);
    }
    m_armedDelay = qint64(seconds) * 1000 - now.time().msec() + TickAfterBoundaryMs;
    m_timer.start(m_armedDelay);
}

void AlarmWatch::Timer1Timer() {
    const QDateTime now = m_clock->now();
    const qint64 current = wallSecond(now);
    // Armed before ringing, so that whatever a ring does (even a modal loop)
    // does not hold the watch up.
    if (m_running)
        arm(now);

    qint64 from = current;
    if (m_lastExamined) {
        const qint64 last = *m_lastExamined;
        if (current > last)
            from = std::max(last + 1, current - MaxCatchUpSeconds);
        else if (last - current <= MaxCatchUpSeconds)
            return; // this second, or a small step back: already examined
    }
    m_lastExamined = current;

    // Collected first: a receiver of ring() may change the entries.
    QStringList due;
    for (qint64 second = from; second <= current; ++second) {
        const int ofDay = int(((second % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay);
        const auto range = std::equal_range(m_alarms.begin(), m_alarms.end(), ofDay, BySecond{});
        for (auto it = range.first; it != range.second; ++it)
            due.append(it->second);
    }
    for (const QString &path : due)
        emit ring(path);

    // Lets the sound be made ready ahead of an alarm, not at its second.
    if (!m_alarms.empty()) {
        const int ofDay = int(((current % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay);
        auto next = std::upper_bound(m_alarms.begin(), m_alarms.end(), ofDay, BySecond{});
        const int nextSecond = next != m_alarms.end() ? next->first
                                                      : m_alarms.front().first + kSecondsPerDay;
        if (nextSecond - ofDay <= DueSoonSeconds)
            emit dueSoon();
    }
}
