#include "alarms/WallClockTimer.h"

#include <QSocketNotifier>

#include <algorithm>
#include <cstdint>

#if defined(Q_OS_LINUX)
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>
#endif

WallClockTimer::WallClockTimer(QObject *parent) : QObject(parent) {
    m_fallback.setSingleShot(true);
    m_fallback.setTimerType(Qt::PreciseTimer);
    connect(&m_fallback, &QTimer::timeout, this, &WallClockTimer::fire);
#if defined(Q_OS_LINUX)
    m_fd = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd >= 0) {
        m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
        m_notifier->setEnabled(false);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] {
            // The count of expirations, or ECANCELED when the clock was set:
            // either way the owner looks at the time again.
            std::uint64_t expirations = 0;
            [[maybe_unused]] const ssize_t n = ::read(m_fd, &expirations, sizeof expirations);
            fire();
        });
    }
#endif
}

WallClockTimer::~WallClockTimer() {
#if defined(Q_OS_LINUX)
    if (m_fd >= 0) {
        delete m_notifier;
        ::close(m_fd);
    }
#endif
}

void WallClockTimer::start(qint64 delayMs) {
    delayMs = std::max<qint64>(delayMs, 0);
    m_active = true;
#if defined(Q_OS_LINUX)
    if (m_fd >= 0) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        const qint64 ns = qint64(now.tv_nsec) + (delayMs % 1000) * 1000000;
        itimerspec when{};
        when.it_value.tv_sec = now.tv_sec + time_t(delayMs / 1000) + time_t(ns / 1000000000);
        when.it_value.tv_nsec = long(ns % 1000000000);
        if (timerfd_settime(m_fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &when, nullptr) ==
            0) {
            m_notifier->setEnabled(true);
            return;
        }
    }
#endif
    m_fallback.start(int(std::min<qint64>(delayMs, FallbackMaxMs)));
}

void WallClockTimer::stop() {
    m_active = false;
    m_fallback.stop();
#if defined(Q_OS_LINUX)
    if (m_fd >= 0) {
        const itimerspec off{};
        timerfd_settime(m_fd, 0, &off, nullptr);
        m_notifier->setEnabled(false);
    }
#endif
}

void WallClockTimer::fire() {
    if (!m_active)
        return;
    stop();
    emit timeout();
}
