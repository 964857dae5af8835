/*
 * Arms a platform wake-up for a wall-clock moment, and uses a precise single-shot QTimer when that
 * cannot be armed. Both paths end in fire(), where m_active lets only the first signal of an
 * arming emit timeout().
 */
#include "alarms/WallClockTimer.h"

#include "platform/WallClockWakeup.h"

#include <algorithm>

WallClockTimer::WallClockTimer(QObject *parent)
    : QObject(parent), m_wakeup(new WallClockWakeup(this)) {
    m_fallback.setSingleShot(true);
    m_fallback.setTimerType(Qt::PreciseTimer);
    connect(&m_fallback, &QTimer::timeout, this, &WallClockTimer::fire);
    connect(m_wakeup, &WallClockWakeup::woke, this, &WallClockTimer::fire);
}

WallClockTimer::~WallClockTimer() = default;

void WallClockTimer::start(qint64 delayMs) {
    delayMs = std::max<qint64>(delayMs, 0);
    m_active = true;
    if (m_wakeup->arm(delayMs))
        return;
    // Capped so a longer delay fires early; the owner then reads the clock and arms again.
    m_fallback.start(int(std::min<qint64>(delayMs, FallbackMaxMs)));
}

void WallClockTimer::stop() {
    m_active = false;
    m_fallback.stop();
    m_wakeup->disarm();
}

void WallClockTimer::fire() {
    if (!m_active)
        return;
    stop();
    emit timeout();
}
