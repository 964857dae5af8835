#include "alarms/AlarmWatch.h"

#include "alarms/AlarmLine.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr qint64 kSecondsPerDay = 86400;
// Days kept in the memory of examined seconds: enough for any step back of
// the clock that a person or the zone makes.
constexpr qint64 kDaysRemembered = 8;
// Missed alarms are listed from at most this many days; later days are counted.
constexpr qint64 kDaysListed = 400;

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

qint64 dayOf(qint64 second) {
    return (second - secondOfDay(second)) / kSecondsPerDay;
}

QTime timeOf(int second) {
    return QTime::fromMSecsSinceStartOfDay(second * 1000);
}

} // namespace

struct AlarmWatch::BySecond {
    bool operator()(const Watched &alarm, int second) const { return alarm.second < second; }
    bool operator()(int second, const Watched &alarm) const { return second < alarm.second; }
};

AlarmWatch::AlarmWatch(QObject *parent) : AlarmWatch(TimeSource::system(), parent) {}

AlarmWatch::AlarmWatch(const TimeSource &clock, QObject *parent)
    : QObject(parent), m_clock(&clock) {
    connect(&m_timer, &WallClockTimer::timeout, this, &AlarmWatch::checkAlarms);
}

AlarmWatch::~AlarmWatch() = default;

void AlarmWatch::setEntries(const QStringList &entries) {
    QList<Alarm> alarms;
    alarms.reserve(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i)
        alarms.append(Alarm::fromEntry(entries[i], int(i)));
    setAlarms(alarms);
}

void AlarmWatch::setAlarms(const QList<Alarm> &alarms) {
    std::optional<QDateTime> now;
    if (m_lastExamined) {
        // The seconds that passed before this list are examined with the
        // list that held then (a tick held up may not have seen them yet).
        now = m_clock->now();
        const qint64 current = wallSecond(*now);
        if (*m_lastExamined < current - 1)
            examine(*now, current - 1);
    }
    m_list = alarms;
    m_alarms.clear();
    m_once.clear();
    m_oncePerDay.clear();
    m_passedBeforeList.clear();
    std::fill(std::begin(m_perWeekday), std::end(m_perWeekday), 0);
    m_alarms.reserve(size_t(m_list.size()));
    for (qsizetype i = 0; i < m_list.size(); ++i) {
        const Alarm &alarm = m_list[i];
        if (alarm.isWellFormed() && alarm.properties.enabled)
            m_alarms.push_back({alarm.second, int(i)});
    }
    std::stable_sort(m_alarms.begin(), m_alarms.end(),
                     [](const Watched &a, const Watched &b) { return a.second < b.second; });

    const qint64 current = wallSecond(now ? *now : m_clock->now());
    for (size_t i = 0; i < m_alarms.size(); ++i) {
        const Alarm &alarm = m_list[m_alarms[i].index];
        const AlarmProperties p = alarm.properties.normalized();
        if (p.repeat == AlarmRepeat::Once) {
            m_once.push_back(int(i));
            const qint64 day = p.date.toJulianDay();
            ++m_oncePerDay[day];
            // Its moment passed before this list: told at the next tick.
            if (day * kSecondsPerDay + alarm.second < current &&
                !m_onceTold.contains(onceKey(alarm)))
                m_passedBeforeList.append(alarm);
            continue;
        }
        for (int d = 0; d < 7; ++d) {
            if (p.repeat == AlarmRepeat::Daily || (p.days & (1u << d)))
                ++m_perWeekday[d];
        }
    }

    if (now && m_running) {
        arm(*now);
        // The present second, when no tick has examined it yet, is examined
        // with this list at once; so are once alarms whose moment passed.
        if ((*m_lastExamined < current && hasAlarmAt(current)) || !m_passedBeforeList.isEmpty()) {
            m_armedDelay = 0;
            m_timer.start(0);
        }
    }
    emit entriesChanged();
}

QString AlarmWatch::onceKey(const Alarm &alarm) {
    return alarm.line + QChar(0) + alarm.properties.date.toString(Qt::ISODate);
}

bool AlarmWatch::isOnce(const Watched &alarm) const {
    return m_list[alarm.index].properties.repeat == AlarmRepeat::Once;
}

bool AlarmWatch::ringsOn(const Watched &alarm, qint64 day) const {
    const AlarmProperties &p = m_list[alarm.index].properties;
    if (p.repeat == AlarmRepeat::Daily)
        return true;
    return p.repeatsOn(QDate::fromJulianDay(day));
}

int AlarmWatch::lastExaminedOn(qint64 day) const {
    return m_examinedOn.value(day, -1);
}

void AlarmWatch::markExamined(qint64 from, qint64 to) {
    const qint64 lastDay = dayOf(to);
    for (qint64 day = std::max(dayOf(from), lastDay - 2); day <= lastDay; ++day) {
        int &mark = m_examinedOn[day];
        mark = std::max(mark, day == lastDay ? secondOfDay(to) : int(kSecondsPerDay) - 1);
    }
    while (!m_examinedOn.isEmpty() && m_examinedOn.firstKey() < lastDay - kDaysRemembered)
        m_examinedOn.erase(m_examinedOn.begin());
}

std::optional<AlarmWatch::Next> AlarmWatch::nextAlarm() const {
    if (m_alarms.empty())
        return std::nullopt;
    const QDateTime now = m_clock->now();
    const qint64 today = now.date().toJulianDay();
    // Seconds of today after this one that no tick has examined.
    const int after = std::max(now.time().msecsSinceStartOfDay() / 1000, lastExaminedOn(today));
    std::optional<std::pair<qint64, int>> best; // (day, second of the day)

    // A repeating alarm rings within a week.
    for (qint64 day = today; day <= today + 7 && !best; ++day) {
        const int from = day == today ? after + 1 : lastExaminedOn(day) + 1;
        for (auto it = std::lower_bound(m_alarms.begin(), m_alarms.end(), from, BySecond{});
             it != m_alarms.end(); ++it) {
            if (!isOnce(*it) && ringsOn(*it, day)) {
                best = std::pair{day, it->second};
                break;
            }
        }
    }
    for (const int i : m_once) {
        const Watched &alarm = m_alarms[size_t(i)];
        const std::pair<qint64, int> when{m_list[alarm.index].properties.date.toJulianDay(),
                                          alarm.second};
        if (when > std::pair<qint64, int>{today, after} && (!best || when < *best))
            best = when;
    }
    if (!best)
        return std::nullopt;
    // The last of its second is the one heard.
    const auto range = std::equal_range(m_alarms.begin(), m_alarms.end(), best->second, BySecond{});
    const Watched *last = nullptr;
    for (auto it = range.first; it != range.second; ++it) {
        if (ringsOn(*it, best->first))
            last = &*it;
    }
    const Alarm &alarm = m_list[last->index];
    const QTime time = timeOf(alarm.second);
    return Next{QDateTime(QDate::fromJulianDay(best->first), time), AlarmTime::of(alarm), alarm};
}

bool AlarmWatch::hasAlarmAt(qint64 second) const {
    const qint64 day = dayOf(second);
    const int ofDay = secondOfDay(second);
    if (ofDay <= lastExaminedOn(day))
        return false;
    const auto range = std::equal_range(m_alarms.begin(), m_alarms.end(), ofDay, BySecond{});
    return std::any_of(range.first, range.second,
                       [&](const Watched &alarm) { return ringsOn(alarm, day); });
}

void AlarmWatch::noteLook(const QDateTime &now) {
    m_lookWallMs = wallMs(now);
    m_lookOffset = now.offsetFromUtc();
    m_lookMonotonicMs = m_clock->monotonicMs();
}

bool AlarmWatch::timePassedSinceLastLook(const QDateTime &now) const {
    // On the wall clock less what a change of the zone's offset moved it.
    const qint64 advance =
        wallMs(now) - m_lookWallMs - qint64(now.offsetFromUtc() - m_lookOffset) * 1000;
    const qint64 monotonicAdvance = m_clock->monotonicMs() - m_lookMonotonicMs;
    return std::abs(advance - monotonicAdvance) <= StallToleranceMs;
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
    // Whole seconds from this one to the second of the next wake-up. The
    // wake-up at each minute also brings the tick after a skipped hour.
    int seconds = 60 - ofDay % 60;
    if (!m_alarms.empty()) {
        auto next = std::upper_bound(m_alarms.begin(), m_alarms.end(), ofDay, BySecond{});
        const int toAlarm =
            (next != m_alarms.end() ? next->second
                                    : m_alarms.front().second + int(kSecondsPerDay)) -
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
    // The seconds that a growing offset of the zone skipped (summer time
    // beginning) passed in no time: they are examined as if they had.
    const qint64 skipped = m_lastExamined ? std::max(0, now.offsetFromUtc() - m_lookOffset) : 0;
    qint64 from = upTo;
    qint64 leftOutFrom = from; // seconds leftOutFrom..from-1 are not examined
    MissedReason reason = MissedReason::ClockMoved;
    if (m_lastExamined) {
        const qint64 last = *m_lastExamined;
        if (upTo > last) {
            const bool timePassed = !m_resumed && current - last > MaxCatchUpSeconds + skipped &&
                                    timePassedSinceLastLook(now);
            const qint64 window =
                (timePassed ? MaxStallCatchUpSeconds : MaxCatchUpSeconds) + skipped;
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

    // Collected first: a receiver of ring() may change the alarms.
    QList<Alarm> due;
    qint64 markedDay = -1;
    int examinedUpTo = -1;
    for (qint64 second = from; second <= upTo; ++second) {
        const qint64 day = dayOf(second);
        if (day != markedDay) {
            markedDay = day;
            examinedUpTo = lastExaminedOn(day);
        }
        const int ofDay = secondOfDay(second);
        if (ofDay <= examinedUpTo)
            continue; // that second of that day rang already: the clock repeats it
        const auto range = std::equal_range(m_alarms.begin(), m_alarms.end(), ofDay, BySecond{});
        for (auto it = range.first; it != range.second; ++it) {
            if (ringsOn(*it, day))
                due.append(m_list[it->index]);
        }
    }
    markExamined(leftOutFrom, upTo);

    QList<AlarmTime> rung;
    QList<Alarm> passedOnce;
    for (const Alarm &alarm : due) {
        emit ringing(alarm);
        emit ring(alarm.sound);
        rung.append(AlarmTime::of(alarm));
        if (alarm.properties.repeat == AlarmRepeat::Once && !m_onceTold.contains(onceKey(alarm))) {
            m_onceTold.insert(onceKey(alarm));
            passedOnce.append(alarm);
        }
    }
    if (!rung.isEmpty())
        emit rang(rung);
    if (leftOutFrom < from)
        reportMissed(leftOutFrom, from - 1, reason, &passedOnce);
    if (!passedOnce.isEmpty())
        emit onceAlarmsPassed(passedOnce);
}

void AlarmWatch::reportMissed(qint64 from, qint64 to, MissedReason reason,
                              QList<Alarm> *passedOnce) {
    if (m_alarms.empty())
        return;
    QList<AlarmTime> first;
    qint64 total = 0;
    const qint64 firstDay = dayOf(from), lastDay = dayOf(to);
    for (qint64 day = firstDay; day <= lastDay; ++day) {
        const int lo = day == firstDay ? secondOfDay(from) : 0;
        const int hi = day == lastDay ? secondOfDay(to) : int(kSecondsPerDay) - 1;
        const bool wholeDay = lo == 0 && hi == kSecondsPerDay - 1;
        const bool listing = first.size() < MissedListed && day - firstDay < kDaysListed;
        if (wholeDay && !listing) {
            total += m_perWeekday[QDate::fromJulianDay(day).dayOfWeek() - 1] +
                     m_oncePerDay.value(day, 0);
            continue;
        }
        const auto begin = std::lower_bound(m_alarms.begin(), m_alarms.end(), lo, BySecond{});
        const auto end = std::upper_bound(begin, m_alarms.end(), hi, BySecond{});
        for (auto it = begin; it != end; ++it) {
            if (!ringsOn(*it, day))
                continue;
            ++total;
            if (first.size() < MissedListed)
                first.append(AlarmTime::of(m_list[it->index]));
        }
    }
    // Once alarms whose moment was among these seconds will not come again.
    for (const int i : m_once) {
        const Alarm &alarm = m_list[m_alarms[size_t(i)].index];
        const qint64 at = alarm.properties.date.toJulianDay() * kSecondsPerDay + alarm.second;
        if (at >= from && at <= to && !m_onceTold.contains(onceKey(alarm))) {
            m_onceTold.insert(onceKey(alarm));
            passedOnce->append(alarm);
        }
    }
    if (total > 0)
        emit missed(first, total, reason);
}

// Once alarms whose moment had passed when their list was given.
void AlarmWatch::reportPassedBeforeList() {
    QList<Alarm> passed;
    for (const Alarm &alarm : std::exchange(m_passedBeforeList, {})) {
        if (m_onceTold.contains(onceKey(alarm)))
            continue;
        m_onceTold.insert(onceKey(alarm));
        passed.append(alarm);
    }
    if (passed.isEmpty())
        return;
    std::stable_sort(passed.begin(), passed.end(), [](const Alarm &a, const Alarm &b) {
        return std::pair{a.properties.date, a.second} < std::pair{b.properties.date, b.second};
    });
    QList<AlarmTime> first;
    for (const Alarm &alarm : passed.mid(0, MissedListed))
        first.append(AlarmTime::of(alarm));
    emit missed(first, passed.size(), MissedReason::NotRunning);
    emit onceAlarmsPassed(passed);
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
    if (!m_passedBeforeList.isEmpty())
        reportPassedBeforeList();

    // Lets the sound be made ready ahead of an alarm, not at its second.
    if (!m_alarms.empty()) {
        const int ofDay = secondOfDay(current);
        auto next = std::upper_bound(m_alarms.begin(), m_alarms.end(), ofDay, BySecond{});
        const int nextSecond =
            next != m_alarms.end() ? next->second : m_alarms.front().second + kSecondsPerDay;
        if (nextSecond - ofDay <= DueSoonSeconds)
            emit dueSoon();
    }
    emit looked();
}
