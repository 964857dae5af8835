#include "notify/SleepMonitor.h"

SleepMonitor::SleepMonitor(const QDBusConnection &bus, QObject *parent) : QObject(parent) {
    if (!bus.isConnected())
        return;
    // Only a subscription: nothing is asked of the service, so its absence
    // costs nothing.
    QDBusConnection(bus).connect(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
        SLOT(prepareForSleep(bool)));
}

void SleepMonitor::prepareForSleep(bool sleeping) {
    if (!sleeping)
        emit resumed();
}
