// Keeps the computer awake until the next alarm: while wanted, and from the
// moment the next alarm is due within WindowHours until it has rung, a sleep
// and idle "block" inhibitor of the login manager (org.freedesktop.login1 on
// the system bus) is held, as the file descriptor the service hands over;
// closing it releases the inhibitor.
//
// A sleep that comes anyway (PrepareForSleep(true): the user asked for it,
// the battery ran out) is not held up: the inhibitor is released before it
// and taken again after the machine wakes, while still wanted.
//
// Without the service, or where it refuses (its policy, no answer in time),
// available() turns false with a reason the user can read. A service that
// (re)appears on the bus makes it available again. Every call is asynchronous
// and bounded: a slow or missing service never holds up the program.
#pragma once

#include "alarms/TimeSource.h"
#include "alarms/WallClockTimer.h"

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <optional>

class QDBusError;
class QDBusPendingCallWatcher;

class SleepInhibitor : public QObject {
    Q_OBJECT
public:
    // How far ahead of an alarm the computer is kept awake.
    static constexpr int WindowHours = 12;
    // How long a call to the service may take before it counts as not
    // answering.
    static constexpr int CallTimeoutMs = 3000;

    // bus is the system bus; clock must outlive the object.
    SleepInhibitor(const QDBusConnection &bus, const TimeSource &clock, QObject *parent = nullptr);
    ~SleepInhibitor() override;

    // The user's choice.
    void setWanted(bool on);
    bool wanted() const { return m_wanted; }
    // The next alarm to ring, none without alarms. The caller keeps it
    // current; a new value after alarmRang() is the next one to wait for.
    void setNextAlarm(std::optional<QDateTime> due);
    // The next alarm has rung: released until the next one set comes within
    // the window. An alarm still ahead (the caller has already moved on to
    // the next) is not taken as rung.
    void alarmRang();

    bool available() const { return m_trouble == Trouble::None; }
    // Why it is not available, in the user's language; empty when it is.
    QString unavailableReason() const;
    // An inhibitor is held now.
    bool holding() const { return m_held.isValid(); }
    // Milliseconds to the next look at the window, as armed; -1 when none.
    qint64 armedDelay() const { return m_timer.isActive() ? m_armedDelay : -1; }

signals:
    void availabilityChanged();
    void holdingChanged();

private slots:
    void prepareForSleep(bool sleeping);

private:
    enum class Trouble { None, Absent, Refused, Silent };

    // Takes or releases the inhibitor as things stand now, and arms the
    // timer for the window's opening.
    void update();
    bool shouldHold(const QDateTime &now) const;
    QString why() const;
    void take();
    void taken(QDBusPendingCallWatcher *watcher, quint64 serial, const QString &why);
    void release();
    void probe();
    void serviceOwnerChanged(const QString &newOwner);
    void setTrouble(Trouble trouble, const QString &detail = {});
    static Trouble troubleOf(const QDBusError &error);

    QDBusConnection m_bus;
    const TimeSource *m_clock;
    WallClockTimer m_timer;
    qint64 m_armedDelay = -1;

    bool m_wanted = false;
    std::optional<QDateTime> m_due;
    bool m_rang = false;   // m_due has rung
    bool m_asleep = false; // between PrepareForSleep(true) and (false)

    Trouble m_trouble = Trouble::None;
    QString m_troubleDetail; // the service's own words, for a refusal

    QDBusUnixFileDescriptor m_held;
    QString m_heldWhy;
    quint64 m_callSerial = 0; // of the newest Inhibit sent
    bool m_inFlight = false;  // that call awaits its answer
};
