// Where the update check looks, what it trusts and how far it lets a server go.
// production() holds the values compiled into the program; tests build their own.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QNetworkProxy>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>
#include <QVersionNumber>

#include <functional>
#include <optional>

struct UpdateConfig {
    QUrl baseUrl;
    QString controlPath = QStringLiteral("/wuMorvane/Morvane.INF");
    QByteArray publicKey; // Ed25519, 32 bytes
    QString product = QStringLiteral("Morvane");
    QString channel = QStringLiteral("stable");
    QString platform; // "windows", "linux", "macos"
    QVersionNumber currentVersion;

    QString filesFolder; // WUPDATE.LOG and settings.ini live here
    // Installed by a package: the check tells of a newer version and names it,
    // but downloads and runs nothing; the package manager updates the program.
    bool installedCopy = false;
    QString tempLocation; // each download gets a fresh folder inside it

    qint64 maxControlBytes = 64 * 1024;
    qint64 maxSignatureBytes = 1024;
    qint64 maxDownloadBytes = qint64(1) << 30;
    int idleTimeoutMs = 30'000;         // no byte for this long: the server has stalled
    int checkDeadlineMs = 60'000;       // the whole check: control file and signature
    int downloadDeadlineMs = 3'600'000; // the whole download

    QByteArray userAgent = "TWebUpdate";
    std::optional<QSslConfiguration> tls; // default: the system's trusted authorities
    std::optional<QNetworkProxy> proxy;
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };

    QUrl controlUrl() const;
    QUrl signatureUrl() const; // the control file's address + ".sig"
    QString logPath() const;
    QString settingsPath() const;

    static UpdateConfig production();
};

// Our own version with the build number as fourth part (1.0.0.1).
QVersionNumber programVersion();
// The maker's release key; the private half never leaves the release machine.
QByteArray releasePublicKey();
QString currentPlatform();
