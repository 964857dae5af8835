// The program while the Updates command waits for the server: the user's input
// is served (a real click on the test display, through the X server), a second
// Updates command meanwhile does nothing, and the program's end cuts the wait
// short without any box.

#include "TestHttpsServer.h"

#include "update/Ed25519.h"
#include "update/UpdateCommand.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const UpdateTexts Texts{QStringLiteral("Não há nova versão disponível."),
                        QStringLiteral("O programa está actualizado."),
                        QStringLiteral("Informação")};
const QByteArray ControlPath = "/wuMorvane/Morvane.INF";

// Counts the dialogs that come up, answers each message box with OK, and
// closes whatever is still up after a while so that a broken run fails
// instead of hanging.
class DialogWatch : public QObject {
public:
    DialogWatch() {
        qApp->installEventFilter(this);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *w = QApplication::activeModalWidget();
            if (auto *box = qobject_cast<QMessageBox *>(w)) {
                box->button(QMessageBox::Ok)->click();
            } else if (w && m_elapsed.elapsed() > 30000) {
                w->close();
            }
        });
        m_elapsed.start();
        m_timer.start(20);
    }
    ~DialogWatch() override { qApp->removeEventFilter(this); }

    int shown = 0;
    QStringList texts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show && qobject_cast<QDialog *>(watched)) {
            ++shown;
            if (auto *box = qobject_cast<QMessageBox *>(watched))
                texts << box->text();
        }
        return false;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_elapsed;
};

} // namespace

class TestUpdateWait : public QObject {
    Q_OBJECT

    QTemporaryDir m_root;
    TestHttpsServer m_server;
    ed25519::KeyPair m_keys = ed25519::generate();
    QString m_program;

    UpdateConfig config() const {
        UpdateConfig c;
        c.baseUrl = QUrl(m_server.baseUrl());
        c.publicKey = m_keys.publicKey;
        c.platform = QStringLiteral("linux");
        c.currentVersion = QVersionNumber({1, 0, 0, 1});
        c.filesFolder = m_program;
        c.tempLocation = m_root.filePath(QStringLiteral("temp"));
        c.idleTimeoutMs = 10000;
        c.checkDeadlineMs = 10000;
        c.tls = m_server.clientConfiguration();
        c.proxy = QNetworkProxy(QNetworkProxy::NoProxy);
        return c;
    }

    // A signed control file of our own version, its answer held back: the
    // server says nothing for `silentMs`, then sends it (never, for -1).
    void publishUpToDate(int silentMs) {
        const QByteArray control =
            "[Release]\nformat=1\nproduct=Morvane\nchannel=stable\nserial=3\nexpires=" +
            QDateTime::currentDateTimeUtc().addDays(7).toString(Qt::ISODate).toLatin1() +
            "\nversion=1.0.0.1\n[Download.linux]\nurl=https://127.0.0.1/m.tar.gz\nsize=1\n"
            "sha256=" +
            QByteArray(64, '0') + "\n";
        TestRoute route{TestRoute::Body, 200, control, {}};
        if (silentMs < 0) {
            route.kind = TestRoute::StallBeforeHeaders;
        } else {
            // The head at once and the whole body after silentMs.
            route.kind = TestRoute::Trickle;
            route.pieces = 1;
            route.intervalMs = silentMs;
        }
        m_server.routes[ControlPath] = route;
        m_server.routes[ControlPath + ".sig"] = {
            TestRoute::Body,
            200,
            ed25519::encodeSignatureFile(ed25519::sign(control, m_keys.seed)),
            {}};
    }

    QString log() const {
        QFile f(QDir(m_program).filePath(QStringLiteral("WUPDATE.LOG")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private slots:
    void initTestCase() {
        QVERIFY(m_root.isValid());
        const QString certs = m_root.filePath(QStringLiteral("certs"));
        QVERIFY(QDir().mkpath(certs));
        QString why;
        QVERIFY2(m_server.setUpCertificates(certs, &why), qPrintable(why));
        QVERIFY(m_server.listen(QHostAddress::LocalHost, 0));
    }

    void init() {
        static int run = 0;
        m_program = m_root.filePath(QStringLiteral("program%1").arg(++run));
        QVERIFY(QDir().mkpath(m_program));
        m_server.routes.clear();
    }

    void userInputServedDuringCheck() {
        publishUpToDate(4000);
        QPushButton button(QStringLiteral("Other work"));
        button.setGeometry(60, 80, 240, 120);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        const QPoint at = button.mapToGlobal(button.rect().center());

        DialogWatch watch;
        bool clicked = false;
        bool clickedBeforeAnswer = false;
        connect(&button, &QPushButton::clicked, &button, [&] {
            clicked = true;
            clickedBeforeAnswer = watch.shown == 0;
        });
        QProcess click;
        QTimer::singleShot(300, &button, [&] {
            click.start(QStringLiteral("xdotool"),
                        {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                         QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
                         QStringLiteral("1")});
        });

        QCOMPARE(runUpdateCheck(nullptr, Texts, config(), {}), UpdateCheckResult::UpToDate);
        QVERIFY(click.state() == QProcess::NotRunning || click.waitForFinished(10000));
        QCOMPARE(click.exitCode(), 0);
        QVERIFY(clicked);
        QVERIFY(clickedBeforeAnswer);
        QCOMPARE(watch.shown, 1);
    }

    void secondUpdatesCommandWhileOneRuns() {
        publishUpToDate(1500);
        UpdateCheckResult second = UpdateCheckResult::UpToDate;
        int shownDuringSecond = -1;
        DialogWatch watch;
        QTimer::singleShot(300, &watch, [&] {
            second = runUpdateCheck(nullptr, Texts, config(), {});
            shownDuringSecond = watch.shown;
        });
        QCOMPARE(runUpdateCheck(nullptr, Texts, config(), {}), UpdateCheckResult::UpToDate);
        QCOMPARE(second, UpdateCheckResult::AlreadyRunning);
        QCOMPARE(shownDuringSecond, 0);
        QVERIFY2(watch.texts == QStringList{upToDateMessage(Texts)},
                 qPrintable(watch.texts.join(u'|') + u'\n' + log()));
        QCOMPARE(log().count(QStringLiteral("check: ")), 1);
    }

    // Exit (or a signal, or the session's end) ends every loop of the program
    // with exit(); the command then returns at once and shows nothing.
    void programEndDuringCheck() {
        publishUpToDate(-1);
        UpdateCheckResult result = UpdateCheckResult::UpToDate;
        bool returned = false;
        QElapsedTimer sinceEnd;
        DialogWatch watch;
        QTimer::singleShot(0, &watch, [&] {
            result = runUpdateCheck(nullptr, Texts, config(), {});
            returned = true;
        });
        QTimer::singleShot(500, &watch, [&] {
            sinceEnd.start();
            QCoreApplication::exit(0);
        });
        // Whatever happens, the loop below ends; the timer goes with the test.
        QTimer failsafe;
        failsafe.setSingleShot(true);
        connect(&failsafe, &QTimer::timeout, &watch, [] { QCoreApplication::exit(1); });
        failsafe.start(20000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(returned);
        QVERIFY(sinceEnd.elapsed() < 2000);
        QCOMPARE(result, UpdateCheckResult::Interrupted);
        QCOMPARE(watch.shown, 0);
        QVERIFY2(log().contains(QStringLiteral("result: check stopped, the program is ending")),
                 qPrintable(log()));
    }
};

int main(int argc, char **argv) {
    // Real input through the X server of the test services.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    // As in the program: closing a test's window must not end the application.
    app.setQuitOnLastWindowClosed(false);
    TestUpdateWait test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_update_wait.moc"
