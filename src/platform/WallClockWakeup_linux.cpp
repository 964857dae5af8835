// The wall-clock wake-up on Linux: a timerfd on the real-time clock, armed for
// an absolute moment with TFD_TIMER_CANCEL_ON_SET, so that setting the clock
// wakes it too.
#include "platform/WallClockWakeup.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

struct WallClockWakeup::Private {
    int fd = -1;
    QSocketNotifier *notifier = nullptr;
    // Set while armed to repeat.
    qint64 periodMs = 0;
    qint64 offsetMs = 0;

    bool armRepeating() const {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        const qint64 nowMs = qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
        const qint64 next = ((nowMs - offsetMs) / periodMs + 1) * periodMs + offsetMs;
        itimerspec when{};
        when.it_value.tv_sec = time_t(next / 1000);
        when.it_value.tv_nsec = long(next % 1000) * 1000000;
        when.it_interval.tv_sec = time_t(periodMs / 1000);
        when.it_interval.tv_nsec = long(periodMs % 1000) * 1000000;
        return timerfd_settime(fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &when, nullptr) ==
               0;
    }
};

WallClockWakeup::WallClockWakeup(QObject *parent) : QObject(parent), d(new Private) {
    d->fd = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (d->fd < 0)
        return;
    d->notifier = new QSocketNotifier(d->fd, QSocketNotifier::Read, this);
    d->notifier->setEnabled(false);
    connect(d->notifier, &QSocketNotifier::activated, this, [this] {
        // The count of expirations, or ECANCELED when the clock was set:
        // either way the owner looks at the time again.
        std::uint64_t expirations = 0;
        const ssize_t n = ::read(d->fd, &expirations, sizeof expirations);
        // A set clock ends the repetition: it starts again from the new time.
        if (n < 0 && errno == ECANCELED && d->periodMs > 0 && !d->armRepeating()) {
            d->periodMs = 0;
            d->notifier->setEnabled(false);
        }
        emit woke();
    });
}

WallClockWakeup::~WallClockWakeup() {
    if (d->fd >= 0) {
        delete d->notifier;
        ::close(d->fd);
    }
}

bool WallClockWakeup::arm(qint64 delayMs) {
    if (d->fd < 0)
        return false;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const qint64 ns = qint64(now.tv_nsec) + (delayMs % 1000) * 1000000;
    itimerspec when{};
    when.it_value.tv_sec = now.tv_sec + time_t(delayMs / 1000) + time_t(ns / 1000000000);
    when.it_value.tv_nsec = long(ns % 1000000000);
    d->periodMs = 0;
    if (timerfd_settime(d->fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &when, nullptr) != 0)
        return false;
    d->notifier->setEnabled(true);
    return true;
}

bool WallClockWakeup::armRepeating(qint64 periodMs, qint64 offsetMs) {
    if (d->fd < 0 || periodMs <= 0)
        return false;
    d->periodMs = periodMs;
    d->offsetMs = offsetMs % periodMs;
    if (!d->armRepeating()) {
        d->periodMs = 0;
        return false;
    }
    d->notifier->setEnabled(true);
    return true;
}

void WallClockWakeup::disarm() {
    if (d->fd < 0)
        return;
    d->periodMs = 0;
    const itimerspec off{};
    timerfd_settime(d->fd, 0, &off, nullptr);
    d->notifier->setEnabled(false);
}
