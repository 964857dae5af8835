// The Updates command against a local HTTPS server that the test starts, with
// a certificate that only this test trusts: the answers the user sees, the
// wizard's verified download and every way a server can make it fail.

#include "TestHttpsServer.h"

#include "i18n/LanguageDispatcher.h"
#include "update/Ed25519.h"
#include "update/SerialStore.h"
#include "update/UpdateChecker.h"
#include "update/UpdateCommand.h"
#include "update/UpdateDownloader.h"
#include "update/UpdateError.h"
#include "update/WebUpdateWizard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The texts handed to every runUpdateCheck call; the up-to-date box joins the first two with two
// carriage returns and takes the third as its caption, and a failure message must contain neither
// of the first two.
const UpdateTexts Texts{QStringLiteral("Não há nova versão disponível."),
                        QStringLiteral("O programa está actualizado."),
                        QStringLiteral("Informação")};
// The server path of the control file; publish serves its signature at this same path with ".sig"
// appended.
const QByteArray ControlPath = "/wuMorvane/Morvane.INF";

// Calls `handle` with the modal window on top each time the event loop turns,
// until it returns true; closes whatever is left after a while so that a
// broken run fails instead of hanging.
class ModalDriver : public QObject {
public:
    // The timer fires every 20 ms and also runs inside the nested event loops of the dialogs that
    // runUpdateCheck opens. That is how the handler reaches a modal window while the call under
    // test is still blocked in it.
    explicit ModalDriver(std::function<bool(QWidget *)> handle) : m_handle(std::move(handle)) {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *w = QApplication::activeModalWidget();
            // After 30 seconds every tick closes the modal window on top, so nested dialogs are
            // closed one per tick until none is left and the blocked call returns.
            if (m_elapsed.elapsed() > 30000) {
                timedOut = true;
                if (w)
                    w->close();
                return;
            }
            // Once the handler has returned true it is never called again. A handler that returns
            // false for a window it does not expect is simply asked again on the next tick.
            if (w && !m_done)
                m_done = m_handle(w);
        });
        m_elapsed.start();
        m_timer.start(20);
    }
    // Set only by the 30-second cutoff; each test checks it after runUpdateCheck returns, so a
    // hung dialog shows up as a failure.
    bool timedOut = false;

private:
    std::function<bool(QWidget *)> m_handle;
    QTimer m_timer;
    QElapsedTimer m_elapsed;
    bool m_done = false;
};

// Lists files and folders, hidden ones included, as paths relative to folder, sorted. A folder
// left behind therefore counts as an entry on its own. For example, folder "/t" with "/t/a/b"
// yields "a" and "a/b".
QStringList filesUnder(const QString &folder) {
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next().mid(folder.size() + 1);
    out.sort();
    return out;
}

// Builds a throwaway information box with the given text and returns the height hint of its text
// label. The test compares that against the label of the box the command really showed.
int labelHeight(const QString &text) {
    QMessageBox box(QMessageBox::Information, QString(), text, QMessageBox::Ok);
    box.show();
    return box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->sizeHint().height();
}

} // namespace

// One HTTPS server, one key pair and one payload serve every test. init gives each test function
// and each data row fresh program and temp folders, and clears the server's routes and recorded
// requests.
class TestUpdateEndToEnd : public QObject {
    Q_OBJECT

    QTemporaryDir m_root;
    TestHttpsServer m_server;
    // config hands the public key to the updater, and publish signs with the seed, so a control
    // file signed by publish verifies.
    ed25519::KeyPair m_keys = ed25519::generate();
    // 300 KiB of seeded random bytes. controlFile announces its size and SHA-256, so any route
    // that serves other bytes fails verification.
    QByteArray m_payload;
    QString m_program;
    QString m_temp;

    UpdateConfig config() const;
    QByteArray controlFile(const QString &version, const QByteArray &downloadPath, qint64 size = -1,
                           int serial = 10, const QDateTime &expires = {}) const;
    void publish(const QByteArray &control, bool sign = true);
    QString log() const;

private slots:
    void initTestCase();
    void init();
    void upToDateShowsInformationBox();
    void checkFailures_data();
    void checkFailures();
    void networkErrorInUsersLanguage_data();
    void networkErrorInUsersLanguage();
    void lowerSerialRefusedAfterHigherSeen();
    void newerVersionDownloadsVerifiesAndInstalls();
    void installedCopyOnlyNamesNewerVersion();
    void downloadRefused_data();
    void downloadRefused();
    void cancelDuringDownloadLeavesNothing();
    void logKeepsAddressesAsWritten();
};

UpdateConfig TestUpdateEndToEnd::config() const {
    UpdateConfig c;
    c.baseUrl = QUrl(m_server.baseUrl());
    c.publicKey = m_keys.publicKey;
    c.platform = QStringLiteral("linux");
    c.currentVersion = QVersionNumber({1, 0, 0, 1});
    c.filesFolder = m_program;
    c.tempLocation = m_temp;
    c.maxDownloadBytes = 4 * 1024 * 1024;
    // The routes that stall exceed this 700 ms idle limit. The trickling route in checkFailures
    // sends a piece every 100 ms, which stays under it.
    c.idleTimeoutMs = 700;
    c.checkDeadlineMs = 10000;
    c.downloadDeadlineMs = 10000;
    c.tls = m_server.clientConfiguration();
    // Connects directly, so no proxy setting from the environment stands between the updater and
    // the local server.
    c.proxy = QNetworkProxy(QNetworkProxy::NoProxy);
    return c;
}

// The expiry defaults to seven days from now, and a negative size means the real payload size. The
// hash is always the payload's, whatever path is given. The URL goes under the linux download
// section, which matches config().platform.
QByteArray TestUpdateEndToEnd::controlFile(const QString &version, const QByteArray &downloadPath,
                                           qint64 size, int serial,
                                           const QDateTime &expires) const {
    const QDateTime until =
        expires.isValid() ? expires : QDateTime::currentDateTimeUtc().addDays(7);
    // The escaped "\\n" puts a backslash and an "n" into the file; the wizard must show it as a
    // line break.
    return "[Release]\nformat=1\nproduct=Morvane\nchannel=stable\nserial=" +
           QByteArray::number(serial) + "\nexpires=" + until.toString(Qt::ISODate).toLatin1() +
           "\nversion=" + version.toLatin1() +
           "\nnotes=Snooze for alarms.\\nA quicker start.\n[Download.linux]\nurl=" +
           m_server.baseUrl().toLatin1() + downloadPath +
           "\nsize=" + QByteArray::number(size < 0 ? m_payload.size() : size) +
           "\nsha256=" + QCryptographicHash::hash(m_payload, QCryptographicHash::Sha256).toHex() +
           "\n";
}

// Serves the control file with status 200. With sign false, the signature route is removed
// altogether, not emptied.
void TestUpdateEndToEnd::publish(const QByteArray &control, bool sign) {
    m_server.routes[ControlPath] = {TestRoute::Body, 200, control, {}};
    if (sign)
        m_server.routes[ControlPath + ".sig"] = {
            TestRoute::Body,
            200,
            ed25519::encodeSignatureFile(ed25519::sign(control, m_keys.seed)),
            {}};
    else
        m_server.routes.remove(ControlPath + ".sig");
}

// Returns an empty string when the command has written no log in this run's program folder.
QString TestUpdateEndToEnd::log() const {
    QFile f(QDir(m_program).filePath(QStringLiteral("WUPDATE.LOG")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Port 0 lets the system choose a free port. The certificates go under the temporary root, so they
// disappear with it.
void TestUpdateEndToEnd::initTestCase() {
    QVERIFY(m_root.isValid());
    const QString certs = m_root.filePath(QStringLiteral("certs"));
    QVERIFY(QDir().mkpath(certs));
    QString why;
    QVERIFY2(m_server.setUpCertificates(certs, &why), qPrintable(why));
    QVERIFY(m_server.listen(QHostAddress::LocalHost, 0));
    m_payload.resize(300 * 1024);
    // Seed 7 makes the payload the same on every run. The count is in 32-bit words: 307200 / 4 =
    // 76800.
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(m_payload.data()),
                                  m_payload.size() / 4);
}

// The static counter gives each call its own folders, program1, temp1, then program2, temp2 and so
// on. A serial, log or leftover file from an earlier row therefore cannot affect this one.
void TestUpdateEndToEnd::init() {
    static int run = 0;
    ++run;
    m_program = m_root.filePath(QStringLiteral("program%1").arg(run));
    m_temp = m_root.filePath(QStringLiteral("temp%1").arg(run));
    QVERIFY(QDir().mkpath(m_program));
    QVERIFY(QDir().mkpath(m_temp));
    // SerialStore only updates an existing settings file and never creates one. The CRLF [CLOCK]
    // section lets the tests check that the store keeps the lines it finds.
    QFile settings(QDir(m_program).filePath(QStringLiteral("settings.ini")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[CLOCK]\r\nSegundos=1\r\n");
    m_server.routes.clear();
    m_server.requestHeads.clear();
}

void TestUpdateEndToEnd::upToDateShowsInformationBox() {
    // The published version equals the current one, so the check ends with the information box and
    // no wizard.
    publish(controlFile(QStringLiteral("1.0.0.1"), "/files/unused"));

    QString text, caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int shownHeight = 0;
    ModalDriver driver([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box)
            return false;
        text = box->text();
        caption = box->windowTitle();
        icon = box->icon();
        // The label's height hint is read while the box is up, so the height compared below is the
        // one the user saw.
        shownHeight =
            box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->sizeHint().height();
        box->button(QMessageBox::Ok)->click();
        return true;
    });
    const UpdateCheckResult result = runUpdateCheck(nullptr, Texts, config(), {});
    QVERIFY(!driver.timedOut);
    QCOMPARE(result, UpdateCheckResult::UpToDate);
    // Character 13 twice, no line feed: the message box shows it as an empty
    // line between the sentences, exactly as it shows "\n\n".
    QCOMPARE(text,
             QStringLiteral("Não há nova versão disponível.\r\rO programa está actualizado."));
    QCOMPARE(caption, Texts.information);
    QCOMPARE(icon, QMessageBox::Information);
    // Equal heights mean the two carriage returns render as "\n\n" would. The second check shows
    // that a blank line really sits between the two sentences.
    QCOMPARE(shownHeight, labelHeight(Texts.noNewVersion + "\n\n" + Texts.programUpdated));
    QVERIFY(shownHeight > 2 * labelHeight(Texts.noNewVersion));

    for (const QByteArray &head : std::as_const(m_server.requestHeads))
        QVERIFY2(head.contains("\r\nUser-Agent: TWebUpdate\r\n"), head.constData());
    // Exactly two requests, for the control file and its signature; nothing was downloaded.
    QCOMPARE(m_server.requestHeads.size(), 2);
    const QString written = log();
    for (const char *line : {"signature: ok", "format, product, channel: ok", "serial: ok",
                             "expires: ok", "version: 1.0.0.1 is not newer", "result: up to date"})
        QVERIFY2(written.contains(QLatin1String(line)), line);
    const QString settings = QDir(m_program).filePath(QStringLiteral("settings.ini"));
    // The default serial 10 from controlFile was stored. The file still starts with the original
    // clock lines, so the store added to them rather than rewriting them.
    QCOMPARE(SerialStore(settings).highest(), 10u);
    QFile file(settings);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith("[CLOCK]\r\nSegundos=1\r\n"));
}

void TestUpdateEndToEnd::checkFailures_data() {
    // Each row gives a way to break the check and the text expected after "result: check failed: "
    // in the log.
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("logged");
    QTest::newRow("bad signature") << "bad signature"
                                   << "signature: invalid";
    QTest::newRow("missing signature") << "missing signature"
                                       << "signature: missing";
    QTest::newRow("expired") << "expired"
                             << "expires: expired";
    QTest::newRow("untrusted certificate") << "untrusted certificate"
                                           << "network error";
    QTest::newRow("server down") << "server down"
                                 << "network error";
    QTest::newRow("redirect to http") << "redirect to http"
                                      << "redirect to a non-HTTPS";
    QTest::newRow("huge control file") << "huge control file"
                                       << "response larger than allowed";
    QTest::newRow("stalled server") << "stalled server"
                                    << "transfer timed out";
    // Each file arrives within the deadline, both together do not.
    QTest::newRow("slow server") << "slow server"
                                 << "transfer timed out";
}

void TestUpdateEndToEnd::checkFailures() {
    QFETCH(QString, scenario);
    QFETCH(QString, logged);

    UpdateConfig c = config();
    // A valid signed control file announcing 1.2.0. Each scenario below breaks exactly one thing
    // about it.
    const QByteArray control = controlFile(QStringLiteral("1.2.0"), "/files/m.tar.gz");
    publish(control);
    if (scenario == QLatin1String("bad signature")) {
        // The signature covers the control bytes plus one space, so it is well formed but does not
        // match what is served.
        m_server.routes[ControlPath + ".sig"].body =
            ed25519::encodeSignatureFile(ed25519::sign(control + ' ', m_keys.seed));
    } else if (scenario == QLatin1String("missing signature")) {
        publish(control, false);
    } else if (scenario == QLatin1String("expired")) {
        publish(controlFile(QStringLiteral("1.2.0"), "/files/m.tar.gz", -1, 10,
                            QDateTime::currentDateTimeUtc().addSecs(-60)));
    } else if (scenario == QLatin1String("untrusted certificate")) {
        c.tls.reset(); // the system's authorities do not know ours
    } else if (scenario == QLatin1String("server down")) {
        // The probe listener closes when this block ends, so its port refuses connections by the
        // time the check runs.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        c.baseUrl.setPort(probe.serverPort());
    } else if (scenario == QLatin1String("redirect to http")) {
        // Port 1 over plain HTTP; the updater must refuse the redirect before it connects.
        m_server.routes[ControlPath] = {
            TestRoute::Redirect, 302, {}, "http://127.0.0.1:1/wuMorvane/Morvane.INF"};
    } else if (scenario == QLatin1String("huge control file")) {
        // Appending maxControlBytes characters makes the body larger than the limit, however long
        // the control text itself is.
        m_server.routes[ControlPath].body = control + QByteArray(c.maxControlBytes, ';');
    } else if (scenario == QLatin1String("stalled server")) {
        m_server.routes[ControlPath].kind = TestRoute::StallBeforeHeaders;
    } else if (scenario == QLatin1String("slow server")) {
        // Each file trickles in 18 pieces 100 ms apart, about 1.8 s. Both files together take
        // about 3.6 s, which is beyond the 3000 ms deadline.
        c.checkDeadlineMs = 3000;
        for (const QByteArray &path : {ControlPath, ControlPath + ".sig"}) {
            TestRoute &route = m_server.routes[path];
            route.kind = TestRoute::Trickle;
            route.pieces = 18;
            route.intervalMs = 100; // well within the idle timeout
        }
    }

    QString text;
    ModalDriver driver([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box)
            return false;
        text = box->text();
        box->button(QMessageBox::Ok)->click();
        return true;
    });
    // Measures the whole runUpdateCheck call, message box included. For the slow row it must end
    // before 4500 ms.
    QElapsedTimer elapsed;
    elapsed.start();
    const UpdateCheckResult result = runUpdateCheck(nullptr, Texts, c, {});
    QVERIFY(!driver.timedOut);
    QCOMPARE(result, UpdateCheckResult::CheckFailed);
    // One deadline for the whole check, whatever the server does.
    QVERIFY2(elapsed.elapsed() < c.checkDeadlineMs + 1500,
             qPrintable(QString::number(elapsed.elapsed())));
    // Every failure message starts with the generic failure sentence and two carriage returns; the
    // reason follows after them.
    QVERIFY2(text.startsWith(UpdateMessages::checkFailed() + "\r\r"), qPrintable(text));
    QVERIFY(!text.contains(Texts.noNewVersion));
    QVERIFY(!text.contains(Texts.programUpdated));
    QVERIFY2(log().contains(QStringLiteral("result: check failed: ") + logged), qPrintable(log()));
    // A failed check leaves nothing in the temp folder.
    QVERIFY(filesUnder(m_temp).isEmpty());
}

void TestUpdateEndToEnd::networkErrorInUsersLanguage_data() {
    // The row names give the language of each number passed to setActiveLanguage. The expected
    // text is only the end of the message.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("pt") << 1 << "Erro de rede: O servidor recusou a ligação. (Connection refused)";
    QTest::newRow("en") << 2
                        << "Network error: The server refused the connection. (Connection refused)";
    QTest::newRow("de") << 5 << "Der Server hat die Verbindung abgelehnt. (Connection refused)";
    QTest::newRow("sv") << 11 << "Servern vägrade anslutningen. (Connection refused)";
}

// The user reads why in their own language; the toolkit's words follow in
// English, though Qt has a translation of them, for whoever supports the program.
void TestUpdateEndToEnd::networkErrorInUsersLanguage() {
    QFETCH(int, language);
    QFETCH(QString, expected);
    LanguageDispatcher languages;
    languages.setActiveLanguage(language);
    UpdateConfig c = config();
    // Listening and then closing at once yields a local port that refuses connections.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    c.baseUrl.setPort(closed.serverPort());
    closed.close();

    QString text;
    ModalDriver driver([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (box) {
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        }
        return box != nullptr;
    });
    QCOMPARE(runUpdateCheck(nullptr, Texts, c, {}), UpdateCheckResult::CheckFailed);
    QVERIFY(!driver.timedOut);
    // The message ends with the reason in the chosen language and then the toolkit's English
    // wording in parentheses.
    QVERIFY2(text.endsWith(expected), qPrintable(text));
    QVERIFY2(text.startsWith(UpdateMessages::checkFailed() + "\r\r"), qPrintable(text));
}

void TestUpdateEndToEnd::lowerSerialRefusedAfterHigherSeen() {
    // Each call builds its own ModalDriver, so the second check gets a fresh handler and a fresh
    // 30-second cutoff.
    auto check = [&] {
        ModalDriver driver([](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (box)
                box->button(QMessageBox::Ok)->click();
            return box != nullptr;
        });
        return runUpdateCheck(nullptr, Texts, config(), {});
    };
    // The first check stores serial 41 in settings.ini.
    publish(controlFile(QStringLiteral("1.0.0"), "/files/m.tar.gz", -1, 41));
    QCOMPARE(check(), UpdateCheckResult::UpToDate);
    // An older control file, still signed and not yet expired, replayed later.
    publish(controlFile(QStringLiteral("1.2.0"), "/files/m.tar.gz", -1, 40));
    // Serial 40 is refused even though it names a newer version, because 41 was already stored.
    QCOMPARE(check(), UpdateCheckResult::CheckFailed);
    QVERIFY(log().contains(QStringLiteral("serial: 40 is below the highest seen, 41")));
}

void TestUpdateEndToEnd::newerVersionDownloadsVerifiesAndInstalls() {
    // The download address redirects (over HTTPS) to a mirror.
    publish(controlFile(QStringLiteral("1.2.0"), "/files/morvane-1.2.0.tar.gz"));
    // The redirect target is on the same HTTPS server, so only the change of path is followed.
    m_server.routes["/files/morvane-1.2.0.tar.gz"] = {TestRoute::Redirect,
                                                      302,
                                                      {},
                                                      m_server.baseUrl().toLatin1() +
                                                          "/mirror/morvane-1.2.0.tar.gz"};
    m_server.routes["/mirror/morvane-1.2.0.tar.gz"] = {TestRoute::Body, 200, m_payload, {}};

    QStringList pagesSeen;
    QString notes, caption;
    QFont font;
    int billboardHeight = 0;
    // The handler runs every 20 ms, so it notes a page id only when it differs from the last one
    // noted. Returning false keeps it driving until the final page.
    ModalDriver driver([&](QWidget *w) {
        auto *wizard = qobject_cast<WebUpdateWizard *>(w);
        if (!wizard)
            return false;
        const int id = wizard->currentId();
        if (pagesSeen.isEmpty() || pagesSeen.last() != QString::number(id))
            pagesSeen << QString::number(id);
        switch (id) {
        case WebUpdateWizard::NotesPageId:
            notes = wizard->findChild<QPlainTextEdit *>(QStringLiteral("notes"))->toPlainText();
            caption = wizard->windowTitle();
            font = wizard->font();
            billboardHeight =
                wizard->currentPage()->findChild<QWidget *>(QStringLiteral("billboard"))->height();
            wizard->next();
            return false;
        case WebUpdateWizard::DownloadPageId:
            // Next becomes enabled only once the download has been verified; until then the
            // handler waits on this page.
            if (wizard->button(QWizard::NextButton)->isEnabled())
                wizard->next();
            return false;
        default:
            // Any other page is the last one; Finish ends the wizard and the driver's work.
            wizard->button(QWizard::FinishButton)->click();
            return true;
        }
    });

    QString handedOver;
    QByteArray contentAtHandOver;
    bool exitRequested = false;
    UpdateCommandHooks hooks;
    // The file is read at the moment it is handed over, to prove it is already complete and
    // verified. Returning true reports the handover as done.
    hooks.handOver = [&](const QString &file, QString *) {
        handedOver = file;
        QFile f(file);
        if (f.open(QIODevice::ReadOnly))
            contentAtHandOver = f.readAll();
        return true;
    };
    hooks.requestExit = [&] { exitRequested = true; };

    const UpdateCheckResult result = runUpdateCheck(nullptr, Texts, config(), hooks);
    QVERIFY(!driver.timedOut);
    QCOMPARE(result, UpdateCheckResult::ExitRequested);
    QVERIFY(exitRequested);
    // Three distinct pages in order: the notes, the download and the last page.
    QCOMPARE(pagesSeen, QStringList({"0", "1", "2"}));
    QCOMPARE(notes, QStringLiteral("Snooze for alarms.\nA quicker start."));
    QCOMPARE(caption, QStringLiteral("New version available"));
    QCOMPARE(font.family(), QStringLiteral("Arial"));
    QCOMPARE(font.pixelSize(), 13);
    QVERIFY(font.bold());
    QCOMPARE(billboardHeight, 220);
    QVERIFY(contentAtHandOver == m_payload);
    const QStringList files = filesUnder(m_temp);
    QCOMPARE(files.size(), 2); // the fresh folder and the verified file, no ".part"
    QVERIFY(handedOver.endsWith(QStringLiteral("/morvane-1.2.0.tar.gz")));
    // The file sits in a fresh folder named with this prefix inside the temp location.
    QVERIFY(handedOver.startsWith(m_temp + "/morvane-update-"));
    QVERIFY(log().contains(QStringLiteral("download verified")));
    QVERIFY(log().contains(QStringLiteral("install: handed to the system")));
}

// A copy installed by a package still checks the signed control file, but a
// newer version only gets a box that names it: no wizard, no download, nothing
// handed to the system.
void TestUpdateEndToEnd::installedCopyOnlyNamesNewerVersion() {
    // A download route exists, so if a download happened it would succeed; the request count below
    // is what shows that none took place.
    publish(controlFile(QStringLiteral("1.2.0"), "/files/morvane-1.2.0.tar.gz"));
    m_server.routes["/files/morvane-1.2.0.tar.gz"] = {TestRoute::Body, 200, m_payload, {}};
    UpdateConfig c = config();
    c.installedCopy = true;

    QStringList shown;
    QString text;
    ModalDriver driver([&](QWidget *w) {
        // Every modal window is recorded by class name, and anything other than a message box is
        // closed. A wizard would therefore show up in the list and fail the comparison below.
        shown << QString::fromLatin1(w->metaObject()->className());
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box) {
            w->close();
            return false;
        }
        text = box->text();
        box->button(QMessageBox::Ok)->click();
        return true;
    });
    bool handedOver = false;
    UpdateCommandHooks hooks;
    // Returning the assignment sets the flag and reports success, should a handover ever happen.
    hooks.handOver = [&](const QString &, QString *) { return handedOver = true; };
    hooks.requestExit = [] {};

    const UpdateCheckResult result = runUpdateCheck(nullptr, Texts, c, hooks);
    QVERIFY(!driver.timedOut);
    QCOMPARE(result, UpdateCheckResult::NewerAnnounced);
    QCOMPARE(shown, QStringList{"QMessageBox"});
    QCOMPARE(text, newerVersionMessage(QVersionNumber({1, 2, 0})));
    QVERIFY2(text.contains(QLatin1String("1.2.0")), qPrintable(text));
    QVERIFY(!handedOver);
    // The control file and its signature, nothing else.
    QCOMPARE(m_server.requestHeads.size(), 2);
    for (const QByteArray &head : std::as_const(m_server.requestHeads))
        QVERIFY2(head.contains(ControlPath), head.constData());
    QVERIFY(filesUnder(m_temp).isEmpty());
    QVERIFY2(log().contains(QStringLiteral("signature: ok")), qPrintable(log()));
    QVERIFY2(log().contains(QStringLiteral("1.2.0 is available; installed copy")),
             qPrintable(log()));
}

void TestUpdateEndToEnd::downloadRefused_data() {
    // Each row maps one way a download can go wrong to the failure kind the downloader must
    // report.
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<int>("failure");
    QTest::newRow("tampered download") << "tampered" << int(UpdateFailure::HashMismatch);
    QTest::newRow("shorter than announced") << "short" << int(UpdateFailure::SizeMismatch);
    QTest::newRow("longer than announced") << "long" << int(UpdateFailure::TooLarge);
    QTest::newRow("endless body") << "endless" << int(UpdateFailure::TooLarge);
    QTest::newRow("stalled before answering") << "stall" << int(UpdateFailure::Timeout);
    QTest::newRow("stalled in the middle") << "stall mid" << int(UpdateFailure::Timeout);
    QTest::newRow("redirect to http") << "redirect" << int(UpdateFailure::InsecureRedirect);
    QTest::newRow("not found") << "404" << int(UpdateFailure::HttpStatus);
}

void TestUpdateEndToEnd::downloadRefused() {
    QFETCH(QString, scenario);
    QFETCH(int, failure);

    // The control file stays valid in every row, so the check passes and the wizard opens; only
    // the download route differs.
    const QByteArray path = "/files/morvane-1.2.0.tar.gz";
    publish(controlFile(QStringLiteral("1.2.0"), path));
    TestRoute route{TestRoute::Body, 200, m_payload, {}};
    // Flipping one bit at byte 1000 keeps the size at 307200 bytes, so only the hash can catch it.
    // The short row serves 307190 bytes. The long row serves 307204 bytes, more than announced.
    if (scenario == QLatin1String("tampered"))
        route.body[1000] = char(route.body[1000] ^ 0x20);
    else if (scenario == QLatin1String("short"))
        route.body.chop(10);
    else if (scenario == QLatin1String("long"))
        route.body += "more";
    else if (scenario == QLatin1String("endless"))
        route.kind = TestRoute::Endless;
    else if (scenario == QLatin1String("stall"))
        route.kind = TestRoute::StallBeforeHeaders;
    else if (scenario == QLatin1String("stall mid"))
        route.kind = TestRoute::StallMidBody;
    else if (scenario == QLatin1String("redirect"))
        route = {TestRoute::Redirect, 302, {}, "http://127.0.0.1:1/files/morvane-1.2.0.tar.gz"};
    // The "404" row registers no route for the path, so the server answers with an error status.
    if (scenario != QLatin1String("404"))
        m_server.routes[path] = route;

    QString status, message;
    QStringList leftBehind;
    UpdateFailure kind = UpdateFailure::None;
    bool nextEnabled = true;
    ModalDriver driver([&](QWidget *w) {
        auto *wizard = qobject_cast<WebUpdateWizard *>(w);
        if (!wizard)
            return false;
        if (wizard->currentId() == WebUpdateWizard::NotesPageId) {
            wizard->next();
            return false;
        }
        UpdateDownloader *d = wizard->downloader();
        // Waits while the download runs, and also before it has started, when it has neither
        // succeeded nor failed.
        if (d->isRunning() || (!d->succeeded() && !d->error().isError()))
            return false;
        kind = d->error().kind;
        message = d->error().userMessage();
        status = wizard->currentPage()->findChild<QLabel *>(QStringLiteral("statusLabel"))->text();
        leftBehind = filesUnder(m_temp);
        nextEnabled = wizard->button(QWizard::NextButton)->isEnabled();
        // Rejecting the wizard after a failure makes runUpdateCheck return Declined.
        wizard->reject();
        return true;
    });
    UpdateCommandHooks hooks;
    hooks.handOver = [](const QString &, QString *) { return true; };
    hooks.requestExit = [] {};
    const UpdateCheckResult result = runUpdateCheck(nullptr, Texts, config(), hooks);
    QVERIFY(!driver.timedOut);
    QCOMPARE(result, UpdateCheckResult::Declined);
    QCOMPARE(int(kind), failure);
    QVERIFY(!message.isEmpty());
    // The page's status label ends with the same user message the downloader reports.
    QVERIFY2(status.endsWith(message), qPrintable(status));
    QVERIFY2(leftBehind.isEmpty(), qPrintable(leftBehind.join(u',')));
    // A failed download must leave Next disabled, so the install step cannot be reached.
    QVERIFY(!nextEnabled);
    QVERIFY(log().contains(QStringLiteral("download refused: ")));
}

void TestUpdateEndToEnd::cancelDuringDownloadLeavesNothing() {
    const QByteArray path = "/files/morvane-1.2.0.tar.gz";
    publish(controlFile(QStringLiteral("1.2.0"), path));
    // The route stalls halfway through the body, so the download stays running with a partial file
    // on disk.
    m_server.routes[path] = {TestRoute::StallMidBody, 200, m_payload, {}};

    QStringList whileRunning;
    ModalDriver driver([&](QWidget *w) {
        auto *wizard = qobject_cast<WebUpdateWizard *>(w);
        if (!wizard)
            return false;
        if (wizard->currentId() == WebUpdateWizard::NotesPageId) {
            wizard->next();
            return false;
        }
        whileRunning = filesUnder(m_temp);
        // Waits until the download folder and its ".part" file both exist before cancelling.
        if (whileRunning.size() < 2) // the folder and the ".part" file
            return false;
        wizard->button(QWizard::CancelButton)->click();
        return true;
    });
    const UpdateCheckResult result = runUpdateCheck(nullptr, Texts, config(), {});
    QVERIFY(!driver.timedOut);
    QCOMPARE(result, UpdateCheckResult::Declined);
    // In the sorted list the file inside the folder comes after the folder itself, so the last
    // entry is the partial file.
    QVERIFY(whileRunning.last().endsWith(QStringLiteral(".part")));
    // Cancelling removes the partial file and its folder as well.
    QVERIFY(filesUnder(m_temp).isEmpty());
}

// Percent escapes in an address ("%2F", "%1A") look like the markers of a
// text with placeholders; the log must show the address as the file gives it.
void TestUpdateEndToEnd::logKeepsAddressesAsWritten() {
    // Percent escapes that the address must keep as written.
    const QByteArray path = "/files/morvane%2F1.2%1A.tar.gz";
    const QString address = m_server.baseUrl() + QString::fromLatin1(path);
    publish(controlFile(QStringLiteral("1.2.0"), path));
    m_server.routes[path] = {TestRoute::Body, 200, m_payload, {}};

    // Calls the check and the downloader directly, with no dialogs, so only the log and the URL
    // are under test.
    const CheckOutcome outcome = checkForUpdate(config());
    QCOMPARE(outcome.kind, CheckOutcome::Newer);
    // The parsed URL still shows the escapes exactly as the control file wrote them.
    QCOMPARE(outcome.manifest.download.url.toString(), address);
    UpdateDownloader downloader(config(), outcome.manifest.download);
    QSignalSpy done(&downloader, &UpdateDownloader::finished);
    downloader.start();
    // Waits up to 20 seconds for the finished signal.
    QVERIFY(done.wait(20000));
    QVERIFY2(downloader.succeeded(), qPrintable(downloader.error().logMessage()));

    const QString written = log();
    // The expected lines are built by concatenation, or by a single arg on a format whose only
    // marker is %1. The address therefore keeps "%2F" and "%1A" in them too.
    for (const QString &line : {QStringLiteral("url: ok (%1)").arg(address),
                                QStringLiteral("download: ") + address +
                                    QStringLiteral(" (%1 bytes)").arg(m_payload.size()),
                                QStringLiteral("download verified: ") + downloader.filePath()})
        QVERIFY2(written.contains(line), qPrintable(line + QStringLiteral("\n---\n") + written));
}

int main(int argc, char **argv) {
    // Dialogs are driven in code; no screen is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable is set before QApplication is constructed, which is when the platform
    // plugin is picked.
    QApplication app(argc, argv);
    TestUpdateEndToEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_update_e2e.moc"
