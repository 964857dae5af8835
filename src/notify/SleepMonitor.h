// Tells when the machine wakes from sleep, from the login manager's
// PrepareForSleep signal (org.freedesktop.login1 on the system bus). Where
// there is no such service nothing is ever reported, and the alarm watch
// tells a sleep by the jump of the wall clock alone.
#pragma once

#include <QDBusConnection>
#include <QObject>

class SleepMonitor : public QObject {
    Q_OBJECT
public:
    explicit SleepMonitor(const QDBusConnection &bus, QObject *parent = nullptr);

signals:
    void resumed();

private slots:
    void prepareForSleep(bool sleeping);
};
