#include "clock/SecondsHandOff.h"

#include "alarms/TimeSource.h"

SecondsHandOff::SecondsHandOff(std::function<void()> askForTick)
    : m_askForTick(std::move(askForTick)), m_beat([this] {
          const QTime t = TimeSource::system().timeOfDay();
          beat(QTime(t.hour(), t.minute(), t.second()));
      }) {}

SecondsHandOff::~SecondsHandOff() {
    m_beat.stop();
}

// A moment after each whole second, as the face's own wake-up.
bool SecondsHandOff::start() {
    return m_beat.start(2);
}

void SecondsHandOff::stop() {
    m_beat.stop();
}

void SecondsHandOff::hand(std::unique_ptr<SecondsPlan> plan) {
    std::unique_ptr<SecondsPlan> old;
    std::lock_guard lock(m_mutex);
    old = std::move(m_plan);
    m_plan = std::move(plan);
    m_next = 0;
    m_sent.reset();
    // A tick asked for before this plan came is answered by it: the beat may
    // ask again.
    m_asked = false;
}

std::optional<QTime> SecondsHandOff::takeBack(bool *handed) {
    std::unique_ptr<SecondsPlan> old;
    std::optional<QTime> sent;
    {
        std::lock_guard lock(m_mutex);
        if (handed)
            *handed = m_plan != nullptr;
        old = std::move(m_plan);
        sent = m_sent;
        m_next = 0;
        m_sent.reset();
        m_asked = false;
    }
    return sent;
}

bool SecondsHandOff::shows(const QTime &t) {
    std::lock_guard lock(m_mutex);
    return m_plan && (m_sent ? *m_sent : m_plan->shown) == t;
}

void SecondsHandOff::beat(const QTime &now) {
    {
        std::lock_guard lock(m_mutex);
        if (m_plan) {
            const QTime last = m_sent ? *m_sent : m_plan->shown;
            // Woken twice in one second: nothing new.
            if (now == last)
                return;
            if (m_next < m_plan->seconds.size() && m_plan->seconds[m_next].time == now) {
                // The new shape first, then the pixels with it.
                const SecondsPlan::Second &second = m_plan->seconds[m_next];
                WindowShape::sendMoving(m_plan->shape, second.moving);
                WindowPixels::putShared(m_plan->pixels, second.box, second.to);
                m_sent = now;
                ++m_next;
                return;
            }
        }
    }
    if (!m_asked.exchange(true))
        m_askForTick();
}
