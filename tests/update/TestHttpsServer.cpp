/*
 * Serves HTTPS from a QTcpServer by wrapping each accepted descriptor in a QSslSocket that uses
 * the configuration setUpCertificates built. Each socket gathers its request in dynamic properties
 * until the blank line that ends the head. The head is then recorded in requestHeads, and the path
 * from the request line picks an entry in routes. serve answers according to the route's kind: it
 * closes the connection after fixed bodies and redirects, and leaves stalled or endless
 * connections open. setUpCertificates has to succeed before connections arrive, and clients verify
 * the server with clientConfiguration's authority.
 */
#include "TestHttpsServer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSslKey>
#include <QSslSocket>
#include <QTimer>

namespace {

// Runs openssl in folder and waits up to 60 s. A crash, a timeout or a nonzero exit fills *error
// with the arguments, the process error and openssl's stderr, so error must not be null.
bool openssl(const QStringList &args, const QString &folder, QString *error) {
    QProcess p;
    p.setWorkingDirectory(folder);
    p.start(QStringLiteral("openssl"), args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = QStringLiteral("openssl %1 failed: %2%3")
                     .arg(args.join(u' '), p.errorString(),
                          QString::fromLocal8Bit(p.readAllStandardError()));
        return false;
    }
    return true;
}

QByteArray readAll(const QString &path) {
    QFile f(path);
    // An unreadable file gives empty bytes, which then load as a null certificate or key and are
    // reported together afterwards.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray head(int status, const QByteArray &extra) {
    // The reason phrase depends only on the status: 200 gives OK, 302 gives Found, and any other
    // status is sent with "Not Found".
    const QByteArray reason = status == 200 ? "OK" : status == 302 ? "Found" : "Not Found";
    // Every answer carries Connection: close, which matches serve answering only the first request
    // on a socket.
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n" + extra +
           "Connection: close\r\n\r\n";
}

} // namespace

bool TestHttpsServer::setUpCertificates(const QString &folder, QString *error) {
    QFile ext(QDir(folder).filePath(QStringLiteral("server.ext")));
    // When the extension file cannot be written, the function returns false without filling
    // *error.
    if (!ext.open(QIODevice::WriteOnly))
        return false;
    ext.write("basicConstraints=CA:FALSE\nsubjectAltName=IP:127.0.0.1\n"
              "keyUsage=digitalSignature\nextendedKeyUsage=serverAuth\n");
    ext.close();
    const QStringList ec = {
        QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
        QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    // The steps run in order: a self-signed authority, then a server key and signing request, then
    // the authority signs that request with the extensions. Each step needs the files the one
    // before wrote, and the first failure stops the rest. -nodes leaves the keys unencrypted, so
    // QSslKey loads them without a pass phrase.
    if (!openssl(QStringList{"req", "-x509"} + ec +
                     QStringList{"-keyout", "ca.key", "-out", "ca.pem", "-days", "2", "-subj",
                                 "/CN=Morvane update test authority"},
                 folder, error) ||
        !openssl(QStringList{"req"} + ec +
                     QStringList{"-keyout", "server.key", "-out", "server.csr", "-subj",
                                 "/CN=127.0.0.1"},
                 folder, error) ||
        !openssl({"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                  "-CAcreateserial", "-out", "server.pem", "-days", "2", "-extfile", "server.ext"},
                 folder, error))
        return false;

    const QDir dir(folder);
    m_authority = QSslCertificate(readAll(dir.filePath(QStringLiteral("ca.pem"))));
    const QSslCertificate server(readAll(dir.filePath(QStringLiteral("server.pem"))));
    const QSslKey key(readAll(dir.filePath(QStringLiteral("server.key"))), QSsl::Ec);
    if (m_authority.isNull() || server.isNull() || key.isNull()) {
        *error = QStringLiteral("the certificates made by openssl do not load");
        return false;
    }
    m_serverTls = QSslConfiguration::defaultConfiguration();
    m_serverTls.setLocalCertificate(server);
    m_serverTls.setPrivateKey(key);
    // The server asks no certificate from its clients.
    m_serverTls.setPeerVerifyMode(QSslSocket::VerifyNone);
    return true;
}

QSslConfiguration TestHttpsServer::clientConfiguration() const {
    QSslConfiguration c = QSslConfiguration::defaultConfiguration();
    // Replacing the CA list rather than adding to it makes a client with this configuration verify
    // against the test authority alone.
    c.setCaCertificates({m_authority});
    return c;
}

QString TestHttpsServer::baseUrl() const {
    return QStringLiteral("https://127.0.0.1:%1").arg(serverPort());
}

void TestHttpsServer::incomingConnection(qintptr descriptor) {
    // The socket is parented to the server and deletes itself once it disconnects.
    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    socket->setSslConfiguration(m_serverTls);
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QSslSocket::readyRead, socket, [this, socket] {
        // Bytes can arrive over several readyRead signals, so they pile up in the "request"
        // property until the head's blank line shows. After "served" is set, later bytes still
        // pile up but get no second answer.
        QByteArray request = socket->property("request").toByteArray() + socket->readAll();
        socket->setProperty("request", request);
        if (socket->property("served").toBool() || !request.contains("\r\n\r\n"))
            return;
        socket->setProperty("served", true);
        requestHeads << request.left(request.indexOf("\r\n\r\n"));
        // The path is the request line's second word, so "GET /latest HTTP/1.1" gives "/latest". A
        // line with fewer words gives empty bytes, which are looked up like any other path.
        const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
        serve(socket, words.value(1));
    });
    // This starts the TLS handshake, and readyRead then brings only decrypted data.
    socket->startServerEncryption();
}

void TestHttpsServer::serve(QSslSocket *socket, const QByteArray &path) {
    auto close = [socket] {
        // Closing once the bytes are out; disconnectFromHost waits for them.
        socket->disconnectFromHost();
    };
    // Paths are matched exactly against the keys of routes, with any query string included.
    if (!routes.contains(path)) {
        socket->write(head(404, "Content-Length: 0\r\n"));
        close();
        return;
    }
    const TestRoute &route = routes[path];
    switch (route.kind) {
    case TestRoute::Body:
        socket->write(head(route.status,
                           "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n") +
                      route.body);
        close();
        break;
    case TestRoute::Redirect:
        socket->write(head(302, "Location: " + route.location + "\r\nContent-Length: 0\r\n"));
        close();
        break;
    // Nothing is written and the socket stays open, which leaves a client waiting for headers that
    // never come.
    case TestRoute::StallBeforeHeaders:
        break;
    case TestRoute::StallMidBody:
        // The full length is announced but only the first half is sent: a 1000-byte body sends 500
        // bytes, then nothing more.
        socket->write(
            head(200, "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n") +
            route.body.left(route.body.size() / 2));
        break;
    case TestRoute::Trickle: {
        socket->write(
            head(200, "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n"));
        const QByteArray body = route.body;
        // The piece size rounds up, so a 10-byte body in 3 pieces goes as 4, 4 and 2 bytes over
        // three ticks; pieces of 0 or less count as 1.
        const int pieces = qMax(1, route.pieces);
        const qsizetype piece = (body.size() + pieces - 1) / pieces;
        // The timer is a child of the socket, so it goes when the socket does. The lambda keeps
        // its own copy of the body and a running offset.
        auto *pump = new QTimer(socket);
        connect(pump, &QTimer::timeout, socket,
                [socket, pump, body, piece, close, sent = qsizetype(0)]() mutable {
                    socket->write(body.mid(sent, piece));
                    sent += piece;
                    if (sent >= body.size()) {
                        pump->stop();
                        close();
                    }
                });
        pump->start(route.intervalMs);
        break;
    }
    case TestRoute::Endless: {
        // No length: the body ends when the connection does, which is never.
        socket->write(head(200, {}));
        auto *pump = new QTimer(socket);
        connect(pump, &QTimer::timeout, socket, [socket] {
            // Every millisecond this adds 64 KiB whenever less than 256 KiB is still waiting to be
            // written, which keeps the buffered bytes bounded while the stream runs as fast as the
            // client reads.
            if (socket->encryptedBytesToWrite() + socket->bytesToWrite() < 256 * 1024)
                socket->write(QByteArray(64 * 1024, 'x'));
        });
        pump->start(1);
        break;
    }
    }
}
