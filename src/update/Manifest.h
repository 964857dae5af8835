// The update control file: a small INI text, signed with Ed25519, that says
// which version is the newest and where its installer lies. Everything here is
// pure (no network, no files) so that every check can be tested and fuzzed.
#pragma once

#include "update/UpdateError.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVersionNumber>

// A strictly read INI text: UTF-8, sections in brackets, key=value lines,
// ";" or "#" comments. Section and key names are kept in lower case; a repeated
// section or key is an error, since two readers could pick different ones.
struct IniDocument {
    struct Section {
        QString name;
        QList<QPair<QString, QString>> entries;
    };
    QList<Section> sections;

    const Section *section(const QString &name) const;
    QString value(const QString &section, const QString &key) const;
};

// False with a reason ("line 3: ...") when the text is not such an INI text.
bool parseIni(const QByteArray &bytes, IniDocument *doc, QString *error);

struct ManifestDownload {
    QUrl url;
    qint64 size = 0;
    QByteArray sha256; // 32 raw bytes
    QString fileName;  // a safe name for the downloaded file, taken from the URL
};

struct Manifest {
    int format = 0;
    QString product;
    QString channel;
    quint64 serial = 0;
    QDateTime expires;
    QVersionNumber version;
    QString notes;
    ManifestDownload download; // the one for our platform
};

// What this program accepts; every value comes from the caller so that tests
// can move the clock, the version and the caps.
struct ManifestPolicy {
    QString product;
    QString channel;
    QString platform; // names the download section: "download.<platform>"
    quint64 highestSerial = 0;
    QDateTime now;
    QVersionNumber currentVersion;
    qint64 maxDownloadBytes = 0;
};

enum class ManifestVerdictKind { Newer, UpToDate, Rejected };

struct ManifestVerdict {
    ManifestVerdictKind kind = ManifestVerdictKind::Rejected;
    Manifest manifest;
    UpdateError error;
    // Signature, format, serial and expiry all passed: the serial may be remembered.
    bool trusted = false;
    // One line per check, in the order the checks ran, for WUPDATE.LOG.
    QStringList log;
};

constexpr int ManifestFormat = 1;
constexpr qint64 ManifestMaxBytes = 64 * 1024;

// The whole verification, in order: signature over the exact bytes (before
// anything is parsed), syntax, format/product/channel, serial, expiry,
// version, size, URL.
ManifestVerdict verifyManifest(const QByteArray &bytes, const QByteArray &signatureFile,
                               const QByteArray &publicKey, const ManifestPolicy &policy);
// The same checks after the signature; only for callers that verified it already
// (and the fuzzer, which cannot forge one).
ManifestVerdict checkManifest(const QByteArray &bytes, const ManifestPolicy &policy);

// Version texts are one to four dot-separated numbers ("1.2", "1.2.10.7").
bool parseVersion(const QString &text, QVersionNumber *version);
// Compared as numbers, missing parts counting as zero: 1.10 > 1.9, 1.0 == 1.0.0.
bool isNewerVersion(const QVersionNumber &candidate, const QVersionNumber &current);

// Notes are one INI value with "\n" for a line break and "\\" for a backslash.
QString unescapeNotes(const QString &value);
