// What the user does with a ringing alarm through its notification: dismiss
// it, let it expire, snooze it. In-process on the fixture's clock, with a bus
// and a scripted notification server of the test's own.
#include "alarms/AlarmWatch.h"
#include "alarms/SnoozeKeeper.h"
#include "audio/AudioTestSupport.h"
#include "audio/SimpleSound.h"
#include "notify/RingNotifier.h"
#include "support/PrivateBus.h"
#include "support/ProgramFixture.h"
#include "support/ScriptedNotifyServer.h"
#include "support/SinkMute.h"

#include <QAction>
#include <QDBusConnection>
#include <QLabel>
#include <QSystemTrayIcon>
#include <QtTest>

#include <optional>

using namespace audiotest;
using namespace scriptednotify;

class TestRingCommands : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void closedNotification_data();
    void closedNotification();
    void snoozeRingsAgain();
    void snoozeOutlivesARestart();
    void nextAlarmHint_data();
    void nextAlarmHint();
    void keepAwakeWithoutLoginManager();

private:
    // The program with one alarm at 12:00:02 and Snooze set to a minute,
    // rung; returns the id of its notification.
    uint ring();

    QTemporaryDir m_tones;
    PrivateBus m_bus;
    std::optional<ProgramFixture> m_program;
    std::optional<ScriptedServer> m_server;
};

void TestRingCommands::initTestCase() {
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        QFAIL("run under scripts/with-test-services.sh");
    QVERIFY(makeTone(m_tones.filePath("long.ogg"), 440, 20));
    QVERIFY(m_bus.start());
}

void TestRingCommands::init() {
    QDBusConnection serviceBus = QDBusConnection::connectToBus(m_bus.address(), "service");
    m_server.emplace(serviceBus, 0, false);
    QVERIFY(serviceBus.registerObject(kPath, &*m_server, QDBusConnection::ExportAllSlots));
    QVERIFY(serviceBus.registerService("org.freedesktop.Notifications"));
    m_program.emplace();
    m_program->app.setBuses(QDBusConnection::connectToBus(m_bus.address(), "program"),
                            QDBusConnection::connectToBus(m_bus.address(), "program"));
}

void TestRingCommands::cleanup() {
    m_program.reset();
    QDBusConnection::disconnectFromBus("program");
    QDBusConnection serviceBus = QDBusConnection::connectToBus(m_bus.address(), "service");
    serviceBus.unregisterObject(kPath);
    serviceBus.unregisterService("org.freedesktop.Notifications");
    m_server.reset();
    QDBusConnection::disconnectFromBus("service");
}

uint TestRingCommands::ring() {
    QFile alarms(m_program->path("alarm.ran"));
    if (!alarms.open(QIODevice::WriteOnly))
        return 0;
    alarms.write("[UserAlarms]\r\n12 00 02 " + m_tones.filePath("long.ogg").toUtf8() +
                 "\r\n[/UserAlarms]\r\n");
    alarms.close();
    m_program->writeSettings("[CLOCK]\nSilenciar=0\n[OPTIONS]\nSnoozeMinutes=1\n");
    m_program->start();
    m_program->clock.set(QDateTime(m_program->clock.now().date(), QTime(12, 0, 2, 3)));
    optionsPart<AlarmWatch *>("Timer1")->checkAlarms();
    if (!QTest::qWaitFor([&] { return !m_server->answered.isEmpty(); }, 3000))
        return 0;
    return m_server->answered.last();
}

// Dismissed by the user, the ring is over: its sound stops and nothing is
// left to snooze. Expired, it goes on ringing.
void TestRingCommands::closedNotification_data() {
    QTest::addColumn<uint>("reason");
    QTest::addColumn<bool>("stops");
    QTest::newRow("dismissed") << 2u << true;
    QTest::newRow("expired") << 1u << false;
}

void TestRingCommands::closedNotification() {
    QFETCH(uint, reason);
    QFETCH(bool, stops);
    const uint id = ring();
    QVERIFY(id != 0);
    QVERIFY(SimpleSound::instance().isPlaying());
    m_server->close(id, reason);
    QTest::qWait(500);
    QCOMPARE(SimpleSound::instance().isPlaying(), !stops);
    QCOMPARE(m_program->app.ringNotifier()->snoozable(), !stops);
    QCOMPARE(clockAction("ActStopAlarm")->isVisible(), !stops);
}

// Snooze in the notification: the sound stops, the menu tells when it comes
// back, and a minute later the same alarm rings again with its notification.
void TestRingCommands::snoozeRingsAgain() {
    const uint id = ring();
    QVERIFY(id != 0);
    QVERIFY(m_server->actions.last().contains("snooze"));
    m_server->invoke(id, "snooze");
    QTRY_VERIFY_WITH_TIMEOUT(!SimpleSound::instance().isPlaying(), 2000);
    SnoozeKeeper *snooze = m_program->app.snooze();
    QVERIFY(snooze->pending());
    QCOMPARE(snooze->dueAt().time(), QTime(12, 1, 2));
    QVERIFY(clockAction("ActSnoozedUntil")->isVisible());
    QCOMPARE(clockAction("ActSnoozedUntil")->text(), QString("Adiado até 12:01"));
    QVERIFY(QFile::exists(m_program->path("snooze.ini")));

    m_program->clock.advance(59000);
    snooze->check();
    QVERIFY(!SimpleSound::instance().isPlaying());
    const int shown = m_server->summaries.size();
    m_program->clock.advance(1000);
    snooze->check();
    QVERIFY(SimpleSound::instance().isPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(m_server->summaries.size() > shown, 3000);
    QCOMPARE(m_server->summaries.last(), QString("Alarme das 12:00:02"));
    QVERIFY(!snooze->pending());
    QVERIFY(!clockAction("ActSnoozedUntil")->isVisible());
    QVERIFY(!QFile::exists(m_program->path("snooze.ini")));
}

// A pending snooze is kept in its file: the program's next start takes it up;
// a damaged file is ignored.
void TestRingCommands::snoozeOutlivesARestart() {
    const uint id = ring();
    QVERIFY(id != 0);
    clockAction("ActSnooze")->trigger();
    QVERIFY(m_program->app.snooze()->pending());
    m_program->stop();
    m_program->start();
    SnoozeKeeper *snooze = m_program->app.snooze();
    QVERIFY(snooze->pending());
    QCOMPARE(snooze->dueAt().time(), QTime(12, 1, 2));
    QCOMPARE(snooze->alarm().path, m_tones.filePath("long.ogg"));
    QCOMPARE(clockAction("ActSnoozedUntil")->text(), QString("Adiado até 12:01"));

    m_program->stop();
    QFile damaged(m_program->path("snooze.ini"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("\x01\x02 nothing of ours");
    damaged.close();
    m_program->start();
    QVERIFY(!m_program->app.snooze()->pending());
    QVERIFY(m_program->errors.isEmpty());
}

// The tray icon's hint names the next alarm and how long until it, and says
// why it would not be heard; the alarms page shows the same warning.
void TestRingCommands::nextAlarmHint_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("warning");
    QTest::newRow("heard") << ""
                           << "";
    QTest::newRow("file gone") << "file gone"
                               << "O ficheiro do alarme não existe ou não é um som: tocará o "
                                  "som predefinido.";
    QTest::newRow("speakers muted") << "muted"
                                    << "Não será ouvido: os altifalantes estão em silêncio.";
}

void TestRingCommands::nextAlarmHint() {
    QFETCH(QString, fault);
    QFETCH(QString, warning);
    SinkMuteKeeper keeper;
    if (fault == "muted")
        setSinkMute(true);
    const QString file =
        fault == "file gone" ? m_tones.filePath("gone.ogg") : m_tones.filePath("long.ogg");
    QFile alarms(m_program->path("alarm.ran"));
    QVERIFY(alarms.open(QIODevice::WriteOnly));
    alarms.write("[UserAlarms]\r\n14 05 30 " + file.toUtf8() + "\r\n[/UserAlarms]\r\n");
    alarms.close();
    m_program->writeSettings("[CLOCK]\nSilenciar=0\n");
    m_program->start();
    auto *tray = clockPart<QSystemTrayIcon *>("TrayIcon");
    const QString next = "Morvane\nPróximo alarme 14:05:30 (daqui a 2 h 6 min)";
    const QString expected = warning.isEmpty() ? next : next + "\n" + warning;
    QTRY_COMPARE_WITH_TIMEOUT(tray->toolTip(), expected, 3000);
    QCOMPARE(optionsPart<QLabel *>("lblRingWarning")->text(), warning);
    QVERIFY(keeper.restore());
}

// Without a login manager to ask, Keep the computer awake cannot be had: the
// item is disabled and its hint says why.
void TestRingCommands::keepAwakeWithoutLoginManager() {
    m_program->start();
    QAction *keepAwake = clockAction("ActKeepAwake");
    QTRY_VERIFY_WITH_TIMEOUT(!keepAwake->isEnabled(), 5000);
    QVERIFY(!keepAwake->toolTip().isEmpty());
    QVERIFY(m_program->errors.isEmpty());
}

QTEST_MAIN(TestRingCommands)
#include "tst_ringcommands.moc"
