/*
 * Runs one alarm check in three parts: the file test on the calling thread, the mixer's mute read
 * on a pool thread, and an asynchronous read of the notification server's Inhibited property. Each
 * check() takes a new serial, and the two slow parts report back on the object's thread. Answers
 * carrying an older serial are dropped; finish() builds the warnings and emits checked() when the
 * second answer arrives.
 */
#include "notify/RingCheck.h"

#include "audio/AudioInput.h"
#include "base/GeneralError.h"
#include "platform/SystemAudio.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QFileInfo>
#include <QThreadPool>

#include <mutex>

namespace {
constexpr int kCallTimeoutMs = 2000;

QString text(const char *source) {
    return QCoreApplication::translate("TfrmMorvane", source);
}
} // namespace

// Shared with pool tasks, so a task that outlives the checker can see, under the mutex, that it is
// gone before queuing a call on it.
struct RingCheck::Life {
    std::mutex mutex;
    bool alive = true;
};

RingCheck::RingCheck(const QDBusConnection &notificationBus, QObject *parent)
    : QObject(parent), m_bus(notificationBus), m_life(std::make_shared<Life>()) {}

// Setting alive under the lock means a task either queued its call before this point or sees false
// and queues nothing.
RingCheck::~RingCheck() {
    std::lock_guard lock(m_life->mutex);
    m_life->alive = false;
}

void RingCheck::check(const QString &path) {
    const quint64 serial = ++m_serial;
    m_local.clear();
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable() || !createAudioInput(path))
        m_local << text("O ficheiro do alarme não existe ou não é um som: tocará o som "
                        "predefinido.");
    m_muted = -1;
    m_paused = -1;
    // Two answers are awaited, the mute and the paused state; finish() acts only when this count
    // reaches zero.
    m_pending = 2;

    // The mixer may take up to its timeout when the sound server stalls.
    std::shared_ptr<Life> life = m_life;
    QThreadPool::globalInstance()->start([this, life, serial] {
        // The mute of the output the sound would go to; none to read means
        // no output to play on (no sound server, or no device behind it).
        int muted = 0;
        try {
            muted = masterMute() ? 1 : 0;
        } catch (const GeneralError &) {
            // -2 marks that no mute could be read, which is reported as no sound device.
            muted = -2;
        }
        std::lock_guard lock(life->mutex);
        if (life->alive)
            QMetaObject::invokeMethod(
                this,
                [this, serial, muted] {
                    // A newer check() has started, so this answer belongs to an older one.
                    if (serial != m_serial)
                        return;
                    m_muted = muted;
                    finish(serial);
                },
                Qt::QueuedConnection);
    });

    // Servers that can pause notifications tell it in a property.
    if (!m_bus.isConnected()) {
        // Without a bus there is nothing to ask: the desktop counts as not paused, and this
        // finish() is one of the two answers.
        m_paused = 0;
        finish(serial);
        return;
    }
    QDBusMessage get = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.freedesktop.Notifications") << QStringLiteral("Inhibited");
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(get, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, serial](QDBusPendingCallWatcher *w) {
                w->deleteLater();
                if (serial != m_serial)
                    return;
                const QDBusPendingReply<QDBusVariant> reply = *w;
                // A failed or timed-out call counts as not paused; kCallTimeoutMs bounds the wait
                // at two seconds.
                m_paused = reply.isValid() && reply.value().variant().toBool();
                finish(serial);
            });
}

void RingCheck::finish(quint64 serial) {
    // Both the serial and the countdown gate this: with pending 2, the first answer leaves 1 and
    // returns, and the second reaches 0 and builds the warnings.
    if (serial != m_serial || --m_pending > 0)
        return;
    m_warnings.clear();
    if (m_muted == 1)
        m_warnings << text("Não será ouvido: os altifalantes estão em silêncio.");
    else if (m_muted == -2)
        m_warnings << text("Não será ouvido: não há dispositivo de som.");
    // Warnings keep an order: mute or no device first, then the file's warning, then paused
    // notifications.
    m_warnings << m_local;
    if (m_paused == 1)
        m_warnings << text("As notificações estão em pausa no ambiente de trabalho.");
    emit checked();
}
