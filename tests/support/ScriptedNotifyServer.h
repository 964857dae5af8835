// A notification server of a test's own, on a bus of its own: answers each
// Notify after a delay, keeps what it was asked, and sends the signals a
// user's actions make.
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

namespace scriptednotify {

const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

// Answers each Notify after delayMs with a new id (or the one it replaces),
// and keeps what it was asked.
class ScriptedServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    ScriptedServer(QDBusConnection bus, int delayMs, bool markup)
        : m_bus(bus), m_delayMs(delayMs), m_markup(markup) {}
    QStringList summaries, bodies;
    QList<QStringList> actions;
    QList<uint> answered, closed;
    int capabilityCalls = 0;

    void invoke(uint id, const QString &key) {
        m_bus.send(QDBusMessage::createSignal(kPath, kInterface, "ActionInvoked") << id << key);
    }
    // Closes a notification as the server would: reason 1 expired, 2
    // dismissed by the user.
    void close(uint id, uint reason) {
        m_bus.send(QDBusMessage::createSignal(kPath, kInterface, "NotificationClosed")
                   << id << reason);
    }

public slots:
    uint Notify(const QString &, uint replaces, const QString &, const QString &summary,
                const QString &body, const QStringList &actionList, const QVariantMap &, int,
                const QDBusMessage &message) {
        summaries << summary;
        bodies << body;
        actions << actionList;
        message.setDelayedReply(true);
        const uint id = replaces != 0 ? replaces : ++m_lastId;
        QTimer::singleShot(m_delayMs, this, [this, message, id] {
            answered << id;
            m_bus.send(message.createReply(QVariantList{QVariant::fromValue(id)}));
        });
        return 0;
    }
    QStringList GetCapabilities() {
        ++capabilityCalls;
        return m_markup ? QStringList{"body", "body-markup", "actions"}
                        : QStringList{"body", "actions"};
    }
    void CloseNotification(uint id) { closed << id; }

private:
    QDBusConnection m_bus;
    int m_delayMs;
    bool m_markup;
    uint m_lastId = 0;
};

} // namespace scriptednotify

using scriptednotify::ScriptedServer;
