// What a ring shows on the desktop: a notification through the desktop's
// notification service (org.freedesktop.Notifications on the session bus)
// with the alarm's time, its sound file's name and a Stop action; when the
// speakers are muted, a line saying so and an Unmute action. Alarms that rang
// in the same moment (one second, or late after the program was held up)
// are named in the notification of the last, whose sound plays. A newer ring
// replaces the notification of the one before, as its sound cuts off the
// older; the notification goes when the sound ends or is stopped. Alarms that
// passed unrung (the machine slept, the clock jumped) are told in one
// notification of their own.
//
// Every call to the service is asynchronous and bounded: without a service,
// or with one that is slow or answers nonsense, the rings go on as ever and
// nothing is shown or reported.
#pragma once

#include "alarms/AlarmWatch.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class QDBusPendingCallWatcher;

class RingNotifier : public QObject {
    Q_OBJECT
public:
    // How long a ring's call to the service may take before the ring's next
    // change goes out without waiting for it.
    static constexpr int CallTimeoutMs = 2000;
    // How long an answer is still taken: its notification is then known,
    // to be closed or to take its actions.
    static constexpr int LateAnswerMs = 25000;

    explicit RingNotifier(const QDBusConnection &bus, QObject *parent = nullptr);
    ~RingNotifier() override;

    // Alarms have just rung (AlarmWatch::rang); the last one's sound plays
    // (SimpleSound). The others are named in its notification.
    void alarmRang(const QList<AlarmTime> &alarms);
    // The first alarms that passed without ringing, and how many in all.
    void alarmsMissed(const QList<AlarmTime> &first, qint64 total, MissedReason reason);
    // The user dealt with the ring elsewhere (stopped or snoozed it from a
    // menu): its notification goes.
    void ringHandled();

    // The alarm whose ring can still be snoozed: from its ring until the
    // user stops, dismisses or snoozes it, or a newer ring comes. Its sound
    // may have ended by itself meanwhile.
    bool snoozable() const { return m_ringState != RingState::None; }
    AlarmTime snoozableAlarm() const { return m_ringAlarm; }

signals:
    // The user asked, from a ring's notification, for the speakers' sound
    // back. The mute state is read again afterwards.
    void unmuteRequested();
    // Snooze, from a ring's notification: the ring is over for now.
    void snoozeRequested();
    void snoozableChanged(bool snoozable);

private slots:
    void actionInvoked(uint id, const QString &key);
    void notificationClosed(uint id, uint reason);

private:
    struct Note {
        QString summary;
        QString body;
        QStringList actions; // key, label, key, label...
        uchar urgency = 1;   // low 0, normal 1, critical 2
    };
    // Reads the speakers' mute off the user-interface thread; muteRead()
    // follows for the ring of that serial.
    void readMute(quint64 serial);
    void muteRead(quint64 serial, bool muted);
    Note ringNote() const;
    Note rangNote() const;
    void ringEnded();
    enum class RingState { None, Ringing, Rang };
    void setRingState(RingState state);
    void showRing();
    void askCapabilities();
    void sendRing(const Note &note);
    void ringSent(QDBusPendingCallWatcher *watcher, quint64 serial);
    void ringCallOverdue();
    void withdrawRing();
    void notify(const Note &note, uint replacesId,
                const std::function<void(QDBusPendingCallWatcher *)> &answered);
    void closeNotification(uint id);
    QString plain(const QString &text) const;
    // "HH:mm:ss file, ..." of the first few alarms, and how many more of total.
    QString alarmList(const QList<AlarmTime> &alarms, qint64 total) const;

    QDBusConnection m_bus;
    bool m_markup = false; // the service reads markup in bodies
    // Set while the object lives; a mute reading posts its result only then.
    struct Life;
    std::shared_ptr<Life> m_life;

    // The ring being told.
    quint64 m_ringSerial = 0;
    AlarmTime m_ringAlarm;         // the alarm heard, as Snooze rings it again
    QList<AlarmTime> m_ringOthers; // rang with it, cut off by it
    bool m_ringMuted = false;
    // Ringing: its sound plays; Rang: its sound ended by itself and the
    // notification says so until dismissed; None: nothing to show.
    RingState m_ringState = RingState::None;
    uint m_ringId = 0;            // the service's id of its notification
    bool m_ringInFlight = false;  // a Notify awaits its answer, not yet overdue
    quint64 m_ringCallSerial = 0; // of the newest Notify sent for rings
    QTimer m_patience;
    std::optional<Note> m_ringNext;
};
