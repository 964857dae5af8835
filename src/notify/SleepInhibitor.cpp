#include "notify/SleepInhibitor.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>

namespace {

const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kPath = QStringLiteral("/org/freedesktop/login1");
const QString kInterface = QStringLiteral("org.freedesktop.login1.Manager");

constexpr qint64 kWindowMs = qint64(SleepInhibitor::WindowHours) * 3600 * 1000;

} // namespace

SleepInhibitor::SleepInhibitor(const QDBusConnection &bus, const TimeSource &clock, QObject *parent)
    : QObject(parent), m_bus(bus), m_clock(&clock) {
    connect(&m_timer, &WallClockTimer::timeout, this, &SleepInhibitor::update);
    if (!m_bus.isConnected()) {
        m_trouble = Trouble::Absent;
        return;
    }
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("PrepareForSleep"), this,
                  SLOT(prepareForSleep(bool)));
    // An inhibitor lives as long as the service that gave it: a service that
    // goes takes it along, one that comes is asked anew.
    auto *owners =
        new QDBusServiceWatcher(kService, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(owners, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &newOwner) {
                serviceOwnerChanged(newOwner);
            });
    probe();
}

SleepInhibitor::~SleepInhibitor() = default;

void SleepInhibitor::probe() {
    // Whether there is a service at all, before anything is wanted of it, so
    // the user sees at once when there is nothing to ask. Whether it would
    // grant an inhibitor only its answer to one tells.
    const QDBusMessage ping = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
    // A service that came meanwhile, or a call that went out since, tells
    // more than this answer.
    const quint64 serial = m_callSerial;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(ping, CallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, serial](QDBusPendingCallWatcher *w) {
                w->deleteLater();
                if (serial == m_callSerial && w->isError() &&
                    troubleOf(w->error()) == Trouble::Absent)
                    setTrouble(Trouble::Absent);
            });
}

void SleepInhibitor::serviceOwnerChanged(const QString &newOwner) {
    // What the old owner gave or will still answer is void.
    ++m_callSerial;
    m_inFlight = false;
    release();
    if (newOwner.isEmpty()) {
        setTrouble(Trouble::Absent);
        return;
    }
    setTrouble(Trouble::None);
    update();
}

void SleepInhibitor::setWanted(bool on) {
    if (on == m_wanted)
        return;
    m_wanted = on;
    update();
}

void SleepInhibitor::setNextAlarm(std::optional<QDateTime> due) {
    if (due == m_due)
        return;
    m_due = std::move(due);
    m_rang = false;
    update();
}

void SleepInhibitor::alarmRang() {
    if (!m_due || m_clock->now() < *m_due)
        return;
    m_rang = true;
    update();
}

void SleepInhibitor::prepareForSleep(bool sleeping) {
    m_asleep = sleeping;
    update();
}

bool SleepInhibitor::shouldHold(const QDateTime &now) const {
    return m_wanted && !m_asleep && m_due && !m_rang && m_trouble != Trouble::Absent &&
           now.msecsTo(*m_due) <= kWindowMs;
}

QString SleepInhibitor::why() const {
    return m_due ? tr("Alarme das %1").arg(m_due->time().toString(QStringLiteral("HH:mm:ss")))
                 : QString();
}

void SleepInhibitor::update() {
    const QDateTime now = m_clock->now();

    // The next look is when the window opens; until then nothing changes by
    // itself. The timer keeps to the wall clock, and fires early when the
    // clock is set, which brings a new look.
    m_timer.stop();
    m_armedDelay = -1;
    if (m_wanted && m_due && !m_rang) {
        const qint64 untilWindow = now.msecsTo(*m_due) - kWindowMs;
        if (untilWindow > 0) {
            m_armedDelay = untilWindow;
            m_timer.start(untilWindow);
        }
    }

    if (!shouldHold(now)) {
        release();
        return;
    }
    // Taken, or taken again for another alarm: the new one comes before the
    // old one goes, so nothing is let through in between.
    if ((!holding() || m_heldWhy != why()) && !m_inFlight)
        take();
}

void SleepInhibitor::take() {
    const QString reason = why();
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep:idle") << QStringLiteral("Morvane") << reason
         << QStringLiteral("block");
    const quint64 serial = ++m_callSerial;
    m_inFlight = true;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, CallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, serial, reason](QDBusPendingCallWatcher *w) { taken(w, serial, reason); });
}

void SleepInhibitor::taken(QDBusPendingCallWatcher *watcher, quint64 serial, const QString &why) {
    // The descriptor in an answer not kept is closed with the answer.
    watcher->deleteLater();
    if (serial != m_callSerial)
        return;
    m_inFlight = false;
    const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *watcher;
    if (reply.isError()) {
        const QDBusError error = reply.error();
        setTrouble(troubleOf(error), error.message().isEmpty() ? error.name() : error.message());
        return;
    }
    const QDBusUnixFileDescriptor fd = reply.value();
    if (!fd.isValid()) {
        // A bus that cannot pass descriptors: nothing would be held.
        setTrouble(Trouble::Refused, QStringLiteral("no file descriptor"));
        return;
    }
    setTrouble(Trouble::None);
    if (!shouldHold(m_clock->now()))
        return; // no longer wanted while the call was out
    const bool was = holding();
    m_held = fd;
    m_heldWhy = why;
    if (!was)
        emit holdingChanged();
    if (m_heldWhy != this->why())
        update(); // the next alarm changed while the call was out
}

void SleepInhibitor::release() {
    if (!holding())
        return;
    m_held = QDBusUnixFileDescriptor();
    m_heldWhy.clear();
    emit holdingChanged();
}

void SleepInhibitor::setTrouble(Trouble trouble, const QString &detail) {
    if (trouble == m_trouble && detail == m_troubleDetail)
        return;
    m_trouble = trouble;
    m_troubleDetail = detail;
    emit availabilityChanged();
}

SleepInhibitor::Trouble SleepInhibitor::troubleOf(const QDBusError &error) {
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::Disconnected:
    case QDBusError::NoServer:
        return Trouble::Absent;
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
        return Trouble::Silent;
    default:
        return error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner")
                   ? Trouble::Absent
                   : Trouble::Refused;
    }
}

QString SleepInhibitor::unavailableReason() const {
    switch (m_trouble) {
    case Trouble::None:
        break;
    case Trouble::Absent:
        return tr("O gestor de sessões do sistema (logind) não está presente.");
    case Trouble::Refused:
        return tr("O gestor de sessões do sistema recusou: %1").arg(m_troubleDetail);
    case Trouble::Silent:
        return tr("O gestor de sessões do sistema não respondeu.");
    }
    return {};
}
