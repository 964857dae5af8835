// Whether the next alarm will be heard, and if not, why: the speakers are
// muted, there is no sound device, its file is missing or not a sound (the
// built-in sound rings then), or the desktop has paused notifications. The
// checks that may wait on a service (the mixer, the notification server)
// run off the user-interface thread or asynchronously; checked() follows
// each check(), the newest one's only.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class RingCheck : public QObject {
    Q_OBJECT
public:
    explicit RingCheck(const QDBusConnection &notificationBus, QObject *parent = nullptr);
    ~RingCheck() override;

    // Checks the alarm that would ring the file at path.
    void check(const QString &path);
    // The warnings of the last check, one line each, in the user's language;
    // empty when it will be heard.
    QStringList warnings() const { return m_warnings; }

signals:
    void checked();

private:
    void finish(quint64 serial);

    QDBusConnection m_bus;
    struct Life;
    std::shared_ptr<Life> m_life;
    quint64 m_serial = 0;
    // What the pieces of the check found, for the newest check.
    QStringList m_local;
    int m_muted = -1; // 1 muted, 0 not, -2 no output to read, -1 not known yet
    int m_paused = -1;
    int m_pending = 0;
    QStringList m_warnings;
};
