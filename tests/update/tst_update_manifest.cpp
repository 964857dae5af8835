// Verification of the update control file, one row per attack; version
// comparison; the serial remembered in settings.ini; the signing tool.

#include "update/Ed25519.h"
#include "update/Manifest.h"
#include "update/SerialStore.h"
#include "update/UpdateLog.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A fixed clock for the policy, so the expiry rows do not depend on the real time.
const QDateTime Now = QDateTime::fromString(QStringLiteral("2025-06-01T12:00:00Z"), Qt::ISODate);
// 64 hex characters, the length of a SHA-256 digest; acceptedManifestFields compares the decoded
// bytes.
const QByteArray PayloadSha("0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef");

// A control file as the maker writes it; `changes` replaces or drops lines
// by their key ("key=" alone drops the line).
QByteArray controlFile(const QList<QByteArray> &changes = {}) {
    // The lines are joined with CRLF. Two download sections, linux and windows, let the tests
    // choose by platform.
    QList<QByteArray> lines = {"; Morvane update control file",
                               "[Release]",
                               "format=1",
                               "product=Morvane",
                               "channel=stable",
                               "serial=10",
                               "expires=2025-07-01T00:00:00Z",
                               "version=1.2.0",
                               "notes=Alarms snooze.\\nFaster start.",
                               "",
                               "[Download.linux]",
                               "url=https://morvane.app/files/morvane-1.2.0.tar.gz",
                               "size=1000",
                               "sha256=" + PayloadSha,
                               "[Download.windows]",
                               "url=https://morvane.app/files/morvane-1.2.0-setup.exe",
                               "size=2000",
                               "sha256=" + PayloadSha};
    // The key is the change up to and including its first '='. Only the first line starting with
    // it is replaced, or removed when the change is the key alone. "serial=8" replaces
    // "serial=10", and "url=" affects only the linux URL because that section comes first.
    for (const QByteArray &change : changes) {
        const QByteArray key = change.left(change.indexOf('=') + 1);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines[i].startsWith(key)) {
                if (change == key)
                    lines.removeAt(i);
                else
                    lines[i] = change;
                break;
            }
        }
    }
    return lines.join("\r\n") + "\r\n";
}

// The stored highest serial is 9, so serial 10 and an equal 9 pass while 8 does not. The current
// version is 1.0.0.1. The limit of 5000 bytes admits size 1000 and refuses 5001.
ManifestPolicy policy() {
    ManifestPolicy p;
    p.product = QStringLiteral("Morvane");
    p.channel = QStringLiteral("stable");
    p.platform = QStringLiteral("linux");
    p.highestSerial = 9;
    p.now = Now;
    p.currentVersion = QVersionNumber({1, 0, 0, 1});
    p.maxDownloadBytes = 5000;
    return p;
}

// How verification builds the signature file for a row.
enum SignatureMode { Good, WrongKey, Missing, NotBase64, ShortSignature };

} // namespace

class TestUpdateManifest : public QObject {
    Q_OBJECT

    ed25519::KeyPair m_keys = ed25519::generate();
    // A second key pair, used to sign with a key the verifier does not hold.
    ed25519::KeyPair m_otherKeys = ed25519::generate();

private slots:
    void verification_data();
    void verification();
    void acceptedManifestFields();
    void versionComparison_data();
    void versionComparison();
    void versionTexts_data();
    void versionTexts();
    void serialStore_data();
    void serialStore();
    void serialStoreNeverCreatesSettings();
    void signingTool();
    void logKeepsNewestLines();
};

void TestUpdateManifest::verification_data() {
    // The trusted column is compared with ManifestVerdict::trusted, and the enum columns hold
    // plain ints.
    QTest::addColumn<QByteArray>("signedBytes"); // what the maker signed
    QTest::addColumn<QByteArray>("servedBytes"); // what reached us; empty: the same
    QTest::addColumn<int>("signature");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<int>("failure");
    QTest::addColumn<bool>("trusted");

    const QByteArray good = controlFile();
    QByteArray flipped = good;
    // The offset lands on the first digit, turning "size=1000" into "size=9000" while the
    // signature still covers the original bytes.
    flipped[flipped.indexOf("size=1000") + 5] = '9'; // a bigger download, same signature
    // Bytes that are no control file at all, signed properly, so only the parser can refuse them.
    const QByteArray garbage = QByteArray::fromHex("00ff13fe7a") + QByteArray(300, '\x9c');
    const int newer = int(ManifestVerdictKind::Newer);
    const int upToDate = int(ManifestVerdictKind::UpToDate);
    const int rejected = int(ManifestVerdictKind::Rejected);
    auto row = [&](const char *name, const QByteArray &signedBytes, const QByteArray &served,
                   SignatureMode sig, int verdict, UpdateFailure failure, bool trusted) {
        QTest::newRow(name) << signedBytes << served << int(sig) << verdict << int(failure)
                            << trusted;
    };
    const auto none = UpdateFailure::None;

    row("newer version", good, {}, Good, newer, none, true);
    // A serial equal to the highest one seen is still accepted.
    row("same serial again", controlFile({"serial=9"}), {}, Good, newer, none, true);
    row("flipped byte", good, flipped, Good, rejected, UpdateFailure::SignatureInvalid, false);
    row("truncated file", good, good.left(good.size() - 40), Good, rejected,
        UpdateFailure::SignatureInvalid, false);
    row("wrong key", good, {}, WrongKey, rejected, UpdateFailure::SignatureInvalid, false);
    row("missing signature", good, {}, Missing, rejected, UpdateFailure::SignatureMissing, false);
    row("signature not base64", good, {}, NotBase64, rejected, UpdateFailure::SignatureInvalid,
        false);
    row("signature cut short", good, {}, ShortSignature, rejected, UpdateFailure::SignatureInvalid,
        false);
    row("lower serial", controlFile({"serial=8"}), {}, Good, rejected,
        UpdateFailure::SerialRollback, false);
    row("expired", controlFile({"expires=2025-06-01T11:59:59Z"}), {}, Good, rejected,
        UpdateFailure::Expired, false);
    // An expiry equal to the policy's current time is already expired.
    row("expires this second", controlFile({"expires=2025-06-01T12:00:00Z"}), {}, Good, rejected,
        UpdateFailure::Expired, false);
    row("expiry without zone", controlFile({"expires=2025-07-01T00:00:00"}), {}, Good, rejected,
        UpdateFailure::Malformed, false);
    row("not newer", controlFile({"version=0.9.12"}), {}, Good, upToDate, none, true);
    row("equal version", controlFile({"version=1.0.0.1"}), {}, Good, upToDate, none, true);
    row("older build of our release", controlFile({"version=1.0.0"}), {}, Good, upToDate, none,
        true);
    row("oversize", controlFile({"size=5001"}), {}, Good, rejected, UpdateFailure::Oversize, true);
    row("zero size", controlFile({"size=0"}), {}, Good, rejected, UpdateFailure::Malformed, true);
    row("http url", controlFile({"url=http://morvane.app/files/morvane-1.2.0.tar.gz"}), {}, Good,
        rejected, UpdateFailure::InsecureUrl, true);
    row("url with credentials", controlFile({"url=https://u:p@morvane.app/m.tar.gz"}), {}, Good,
        rejected, UpdateFailure::InsecureUrl, true);
    row("wrong product", controlFile({"product=Morvix"}), {}, Good, rejected,
        UpdateFailure::WrongProduct, false);
    row("wrong channel", controlFile({"channel=beta"}), {}, Good, rejected,
        UpdateFailure::WrongChannel, false);
    row("future format", controlFile({"format=2"}), {}, Good, rejected, UpdateFailure::WrongFormat,
        false);
    row("garbage", garbage, {}, Good, rejected, UpdateFailure::Malformed, false);
    QByteArray twoUrls = good;
    // Adds a second url line inside the linux section.
    twoUrls.replace("size=1000", "url=http://evil.example/x\r\nsize=1000");
    row("two urls", twoUrls, {}, Good, rejected, UpdateFailure::Malformed, false);
    // Appends a second linux section carrying another URL.
    row("section repeated", good + "[Download.linux]\r\nurl=http://evil.example/x\r\n", {}, Good,
        rejected, UpdateFailure::Malformed, false);
    row("no sha256", controlFile({"sha256="}), {}, Good, rejected, UpdateFailure::Malformed, true);
    row("serial with sign", controlFile({"serial=+10"}), {}, Good, rejected,
        UpdateFailure::Malformed, false);
    row("version with suffix", controlFile({"version=1.2.0-beta"}), {}, Good, rejected,
        UpdateFailure::Malformed, true);
    QByteArray noLinux = good;
    // With the linux section renamed, nothing matches the policy's platform.
    noLinux.replace("[Download.linux]", "[Download.haiku]");
    row("nothing for this system", noLinux, {}, Good, rejected, UpdateFailure::NoDownload, true);
}

void TestUpdateManifest::verification() {
    QFETCH(QByteArray, signedBytes);
    QFETCH(QByteArray, servedBytes);
    QFETCH(int, signature);
    QFETCH(int, verdict);
    QFETCH(int, failure);
    QFETCH(bool, trusted);

    QByteArray sigFile;
    switch (SignatureMode(signature)) {
    case Good:
        sigFile = ed25519::encodeSignatureFile(ed25519::sign(signedBytes, m_keys.seed));
        break;
    case WrongKey:
        sigFile = ed25519::encodeSignatureFile(ed25519::sign(signedBytes, m_otherKeys.seed));
        break;
    case Missing:
        break;
    case NotBase64:
        // 88 characters that are all outside the base64 alphabet.
        sigFile = QByteArray(88, '!');
        break;
    case ShortSignature:
        // A real signature one byte shorter than SignatureBytes.
        sigFile = ed25519::encodeSignatureFile(
            ed25519::sign(signedBytes, m_keys.seed).left(ed25519::SignatureBytes - 1));
        break;
    }
    // An empty served column means the bytes that were signed are the ones served.
    const QByteArray served = servedBytes.isEmpty() ? signedBytes : servedBytes;

    const ManifestVerdict v = verifyManifest(served, sigFile, m_keys.publicKey, policy());
    QCOMPARE(int(v.kind), verdict);
    QCOMPARE(int(v.error.kind), failure);
    QCOMPARE(v.trusted, trusted);
    QVERIFY(!v.log.isEmpty());
    if (v.kind == ManifestVerdictKind::Rejected) {
        // A rejection's last log line is the error's own log message.
        QCOMPARE(v.log.last(), v.error.logMessage());
        QVERIFY(!v.error.userMessage().isEmpty());
    }
    // Nothing is read from a file whose signature failed.
    if (failure == int(UpdateFailure::SignatureInvalid) ||
        failure == int(UpdateFailure::SignatureMissing)) {
        QCOMPARE(v.log.size(), 1);
        QCOMPARE(v.manifest.serial, 0u);
    } else {
        QCOMPARE(v.log.first(), QStringLiteral("signature: ok"));
    }
}

void TestUpdateManifest::acceptedManifestFields() {
    const QByteArray bytes = controlFile();
    const ManifestVerdict v =
        verifyManifest(bytes, ed25519::encodeSignatureFile(ed25519::sign(bytes, m_keys.seed)),
                       m_keys.publicKey, policy());
    QCOMPARE(v.kind, ManifestVerdictKind::Newer);
    const Manifest &m = v.manifest;
    QCOMPARE(m.serial, 10u);
    QCOMPARE(m.version, QVersionNumber({1, 2, 0}));
    // The escaped "\\n" in the notes becomes a real newline.
    QCOMPARE(m.notes, QStringLiteral("Alarms snooze.\nFaster start."));
    QCOMPARE(m.expires, QDateTime(QDate(2025, 7, 1), QTime(0, 0), Qt::UTC));
    QCOMPARE(m.download.url, QUrl("https://morvane.app/files/morvane-1.2.0.tar.gz"));
    QCOMPARE(m.download.size, 1000);
    QCOMPARE(m.download.sha256, QByteArray::fromHex(PayloadSha));
    QCOMPARE(m.download.fileName, QStringLiteral("morvane-1.2.0.tar.gz"));

    ManifestPolicy windows = policy();
    windows.platform = QStringLiteral("windows");
    // checkManifest reads without a signature and picks the windows section for this platform.
    const ManifestVerdict w = checkManifest(bytes, windows);
    QCOMPARE(w.manifest.download.fileName, QStringLiteral("morvane-1.2.0-setup.exe"));
    QCOMPARE(w.manifest.download.size, 2000);

    // A file name taken from the server never climbs out of the download folder.
    const QByteArray sneaky = controlFile({"url=https://morvane.app/x/..%2F..%2F.bashrc"});
    // Both the escaped separators and the leading dot are dropped, leaving only "bashrc".
    QCOMPARE(checkManifest(sneaky, policy()).manifest.download.fileName, QStringLiteral("bashrc"));
}

void TestUpdateManifest::versionComparison_data() {
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("newer");
    QTest::newRow("numbers, not text") << "1.10.0"
                                       << "1.9.0" << true;
    QTest::newRow("numbers, not text, reversed") << "1.9.0"
                                                 << "1.10.0" << false;
    QTest::newRow("trailing zero") << "1.0"
                                   << "1.0.0" << false;
    QTest::newRow("trailing zeros both ways") << "1.0.0.0"
                                              << "1" << false;
    QTest::newRow("build number") << "1.0.0.2"
                                  << "1.0.0.1" << true;
    QTest::newRow("release below its build") << "1.0.0"
                                             << "1.0.0.1" << false;
    QTest::newRow("major") << "2"
                           << "1.99.99.99" << true;
}

void TestUpdateManifest::versionComparison() {
    QFETCH(QString, candidate);
    QFETCH(QString, current);
    QFETCH(bool, newer);
    QVersionNumber a, b;
    QVERIFY(parseVersion(candidate, &a));
    QVERIFY(parseVersion(current, &b));
    QCOMPARE(isNewerVersion(a, b), newer);
}

// Up to four numeric parts are accepted, with no prefix, blank or empty part. A part of ten digits
// is refused.
void TestUpdateManifest::versionTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "1.2.3" << true;
    QTest::newRow("four parts") << "1.2.3.4" << true;
    QTest::newRow("five parts") << "1.2.3.4.5" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("trailing dot") << "1." << false;
    QTest::newRow("leading dot") << ".1" << false;
    QTest::newRow("double dot") << "1..2" << false;
    QTest::newRow("prefix") << "v1.2" << false;
    QTest::newRow("blank") << "1.2 " << false;
    QTest::newRow("too long a part") << "1.2345678901" << false;
}

void TestUpdateManifest::versionTexts() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QVersionNumber v;
    QCOMPARE(parseVersion(text, &v), valid);
}

void TestUpdateManifest::serialStore_data() {
    // The file's contents before the call, the serial to raise to, and the highest value expected
    // afterwards.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<quint64>("serial");
    QTest::addColumn<quint64>("highest");

    // A path with non-ASCII bytes that must survive byte for byte when the section is added.
    QTest::newRow("section added")
        << QByteArray("[CLOCK]\r\nSegundos=1\r\nsHelpFile=C:\\Rel\xC3\xB3gio\\x.chm\r\n")
        << quint64(12) << quint64(12);
    // The lowercase section and key are found and replaced rather than duplicated.
    QTest::newRow("key replaced, any case")
        << QByteArray("[update]\r\nhighestserial=3\r\n[CLOCK]\r\nLeft=1\r\n") << quint64(12)
        << quint64(12);
    QTest::newRow("key added to its section")
        << QByteArray("[UPDATE]\r\nOther=1\r\n\r\n[CLOCK]\r\nLeft=1\r\n") << quint64(12)
        << quint64(12);
    // A stored 20 stays 20 when raising to 12.
    QTest::newRow("never lowered")
        << QByteArray("[CLOCK]\r\nLeft=1\r\n[UPDATE]\r\nHighestSerial=20\r\n") << quint64(12)
        << quint64(20);
    QTest::newRow("garbage value replaced")
        << QByteArray("[UPDATE]\r\nHighestSerial=lots\r\n") << quint64(12) << quint64(12);
}

void TestUpdateManifest::serialStore() {
    QFETCH(QByteArray, before);
    QFETCH(quint64, serial);
    QFETCH(quint64, highest);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(before);
    f.close();

    // Both the same store and a freshly loaded one must report the new highest value, so it was
    // really written.
    const SerialStore store(path);
    QString why;
    QVERIFY2(store.raise(serial, &why), qPrintable(why));
    QCOMPARE(store.highest(), highest);
    QCOMPARE(SerialStore(path).highest(), highest);
    // The clock's and the options window's keys stay where they were.
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray after = f.readAll();
    // Splitting on '\n' keeps each '\r', so every original line must come back with its CRLF
    // ending unchanged.
    for (const QByteArray &line : before.split('\n'))
        if (!line.toLower().startsWith("highestserial"))
            QVERIFY2(after.contains(line), line.constData());
}

void TestUpdateManifest::serialStoreNeverCreatesSettings() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    // A store over a file that does not exist reports 0, refuses to raise with a reason, and
    // leaves no file behind.
    const SerialStore store(path);
    QCOMPARE(store.highest(), 0u);
    QString why;
    QVERIFY(!store.raise(5, &why));
    QVERIFY(!why.isEmpty());
    QVERIFY(!QFile::exists(path));
}

void TestUpdateManifest::signingTool() {
    QTemporaryDir dir;
    // Runs the signing tool and returns -1 if it has not finished within 30 seconds or ended
    // abnormally; otherwise it returns the exit code.
    auto run = [&](const QStringList &args, QByteArray *out = nullptr) {
        QProcess p;
        p.start(QStringLiteral(MORVANE_SIGN_TOOL), args);
        if (!p.waitForFinished(30000))
            return -1;
        if (out)
            *out = p.readAllStandardOutput();
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };
    const QString key = dir.filePath(QStringLiteral("release.key"));
    QByteArray publicKey;
    // keygen prints the public key in base64 on standard output.
    QCOMPARE(run({QStringLiteral("keygen"), key}, &publicKey), 0);
    // The key file must not be readable by the group or by others.
    QCOMPARE(QFile::permissions(key) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    // Never overwrites a key: the old one may be the only copy.
    QVERIFY(run({QStringLiteral("keygen"), key}) != 0);

    const QString control = dir.filePath(QStringLiteral("Morvane.INF"));
    // The expiry is thirty days ahead because this check uses the real current time, set below.
    QByteArray bytes =
        controlFile({"expires=" +
                     QDateTime::currentDateTimeUtc().addDays(30).toString(Qt::ISODate).toLatin1()});
    QFile f(control);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    QCOMPARE(run({QStringLiteral("sign"), key, control}), 0);
    QFile sig(control + QStringLiteral(".sig"));
    QVERIFY(sig.open(QIODevice::ReadOnly));
    ManifestPolicy p = policy();
    p.now = QDateTime::currentDateTimeUtc();
    // The tool's output is trimmed of its line ending and decoded into the raw key that
    // verifyManifest takes.
    const QByteArray pk = QByteArray::fromBase64(publicKey.trimmed());
    QCOMPARE(verifyManifest(bytes, sig.readAll(), pk, p).kind, ManifestVerdictKind::Newer);
    // The verify command takes the base64 text as it was printed.
    QCOMPARE(run({QStringLiteral("verify"), QString::fromLatin1(publicKey.trimmed()), control}), 0);

    // A control file the program would refuse is not signed.
    const QString bad = dir.filePath(QStringLiteral("bad.INF"));
    QFile b(bad);
    QVERIFY(b.open(QIODevice::WriteOnly));
    // A plain HTTP download URL would be refused by the program, so the tool must refuse to sign
    // it and write no signature file.
    b.write(controlFile({"url=http://morvane.app/files/morvane-1.2.0.tar.gz"}));
    b.close();
    QVERIFY(run({QStringLiteral("sign"), key, bad}) != 0);
    QVERIFY(!QFile::exists(bad + QStringLiteral(".sig")));
}

void TestUpdateManifest::logKeepsNewestLines() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("WUPDATE.LOG"));
    const UpdateLog log(path);
    const QString filler(200, u'x');
    // At least 800,000 characters of filler across 4000 lines, so the log has to drop its oldest
    // lines.
    for (int i = 0; i < 4000; ++i)
        log.write(QStringLiteral("line %1 %2").arg(i).arg(filler));
    // The line break inside the message must not split the entry across lines.
    log.write(QStringLiteral("last\r\nline"));
    QFile f(path);
    QVERIFY(f.size() <= UpdateLog::MaxBytes + 1024);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // After trimming, the file begins on a whole line, not partway through one.
    QVERIFY(lines.first().contains("line "));                // starts on a whole line
    // The file ends with a newline, so the last element of the split is empty and the final entry
    // sits one before it. Its CRLF has become two spaces.
    QVERIFY(lines[lines.size() - 2].endsWith("last  line")); // one entry, one line
    QVERIFY(lines[lines.size() - 3].contains("line 3999 "));
}

// The test needs no GUI, so a core application is enough.
QTEST_GUILESS_MAIN(TestUpdateManifest)
#include "tst_update_manifest.moc"
