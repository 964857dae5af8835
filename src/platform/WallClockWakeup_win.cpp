// Windows has no wake-up that also comes when the clock is set: the owner
// falls back on an elapsed-time timer.
#include "platform/WallClockWakeup.h"

struct WallClockWakeup::Private {};

WallClockWakeup::WallClockWakeup(QObject *parent) : QObject(parent), d(new Private) {}

WallClockWakeup::~WallClockWakeup() = default;

bool WallClockWakeup::arm(qint64) {
    return false;
}

bool WallClockWakeup::armRepeating(qint64, qint64) {
    return false;
}

void WallClockWakeup::disarm() {}
