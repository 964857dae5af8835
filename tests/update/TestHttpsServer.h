// A small HTTPS server on 127.0.0.1 for the update tests: serves fixed
// bodies and misbehaves on request (endless body, stall, slow trickle, redirect).
#pragma once

#include <QHash>
#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTcpServer>

class QSslSocket;

struct TestRoute {
    enum Kind { Body, Endless, StallBeforeHeaders, StallMidBody, Redirect, Trickle };
    Kind kind = Body;
    int status = 200;
    QByteArray body;
    QByteArray location; // Redirect
    // Trickle: the head at once, then the body in this many pieces, one each
    // interval, so the transfer never stalls but takes pieces * intervalMs.
    int pieces = 0;
    int intervalMs = 0;
};

class TestHttpsServer : public QTcpServer {
    Q_OBJECT
public:
    // Makes a throw-away authority and a certificate for 127.0.0.1 with the
    // openssl tool in `folder`. False with a reason when that fails.
    bool setUpCertificates(const QString &folder, QString *error);
    // Trusts our authority and no other.
    QSslConfiguration clientConfiguration() const;
    QString baseUrl() const;

    QHash<QByteArray, TestRoute> routes;
    QList<QByteArray> requestHeads;

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void serve(QSslSocket *socket, const QByteArray &path);

    QSslConfiguration m_serverTls;
    QSslCertificate m_authority;
};
