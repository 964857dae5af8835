// morvane-sign-manifest: the maker's tool to make the release key and to sign
// the update control file (Morvane.INF) before it is put on the web server.
// The private key stays in a file on the release machine; it never goes into
// the source tree.

#include "update/Ed25519.h"
#include "update/Manifest.h"

#include <QDateTime>
#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace {

QTextStream out(stdout);
QTextStream err(stderr);

int usage() {
    err << "usage:\n"
           "  morvane-sign-manifest keygen SECRET_FILE\n"
           "      make a release key pair: the private key goes to SECRET_FILE (which must\n"
           "      not exist; readable by you only), the public key is printed\n"
           "  morvane-sign-manifest public-key SECRET_FILE\n"
           "  morvane-sign-manifest sign SECRET_FILE CONTROL_FILE [SIGNATURE_FILE]\n"
           "      check CONTROL_FILE and write the signature of its exact bytes to\n"
           "      SIGNATURE_FILE (default CONTROL_FILE.sig)\n"
           "  morvane-sign-manifest verify PUBLIC_KEY CONTROL_FILE [SIGNATURE_FILE]\n"
           "SECRET_FILE may be \"-\" for standard input.\n";
    return 2;
}

bool readFile(const QString &path, QByteArray *data) {
    QFile f;
    const bool ok = path == QLatin1String("-") ? f.open(stdin, QIODevice::ReadOnly)
                                               : (f.setFileName(path), f.open(QIODevice::ReadOnly));
    if (!ok) {
        err << path << ": " << f.errorString() << "\n";
        return false;
    }
    *data = f.readAll();
    return true;
}

bool readSeed(const QString &path, QByteArray *seed) {
    QByteArray text;
    if (!readFile(path, &text))
        return false;
    const auto decoded =
        QByteArray::fromBase64Encoding(text.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != ed25519::SeedBytes) {
        err << path << ": not a private key (base64 of 32 bytes)\n";
        return false;
    }
    *seed = decoded.decoded;
    return true;
}

int keygen(const QString &path) {
    const ed25519::KeyPair pair = ed25519::generate();
    // Private from the moment the file exists: created with the owner's bits
    // only, never created open and narrowed later (another user could open it
    // in between). An existing file, or a link, is refused: the old key may be
    // the only copy, and a link could lead anywhere.
    constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly)) {
        err << path << ": " << f.errorString() << "\n";
        return 1;
    }
    // The umask can only have taken bits away, the owner's own among them.
    if ((f.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser)) != ownerOnly)
        f.setPermissions(ownerOnly);
    if (f.write(pair.seed.toBase64() + '\n') < 0 || !f.flush()) {
        err << path << ": " << f.errorString() << "\n";
        f.remove();
        return 1;
    }
    out << pair.publicKey.toBase64() << "\n";
    return 0;
}

int publicKey(const QString &path) {
    QByteArray seed;
    if (!readSeed(path, &seed))
        return 1;
    out << ed25519::fromSeed(seed).publicKey.toBase64() << "\n";
    return 0;
}

// Refuses a control file that the program would reject whatever its version:
// better to learn it here than from users' logs.
bool checkControlFile(const QByteArray &bytes) {
    IniDocument doc;
    QString why;
    if (!parseIni(bytes, &doc, &why)) {
        err << "control file: " << why << "\n";
        return false;
    }
    ManifestPolicy policy;
    policy.product = QStringLiteral("Morvane");
    policy.channel = doc.value(QStringLiteral("release"), QStringLiteral("channel"));
    policy.now = QDateTime::currentDateTimeUtc();
    policy.currentVersion = QVersionNumber(0);
    policy.maxDownloadBytes = qint64(1) << 40;
    int downloads = 0;
    for (const IniDocument::Section &s : doc.sections) {
        if (!s.name.startsWith(QLatin1String("download.")))
            continue;
        ++downloads;
        policy.platform = s.name.mid(9);
        const ManifestVerdict v = checkManifest(bytes, policy);
        if (v.kind != ManifestVerdictKind::Newer) {
            err << "control file [" << s.name << "]: " << v.error.logMessage() << "\n";
            return false;
        }
        out << s.name << ": version " << v.manifest.version.toString() << ", serial "
            << v.manifest.serial << ", expires " << v.manifest.expires.toString(Qt::ISODate) << ", "
            << v.manifest.download.size << " bytes, " << v.manifest.download.url.toString() << "\n";
    }
    if (downloads == 0) {
        err << "control file: no [Download.<platform>] section\n";
        return false;
    }
    return true;
}

int sign(const QString &secretPath, const QString &controlPath, QString sigPath) {
    QByteArray seed, bytes;
    if (!readSeed(secretPath, &seed) || !readFile(controlPath, &bytes))
        return 1;
    if (!checkControlFile(bytes))
        return 1;
    const QByteArray signature = ed25519::sign(bytes, seed);
    if (sigPath.isEmpty())
        sigPath = controlPath + QStringLiteral(".sig");
    QFile f(sigPath);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(ed25519::encodeSignatureFile(signature)) < 0 || !f.flush()) {
        err << sigPath << ": " << f.errorString() << "\n";
        return 1;
    }
    out << "signature written to " << sigPath << "\n";
    return 0;
}

int verify(const QString &publicKeyText, const QString &controlPath, QString sigPath) {
    const QByteArray key = QByteArray::fromBase64(publicKeyText.toLatin1());
    QByteArray bytes, sig;
    if (sigPath.isEmpty())
        sigPath = controlPath + QStringLiteral(".sig");
    if (!readFile(controlPath, &bytes) || !readFile(sigPath, &sig))
        return 1;
    if (!ed25519::verify(bytes, ed25519::decodeSignatureFile(sig), key)) {
        err << "signature: invalid\n";
        return 1;
    }
    out << "signature: ok\n";
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.isEmpty())
        return usage();
    const QString command = args.takeFirst();
    if (command == QLatin1String("keygen") && args.size() == 1)
        return keygen(args[0]);
    if (command == QLatin1String("public-key") && args.size() == 1)
        return publicKey(args[0]);
    if (command == QLatin1String("sign") && (args.size() == 2 || args.size() == 3))
        return sign(args[0], args[1], args.value(2));
    if (command == QLatin1String("verify") && (args.size() == 2 || args.size() == 3))
        return verify(args[0], args[1], args.value(2));
    return usage();
}
