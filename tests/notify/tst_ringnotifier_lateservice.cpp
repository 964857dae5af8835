// A notification server that answers late, or that starts after the program:
// the notifications it shows are still the program's to close and to act on,
// and they are written the way it reads them. In-process on the fixture's
// clock, with a bus and a scripted server of the test's own.
#include "alarms/AlarmWatch.h"
#include "audio/AudioTestSupport.h"
#include "audio/SimpleSound.h"
#include "support/PrivateBus.h"
#include "support/ProgramFixture.h"
#include "support/ScriptedNotifyServer.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QtTest>

#include <optional>

using namespace audiotest;
using namespace scriptednotify;

class TestRingNotifierLateService : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void lateAnswer_data();
    void lateAnswer();
    void serverStartedAfterTheProgram();

private:
    // The program on buses of the test's own, with one alarm at 12:00:02.
    void startProgram(const QString &tone);
    void ring();

    QTemporaryDir m_tones;
    PrivateBus m_bus;
    std::optional<ProgramFixture> m_program;
};

void TestRingNotifierLateService::initTestCase() {
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        QFAIL("run under scripts/with-test-services.sh");
    QVERIFY(makeTone(m_tones.filePath("long.ogg"), 440, 20));
    QVERIFY(makeTone(m_tones.filePath("short.ogg"), 440, 0.8));
    QVERIFY(makeTone(m_tones.filePath("Tom & Jerry <i>x.mp3"), 440, 3));
    QVERIFY(m_bus.start());
}

void TestRingNotifierLateService::startProgram(const QString &tone) {
    m_program.emplace();
    m_program->app.setBuses(QDBusConnection::connectToBus(m_bus.address(), "program"),
                            QDBusConnection::connectToBus(m_bus.address(), "program"));
    QFile alarms(m_program->path("alarm.ran"));
    QVERIFY(alarms.open(QIODevice::WriteOnly));
    alarms.write("[UserAlarms]\r\n12 00 02 " + m_tones.filePath(tone).toUtf8() +
                 "\r\n[/UserAlarms]\r\n");
    alarms.close();
    m_program->writeSettings("[CLOCK]\nSilenciar=0\n");
    m_program->start();
}

void TestRingNotifierLateService::ring() {
    m_program->clock.set(QDateTime(m_program->clock.now().date(), QTime(12, 0, 2, 3)));
    optionsPart<AlarmWatch *>("Timer1")->checkAlarms();
}

// The server answers after three seconds, past the program's patience. The
// id is still taken: the notification's Stop works while the sound plays,
// and a notification whose sound ended meanwhile is closed once known.
void TestRingNotifierLateService::lateAnswer_data() {
    QTest::addColumn<QString>("tone");
    QTest::newRow("Stop after the late answer") << "long.ogg";
    QTest::newRow("the sound ended before the answer") << "short.ogg";
}

void TestRingNotifierLateService::lateAnswer() {
    QFETCH(QString, tone);
    QDBusConnection serviceBus = QDBusConnection::connectToBus(m_bus.address(), "service");
    ScriptedServer server(serviceBus, 3000, false);
    QVERIFY(serviceBus.registerObject(kPath, &server, QDBusConnection::ExportAllSlots));
    QVERIFY(serviceBus.registerService("org.freedesktop.Notifications"));
    auto cleanup = qScopeGuard([&] {
        m_program.reset();
        QDBusConnection::disconnectFromBus("program");
        serviceBus.unregisterService("org.freedesktop.Notifications");
        QDBusConnection::disconnectFromBus("service");
    });
    startProgram(tone);
    ring();
    QTRY_COMPARE_WITH_TIMEOUT(server.answered.size(), 1, 6000);
    const uint id = server.answered.first();
    if (tone == "long.ogg") {
        QVERIFY(SimpleSound::instance().isPlaying());
        server.invoke(id, "stop");
        QTRY_VERIFY_WITH_TIMEOUT(!SimpleSound::instance().isPlaying(), 2000);
    }
    QTRY_VERIFY_WITH_TIMEOUT(server.closed.contains(id), 2000);
    QCOMPARE(m_program->errors, QStringList());
}

// A server that takes the name after the program started is asked how it
// reads bodies: a file name with markup's characters is escaped for it.
void TestRingNotifierLateService::serverStartedAfterTheProgram() {
    startProgram("Tom & Jerry <i>x.mp3");
    QDBusConnection serviceBus = QDBusConnection::connectToBus(m_bus.address(), "service");
    ScriptedServer server(serviceBus, 0, true);
    auto cleanup = qScopeGuard([&] {
        m_program.reset();
        QDBusConnection::disconnectFromBus("program");
        serviceBus.unregisterService("org.freedesktop.Notifications");
        QDBusConnection::disconnectFromBus("service");
    });
    QTest::qWait(300);
    QVERIFY(serviceBus.registerObject(kPath, &server, QDBusConnection::ExportAllSlots));
    QVERIFY(serviceBus.registerService("org.freedesktop.Notifications"));
    QTRY_VERIFY_WITH_TIMEOUT(server.capabilityCalls > 0, 3000);
    QTest::qWait(200);
    ring();
    QTRY_COMPARE_WITH_TIMEOUT(server.bodies.size(), 1, 3000);
    QCOMPARE(server.bodies.first(), QString("Tom &amp; Jerry &lt;i&gt;x.mp3"));
}

QTEST_MAIN(TestRingNotifierLateService)
#include "tst_ringnotifier_lateservice.moc"
