// One HTTPS GET that a hostile or broken server cannot abuse: HTTPS only, also
// after redirects; a cap on bytes; a timeout when the server stops sending and
// an overall deadline; no transparent decompression; every failure named.
#pragma once

#include "update/UpdateConfig.h"
#include "update/UpdateError.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// A network access manager set up as the configuration asks (proxy).
QNetworkAccessManager *makeUpdateNetworkAccess(const UpdateConfig &config, QObject *parent);

class GuardedFetch : public QObject {
    Q_OBJECT
public:
    struct Limits {
        qint64 maxBytes = 0;
        int idleTimeoutMs = 0;
        int deadlineMs = 0;
    };
    // Receives the body as it arrives; returning false stops the transfer
    // with WriteFailed and the text put in *error.
    using Sink = std::function<bool(QByteArrayView chunk, QString *error)>;

    GuardedFetch(QNetworkAccessManager *nam, const UpdateConfig &config, const QUrl &url,
                 Limits limits, QObject *parent = nullptr);
    ~GuardedFetch() override;

    // Without a sink the body is kept in memory (body()).
    void setSink(Sink sink) { m_sink = std::move(sink); }
    void start();
    // Stops with Cancelled; finished() is still emitted.
    void cancel();

    bool isDone() const { return m_done; }
    const UpdateError &error() const { return m_error; }
    const QByteArray &body() const { return m_body; }
    qint64 received() const { return m_received; }

signals:
    void progress(qint64 received, qint64 total);
    void finished();

private:
    void onRedirected(const QUrl &url);
    void onMetaData();
    void onReadyRead();
    void onFinished();
    void fail(UpdateError error);
    void finish();

    QNetworkAccessManager *m_nam;
    QByteArray m_userAgent;
    std::optional<QSslConfiguration> m_tls;
    QUrl m_url;
    Limits m_limits;
    Sink m_sink;
    QPointer<QNetworkReply> m_reply;
    QTimer m_idle;
    QTimer m_deadline;
    QByteArray m_body;
    qint64 m_received = 0;
    qint64 m_total = -1;
    int m_status = 0;
    bool m_done = false;
    UpdateError m_error;
};
