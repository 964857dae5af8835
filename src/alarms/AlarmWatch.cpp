#include "alarms/AlarmWatch.h"

#include "alarms/AlarmLine.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr qint64 kSecondsPerDay = 86400;

// Seconds on the local wall clock: continuous across midnight, and stepping
// as the wall clock does when it is set or summer time begins or ends.
qint64 wallSecond(const QDateTime &time) {
    return time.date().toJulianDay() * kSecondsPerDay + time.time().msecsSinceStartOfDay() / 1000;
}

qint64 wallMs(const QDateTime &time) {
    return wallSecond(time) * 1000 + time.time().msec();
}

int secondOfDay(qint64 second) {
    return int(((second % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay);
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
    connect(&m_timer, &WallClockTimer::timeout, this, &AlarmWatch::checkAlarms);
}

AlarmWatch::~AlarmWatch() = default;

void AlarmWatch::setEntries(const QStringList &entries) {
    std::optional<QDateTime> now;
    if (m_lastExamined) {
        // The seconds that passed before this list are examined with the
        // list that held then (a tick held up may not have seen them yet).
        now = m_clock->now();
        const qint64 current = wallSecond(*now);
        if (*m_lastExamined < current - 1)
            examine(*now, current - 1);
    }
    m_alarms.clear();
    m_alarms.reserve(entries.size());
    for (const QString &entry : entries) {
        if (const auto second = alarmEntrySecondOfDay(entry))
            m_alarms.emplace_back(*second, alarmEntryPath(entry));
    }
    std::stable_sort(m_alarms.begin(), m_alarms.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    if (now && m_running) {
        arm(*now);
        // The present second, when no tick has examined it yet, is examined
        // with this list at once.
        const qint64 current = wallSecond(*now);
        if (*m_lastExamined < current && hasAlarmAt(current)) {
            m_armedDelay = 0;
            m_timer.start(0);
        }
    }
    emit entriesChanged();
}

std::optional<AlarmWatch::Next> AlarmWatch::nextAlarm() const {
    if (m_alarms.empty())
        return std::nullopt;
    const QDateTime now = m_clock->now();
    const int ofDay = now.time().msecsSinceStartOfDay() / 1000;
    auto next = std::upper_bound(m_alarms.begin(), m_alarms.end(), ofDay, BySecond{});
    QDate day = now.date();
    if (next == m_alarms.end()) {
        next = m_alarms.begin();
        day = day.addDays(1);
    }
    // The last of its second is the one heard.
    const auto last = std::upper_bound(next, m_alarms.end(), next->first, BySecond{}) - 1;
    const QTime time = QTime::fromMSecsSinceStartOfDay(last->first * 1000);
    return Next{QDateTime(day, time), AlarmTime{time, last->second}};
}

bool AlarmWatch::hasAlarmAt(qint64 second) const {
    return std::binary_search(m_alarms.begin(), m_alarms.end(), secondOfDay(second), BySecond{});
}

void AlarmWatch::noteLook(const QDateTime &now) {
    m_lookWallMs = wallMs(now);
    m_lookMonotonicMs = m_clock->monotonicMs();
}

bool AlarmWatch::timePassedSinceLastLook(const QDateTime &now) const {
    const qint64 wallAdvance = wallMs(now) - m_lookWallMs;
    const qint64 monotonicAdvance = m_clock->monotonicMs() - m_lookMonotonicMs;
    return std::abs(wallAdvance - monotonicAdvance) <= StallToleranceMs;
}

void AlarmWatch::start() {
    if (!m_lastExamined) {
        // The present second is still to be examined, by the first tick.
        const QDateTime now = m_clock->now();
        m_lastExamined = wallSecond(now) - 1;
        noteLook(now);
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
        const int toAlarm =
            (next != m_alarms.end() ? next->first : m_alarms.front().first + int(kSecondsPerDay)) -
            ofDay;
        seconds = std::min(seconds, toAlarm);
        if (toAlarm > DueSoonSeconds)
            seconds = std::min(seconds, toAlarm - DueSoonSeconds);
    }
    m_armedDelay = qint64(seconds) * 1000 - now.time().msec() + TickAfterBoundaryMs;
    m_timer.start(m_armedDelay);
}

void AlarmWatch::examine(const QDateTime &now, qint64 upTo) {
    const qint64 current = wallSecond(now);
    qint64 from = upTo;
    qint64 leftOutFrom = from; // seconds leftOutFrom..from-1 are not examined
    MissedReason reason = MissedReason::ClockMoved;
    if (m_lastExamined) {
        const qint64 last = *m_lastExamined;
        if (upTo > last) {
            const bool timePassed =
                !m_resumed && current - last > MaxCatchUpSeconds && timePassedSinceLastLook(now);
            const int window = timePassed ? MaxStallCatchUpSeconds : MaxCatchUpSeconds;
            reason = m_resumed    ? MissedReason::Asleep
                     : timePassed ? MissedReason::HeldUp
                                  : MissedReason::ClockMoved;
            from = std::max(last + 1, current - window);
            leftOutFrom = last + 1;
            m_resumed = false;
        } else if (last - upTo <= MaxCatchUpSeconds) {
            noteLook(now);
            return; // this second, or a small step back: already examined
        }
    }
    m_lastExamined = upTo;
    noteLook(now);

    // Collected first: a receiver of ring() may change the entries.
    QList<std::pair<int, QString>> due;
    for (qint64 second = from; second <= upTo; ++second) {
        const int ofDay = secondOfDay(second);
        const auto range = std::equal_range(m_alarms.begin(), m_alarms.end(), ofDay, BySecond{});
        for (auto it = range.first; it != range.second; ++it)
            due.append(*it);
    }
    QList<AlarmTime> rung;
    for (const auto &[ofDay, path] : due) {
        emit ring(path);
        rung.append({QTime::fromMSecsSinceStartOfDay(ofDay * 1000), path});
    }
    if (!rung.isEmpty())
        emit rang(rung);
    if (leftOutFrom < from)
        reportMissed(leftOutFrom, from - 1, reason);
}

void AlarmWatch::reportMissed(qint64 from, qint64 to, MissedReason reason) {
    if (m_alarms.empty())
        return;
    QList<AlarmTime> first;
    qint64 total = 0;
    // The alarms of one day's seconds lo..hi (of the day).
    auto take = [&](int lo, int hi) {
        const auto begin = std::lower_bound(m_alarms.begin(), m_alarms.end(), lo, BySecond{});
        const auto end = std::upper_bound(m_alarms.begin(), m_alarms.end(), hi, BySecond{});
        total += end - begin;
        for (auto it = begin; it != end && first.size() < MissedListed; ++it)
            first.append({QTime::fromMSecsSinceStartOfDay(it->first * 1000), it->second});
    };
    const qint64 firstDay = from / kSecondsPerDay, lastDay = to / kSecondsPerDay;
    if (firstDay == lastDay) {
        take(secondOfDay(from), secondOfDay(to));
    } else {
        take(secondOfDay(from), int(kSecondsPerDay) - 1);
        // Whole days in between: every alarm once a day. Only as many days
        // are listed as the list can take; the others are counted.
        const qint64 wholeDays = lastDay - firstDay - 1;
        const qint64 perDay = qint64(m_alarms.size());
        qint64 listedDays = 0;
        for (; listedDays < wholeDays && first.size() < MissedListed; ++listedDays)
            take(0, int(kSecondsPerDay) - 1);
        total += (wholeDays - listedDays) * perDay;
        take(0, secondOfDay(to));
    }
    if (total > 0)
        emit missed(first, total, reason);
}

void AlarmWatch::machineResumed() {
    m_resumed = true;
    if (m_running) {
        m_armedDelay = 0;
        m_timer.start(0);
    }
}

void AlarmWatch::checkAlarms() {
    const QDateTime now = m_clock->now();
    const qint64 current = wallSecond(now);
    // Armed before ringing, so that whatever a ring does (even a modal loop)
    // does not hold the watch up.
    if (m_running)
        arm(now);
    examine(now, current);

    // Lets the sound be made ready ahead of an alarm, not at its second.
    if (!m_alarms.empty()) {
        const int ofDay = secondOfDay(current);
        auto next = std::upper_bound(m_alarms.begin(), m_alarms.end(), ofDay, BySecond{});
        const int nextSecond =
            next != m_alarms.end() ? next->first : m_alarms.front().first + kSecondsPerDay;
        if (nextSecond - ofDay <= DueSoonSeconds)
            emit dueSoon();
    }
    emit looked();
}
