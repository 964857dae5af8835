/*
 * Runs one guarded HTTPS GET. start() builds the request and wires the reply's signals. onMetaData
 * judges the status and declared length, onReadyRead streams the body in chunks to the sink or to
 * memory against the byte cap, and onFinished drains what is left and classifies the outcome.
 * Every path ends in finish(), through fail() for errors. The m_done flag makes that happen once,
 * so later signals and timers are ignored and finished() is emitted exactly once.
 */
#include "update/GuardedFetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {
// Each read takes at most this much, and the reply buffers four chunks, 256 KiB, ahead of us.
constexpr qint64 ChunkBytes = 64 * 1024;
constexpr int MaxRedirects = 5;
} // namespace

// The manager belongs to the parent given; the caller keeps it for the fetches built on it.
QNetworkAccessManager *makeUpdateNetworkAccess(const UpdateConfig &config, QObject *parent) {
    auto *nam = new QNetworkAccessManager(parent);
    if (config.proxy)
        nam->setProxy(*config.proxy);
    return nam;
}

GuardedFetch::GuardedFetch(QNetworkAccessManager *nam, const UpdateConfig &config, const QUrl &url,
                           Limits limits, QObject *parent)
    : QObject(parent), m_nam(nam), m_userAgent(config.userAgent), m_tls(config.tls), m_url(url),
      m_limits(limits) {
    // Both timers fire once. The idle one is restarted on each sign of progress, while the
    // deadline bounds the whole transfer.
    m_idle.setSingleShot(true);
    m_deadline.setSingleShot(true);
    connect(&m_idle, &QTimer::timeout, this, [this] { fail(UpdateError(UpdateFailure::Timeout)); });
    connect(&m_deadline, &QTimer::timeout, this,
            [this] { fail(UpdateError(UpdateFailure::Timeout)); });
}

// Disconnecting first keeps the signals that abort() raises from reaching this half-destroyed
// object.
GuardedFetch::~GuardedFetch() {
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void GuardedFetch::start() {
    if (m_url.scheme() != QLatin1String("https")) {
        // Reported from the event loop, like every other outcome.
        QMetaObject::invokeMethod(
            this, [this] { fail(UpdateError(UpdateFailure::InsecureUrl, m_url.toString())); },
            Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(m_url);
    request.setHeader(QNetworkRequest::UserAgentHeader, m_userAgent);
    // Asking for the bytes as stored keeps the network layer from inflating a
    // small compressed body past our cap, and keeps the hash over what we store.
    request.setRawHeader("Accept-Encoding", "identity");
    // With this policy each redirect waits until onRedirected calls redirectAllowed().
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(MaxRedirects);
    // Always fetched from the network and never cached, so each check sees the server's current
    // file.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    if (m_tls)
        request.setSslConfiguration(*m_tls);

    m_reply = m_nam->get(request);
    m_reply->setReadBufferSize(ChunkBytes * 4);
    connect(m_reply, &QNetworkReply::redirected, this, &GuardedFetch::onRedirected);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &GuardedFetch::onMetaData);
    connect(m_reply, &QNetworkReply::readyRead, this, &GuardedFetch::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &GuardedFetch::onFinished);
    // start() without an argument reuses the idle interval set just below, before any signal can
    // arrive.
    connect(m_reply, &QNetworkReply::encrypted, this, [this] { m_idle.start(); });
    m_idle.start(m_limits.idleTimeoutMs);
    m_deadline.start(m_limits.deadlineMs);
}

void GuardedFetch::cancel() {
    fail(UpdateError(UpdateFailure::Cancelled));
}

// A redirect to anything but https fails before it is allowed; an allowed one counts as progress
// for the idle timer.
void GuardedFetch::onRedirected(const QUrl &url) {
    if (url.scheme() != QLatin1String("https")) {
        fail(UpdateError(UpdateFailure::InsecureRedirect, url.toString()));
        return;
    }
    m_idle.start();
    m_reply->redirectAllowed();
}

void GuardedFetch::onMetaData() {
    m_idle.start();
    // A 3xx status is ignored here because the redirect's own headers arrive again for the next
    // hop.
    m_status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (m_status >= 300 && m_status < 400)
        return; // a redirect: onRedirected decides
    if (m_status != 200) {
        fail(UpdateError(UpdateFailure::HttpStatus, QString::number(m_status)));
        return;
    }
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // A declared length over the cap fails before any body is read. With a 1 MiB cap, a
    // Content-Length of 2 MiB gives TooLarge at once. Without the header, m_total stays -1 in
    // progress().
    if (length.isValid()) {
        m_total = length.toLongLong();
        if (m_total > m_limits.maxBytes)
            fail(UpdateError(UpdateFailure::TooLarge));
    }
}

void GuardedFetch::onReadyRead() {
    if (m_done || !m_reply)
        return;
    m_idle.start();
    if (m_status != 200) {
        m_reply->readAll(); // the body of a redirect
        return;
    }
    // The cap is checked before a chunk is handed on. With maxBytes 100000, the first 65536 bytes
    // pass, but the next chunk brings 131072 and fails, so it is never stored or given to the
    // sink.
    while (m_reply && m_reply->bytesAvailable() > 0) {
        const QByteArray chunk = m_reply->read(ChunkBytes);
        m_received += chunk.size();
        if (m_received > m_limits.maxBytes) {
            fail(UpdateError(UpdateFailure::TooLarge));
            return;
        }
        if (m_sink) {
            QString why;
            if (!m_sink(chunk, &why)) {
                fail(UpdateError(UpdateFailure::WriteFailed, why));
                return;
            }
        } else {
            m_body += chunk;
        }
    }
    emit progress(m_received, m_total);
}

void GuardedFetch::onFinished() {
    if (m_done)
        return;
    // Drains the bytes still buffered so the cap and the sink see the whole body; this may itself
    // fail.
    onReadyRead();
    if (m_done)
        return;
    switch (m_reply->error()) {
    case QNetworkReply::NoError:
        break;
    case QNetworkReply::InsecureRedirectError:
        fail(UpdateError(
            UpdateFailure::InsecureRedirect,
            m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl().toString()));
        return;
    default:
        // A recorded status that is neither a redirect nor 200 is the more useful report.
        // Otherwise, including when no status arrived, the network error's text and code are
        // given.
        if (m_status != 0 && m_status != 200 && (m_status < 300 || m_status >= 400))
            fail(UpdateError(UpdateFailure::HttpStatus, QString::number(m_status)));
        else
            fail(UpdateError(UpdateFailure::Network, m_reply->errorString(),
                             QString::number(int(m_reply->error()))));
        return;
    }
    // Read again at the end: a reply that never gave a status reads as 0 and fails as HttpStatus
    // "0".
    m_status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (m_status != 200) {
        fail(UpdateError(UpdateFailure::HttpStatus, QString::number(m_status)));
        return;
    }
    finish();
}

// The first failure wins; later ones, such as a timer firing after a cancel, are ignored.
void GuardedFetch::fail(UpdateError error) {
    if (m_done)
        return;
    m_error = std::move(error);
    finish();
}

void GuardedFetch::finish() {
    // Set first so that any fail() or signal handler reached from here returns at once.
    m_done = true;
    m_idle.stop();
    m_deadline.stop();
    if (m_reply) {
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        reply->disconnect(this);
        // The reply deletes itself once it finishes. The timer is owned by the reply, so if the
        // reply is gone first the abort never runs.
        connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
        // Aborting from inside one of the reply's own signals confuses the
        // network layer, so it is stopped from the event loop. A server that
        // answered with an error status is about to close anyway; aborting it
        // while the network layer reports that error races with it, so it
        // gets a moment first (its read buffer is small, so it cannot pour
        // much into us meanwhile).
        const int delayMs = m_error.kind == UpdateFailure::HttpStatus ? 2000 : 0;
        QTimer::singleShot(delayMs, reply, [reply] {
            if (reply->isRunning())
                reply->abort();
        });
        // An already finished reply will not emit finished again, so it is deleted here.
        if (reply->isFinished())
            reply->deleteLater();
    }
    emit finished();
}
