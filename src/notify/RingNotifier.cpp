#include "notify/RingNotifier.h"

#include "audio/SimpleSound.h"
#include "base/GeneralError.h"
#include "platform/SystemAudio.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QFileInfo>
#include <QImage>
#include <QThreadPool>

#include <mutex>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kStop = QStringLiteral("stop");
const QString kUnmute = QStringLiteral("unmute");
const QString kSnooze = QStringLiteral("snooze");
// NotificationClosed's reason when the user dismissed the notification.
constexpr uint kDismissedByUser = 2;

// The program's icon as the image-data hint (iiibiiay): raw RGBA rows.
QVariant iconHint() {
    static const QImage image =
        QImage(QStringLiteral(":/icons/morvane-48.png")).convertToFormat(QImage::Format_RGBA8888);
    QDBusArgument arg;
    arg.beginStructure();
    arg << image.width() << image.height() << int(image.bytesPerLine()) << true << 8 << 4
        << QByteArray(reinterpret_cast<const char *>(image.constBits()), int(image.sizeInBytes()));
    arg.endStructure();
    return QVariant::fromValue(arg);
}

QString timeText(const QTime &time) {
    return time.toString(QStringLiteral("HH:mm:ss"));
}

} // namespace

struct RingNotifier::Life {
    std::mutex mutex;
    bool alive = true;
};

RingNotifier::RingNotifier(const QDBusConnection &bus, QObject *parent)
    : QObject(parent), m_bus(bus), m_life(std::make_shared<Life>()) {
    // Followed with or without a notification service: the ring can be
    // snoozed after its sound ended either way.
    connect(&SimpleSound::instance(), &SimpleSound::finished, this, &RingNotifier::ringEnded);
    if (!m_bus.isConnected())
        return;
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                  SLOT(actionInvoked(uint, QString)));
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                  SLOT(notificationClosed(uint, uint)));
    m_patience.setSingleShot(true);
    m_patience.setInterval(CallTimeoutMs);
    connect(&m_patience, &QTimer::timeout, this, &RingNotifier::ringCallOverdue);

    // A server that starts (or is replaced) after the program may read
    // bodies differently: asked again whenever the name gets a new owner.
    auto *servers =
        new QDBusServiceWatcher(kService, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(servers, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &newOwner) {
                m_markup = false;
                if (!newOwner.isEmpty())
                    askCapabilities();
            });
    askCapabilities();
}

void RingNotifier::askCapabilities() {
    // Whether bodies are read as markup, so that a file name is shown as it is.
    const QDBusMessage ask = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                            QStringLiteral("GetCapabilities"));
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(ask, CallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        const QDBusPendingReply<QStringList> reply = *w;
        if (reply.isValid())
            m_markup = reply.value().contains(QStringLiteral("body-markup"));
        w->deleteLater();
    });
}

RingNotifier::~RingNotifier() {
    {
        std::lock_guard lock(m_life->mutex);
        m_life->alive = false;
    }
    // A Stop action is of no use once the program has gone.
    if (m_ringId != 0)
        closeNotification(m_ringId);
}

void RingNotifier::alarmRang(const QList<AlarmTime> &alarms) {
    if (alarms.isEmpty())
        return;
    ++m_ringSerial;
    m_ringAlarm = alarms.last();
    m_ringOthers = alarms.mid(0, alarms.size() - 1);
    m_ringMuted = false;
    setRingState(RingState::Ringing);
    readMute(m_ringSerial);
}

void RingNotifier::readMute(quint64 serial) {
    if (!m_bus.isConnected())
        return;
    // libpulse may take up to its timeout when the server stalls: not on the
    // thread that draws the clock.
    std::shared_ptr<Life> life = m_life;
    QThreadPool::globalInstance()->start([this, life, serial] {
        bool muted = false;
        try {
            muted = masterMute();
        } catch (const GeneralError &) {
            // Unknown: told as not muted.
        }
        std::lock_guard lock(life->mutex);
        if (life->alive)
            QMetaObject::invokeMethod(
                this, [this, serial, muted] { muteRead(serial, muted); }, Qt::QueuedConnection);
    });
}

void RingNotifier::muteRead(quint64 serial, bool muted) {
    if (serial != m_ringSerial || m_ringState != RingState::Ringing)
        return; // a newer ring, or the sound is over
    m_ringMuted = muted;
    showRing();
}

QString RingNotifier::plain(const QString &text) const {
    return m_markup ? text.toHtmlEscaped() : text;
}

RingNotifier::Note RingNotifier::ringNote() const {
    Note note;
    // A labelled alarm has its label as the title, its time and file below.
    const QString title = tr("Alarme das %1").arg(timeText(m_ringAlarm.time));
    if (m_ringAlarm.label.isEmpty()) {
        note.summary = title;
        note.body = plain(QFileInfo(m_ringAlarm.path).fileName());
    } else {
        note.summary = m_ringAlarm.label;
        note.body = plain(title + QStringLiteral(" — ") + QFileInfo(m_ringAlarm.path).fileName());
    }
    if (!m_ringOthers.isEmpty())
        note.body += QLatin1Char('\n') +
                     plain(tr("Também: %1").arg(alarmList(m_ringOthers, m_ringOthers.size())));
    note.actions = QStringList{kStop, tr("Parar"), kSnooze, tr("Adiar")};
    note.urgency = 2; // stays until the user acts
    if (m_ringMuted) {
        note.body += QLatin1Char('\n') + plain(tr("Os altifalantes estão em silêncio."));
        note.actions << kUnmute << tr("Ligar o som");
    }
    return note;
}

RingNotifier::Note RingNotifier::rangNote() const {
    Note note;
    const QString rang =
        tr("Tocou às %1 — %2")
            .arg(timeText(m_ringAlarm.time), QFileInfo(m_ringAlarm.path).fileName());
    QStringList body;
    if (m_ringAlarm.label.isEmpty()) {
        note.summary = rang;
    } else {
        note.summary = m_ringAlarm.label;
        body << plain(rang);
    }
    if (!m_ringOthers.isEmpty())
        body << plain(tr("Também: %1").arg(alarmList(m_ringOthers, m_ringOthers.size())));
    note.body = body.join(QLatin1Char('\n'));
    note.actions = QStringList{kSnooze, tr("Adiar")};
    return note;
}

void RingNotifier::setRingState(RingState state) {
    const bool was = snoozable();
    m_ringState = state;
    if (snoozable() != was)
        emit snoozableChanged(snoozable());
}

void RingNotifier::ringEnded() {
    // Its sound ended by itself: the notification stays, saying the alarm
    // rang, so that it is not missed and can still be snoozed.
    if (m_ringState != RingState::Ringing)
        return;
    setRingState(RingState::Rang);
    if (m_bus.isConnected())
        showRing();
}

void RingNotifier::ringHandled() {
    withdrawRing();
}

void RingNotifier::showRing() {
    if (m_ringInFlight) {
        // The id to replace is not known yet: sent when it is.
        m_ringNext = m_ringState == RingState::Rang ? rangNote() : ringNote();
        return;
    }
    sendRing(m_ringState == RingState::Rang ? rangNote() : ringNote());
}

void RingNotifier::sendRing(const Note &note) {
    m_ringInFlight = true;
    m_patience.start();
    const quint64 serial = ++m_ringCallSerial;
    notify(note, m_ringId, [this, serial](QDBusPendingCallWatcher *w) { ringSent(w, serial); });
}

void RingNotifier::ringCallOverdue() {
    // The server is slow: the ring's later changes are not held up for it.
    // Its answer is still taken when it comes (ringSent).
    m_ringInFlight = false;
    if (m_ringState != RingState::None && m_ringNext) {
        const Note next = *m_ringNext;
        m_ringNext.reset();
        sendRing(next);
    }
}

void RingNotifier::ringSent(QDBusPendingCallWatcher *watcher, quint64 serial) {
    watcher->deleteLater();
    const QDBusPendingReply<uint> reply = *watcher;
    const uint id = reply.isValid() ? reply.value() : 0;
    if (serial != m_ringCallSerial) {
        // A call overtaken by a newer one: what it showed is closed, unless
        // the newer one replaced that very notification.
        if (id != 0 && id != m_ringId)
            closeNotification(id);
        return;
    }
    m_patience.stop();
    m_ringInFlight = false;
    m_ringId = id;
    if (m_ringState == RingState::None) {
        withdrawRing(); // dealt with meanwhile
    } else if (m_ringNext) {
        const Note next = *m_ringNext;
        m_ringNext.reset();
        sendRing(next);
    }
}

void RingNotifier::withdrawRing() {
    setRingState(RingState::None);
    m_ringNext.reset();
    if (m_ringInFlight || m_ringId == 0)
        return; // closed when the answer comes, or nothing to close
    closeNotification(m_ringId);
    m_ringId = 0;
}

void RingNotifier::actionInvoked(uint id, const QString &key) {
    if (id == 0 || id != m_ringId)
        return;
    if (key == kStop) {
        SimpleSound::instance().stop();
        withdrawRing();
    } else if (key == kSnooze) {
        emit snoozeRequested();
    } else if (key == kUnmute) {
        emit unmuteRequested();
        readMute(m_ringSerial);
    }
}

void RingNotifier::notificationClosed(uint id, uint reason) {
    if (id == 0 || id != m_ringId)
        return;
    m_ringId = 0;
    // Dismissed by the user: the ring is dealt with, its sound stops. One
    // that merely expired goes on ringing, and a later change of it shows a
    // new notification.
    if (reason == kDismissedByUser) {
        if (m_ringState == RingState::Ringing)
            SimpleSound::instance().stop();
        setRingState(RingState::None);
        m_ringNext.reset();
    }
}

void RingNotifier::alarmsMissed(const QList<AlarmTime> &first, qint64 total, MissedReason reason) {
    if (first.isEmpty() || !m_bus.isConnected())
        return;
    Note note;
    note.summary = tr("Alarmes perdidos");
    QString text;
    switch (reason) {
    case MissedReason::Asleep:
        text = tr("Perdidos enquanto o computador dormia: %1");
        break;
    case MissedReason::HeldUp:
        text = tr("Perdidos enquanto o programa esteve parado: %1");
        break;
    case MissedReason::ClockMoved:
        text = tr("Perdidos porque o relógio foi adiantado: %1");
        break;
    case MissedReason::NotRunning:
        text = tr("Perdidos enquanto o programa não estava aberto: %1");
        break;
    }
    note.body = plain(text.arg(alarmList(first, total)));
    notify(note, 0, nullptr);
}

QString RingNotifier::alarmList(const QList<AlarmTime> &alarms, qint64 total) const {
    QStringList items;
    for (const AlarmTime &alarm : alarms.mid(0, AlarmWatch::MissedListed))
        items << timeText(alarm.time) + QLatin1Char(' ') +
                     (alarm.label.isEmpty() ? QFileInfo(alarm.path).fileName()
                                            : QStringLiteral("%1 (%2)").arg(
                                                  alarm.label, QFileInfo(alarm.path).fileName()));
    if (total > items.size())
        items << tr("e mais %1").arg(total - items.size());
    return items.join(QStringLiteral(", "));
}

void RingNotifier::notify(const Note &note, uint replacesId,
                          const std::function<void(QDBusPendingCallWatcher *)> &answered) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("image-data"), iconHint());
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(note.urgency));
    // Shown until withdrawn or dismissed: timeout 0.
    call << QStringLiteral("Morvane") << replacesId << QString() << note.summary << note.body
         << note.actions << hints << 0;
    // The answer is waited for well past CallTimeoutMs: a late id is still
    // one to close, and one whose Stop must work.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, LateAnswerMs), this);
    if (answered)
        connect(watcher, &QDBusPendingCallWatcher::finished, this, answered);
    else
        connect(watcher, &QDBusPendingCallWatcher::finished, watcher, &QObject::deleteLater);
}

void RingNotifier::closeNotification(uint id) {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                       QStringLiteral("CloseNotification"));
    call << id;
    m_bus.asyncCall(call, CallTimeoutMs);
}
