// Keep the computer awake, in the real program: with the item ticked, the
// login manager (python3-dbusmock's logind template, on a system bus of the
// test's own) holds the program's sleep and idle block while an alarm comes
// within twelve hours, and lets it go once the alarm has rung.
#include "audio/AudioTestSupport.h"
#include "support/LoginInhibitors.h"
#include "support/PrivateBus.h"
#include "support/ProgramRunner.h"
#include "support/RingTiming.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QtTest>

using namespace audiotest;
using namespace ringtiming;

namespace {
const QString kPython = QStringLiteral("/usr/bin/python3");
const QString kService = QStringLiteral("org.freedesktop.login1");
} // namespace

class TestKeepAwake : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void heldUntilTheAlarmRang();

private:
    QTemporaryDir m_tones;
};

void TestKeepAwake::initTestCase() {
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER") || qEnvironmentVariableIsEmpty("DISPLAY"))
        QFAIL("run under scripts/with-test-services.sh");
    QProcess check;
    check.start(kPython, {"-c", "import dbusmock"});
    QVERIFY2(check.waitForFinished(10000) && check.exitCode() == 0,
             "python3-dbusmock is missing (scripts/install-deps.sh)");
    QVERIFY(makeTone(m_tones.filePath("tone.ogg"), 440, 1));
}

void TestKeepAwake::heldUntilTheAlarmRang() {
    if (ProgramRunner::onOtherThanBare())
        QSKIP("no window takes part: run on the bare display");
    PrivateBus system;
    QVERIFY(system.start());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DBUS_SYSTEM_BUS_ADDRESS", system.address());
    QProcess logind;
    logind.setProcessEnvironment(env);
    logind.setStandardOutputFile(QProcess::nullDevice());
    logind.start(kPython, {"-m", "dbusmock", "--template", "logind"});
    QVERIFY(logind.waitForStarted());
    auto stopLogind = qScopeGuard([&] {
        logind.terminate();
        if (!logind.waitForFinished(3000))
            logind.kill();
    });
    QDBusConnection bus = QDBusConnection::connectToBus(system.address(), "test system bus");
    auto dropBus = qScopeGuard([] { QDBusConnection::disconnectFromBus("test system bus"); });
    QVERIFY(QTest::qWaitFor([&] { return bus.interface()->isServiceRegistered(kService).value(); },
                            10000));

    ProgramRunner program;
    CopiesGuard guard{program};
    program.write("settings.ini", "[CLOCK]\nSilenciar=0\n[OPTIONS]\nKeepAwake=1\n");
    const QDateTime due = secondsAhead(6);
    program.write("alarm.ran", "[UserAlarms]\r\n" + alarmLine(due, m_tones.filePath("tone.ogg")) +
                                   "[/UserAlarms]\r\n");
    QProcess *p = program.start({program.file("morvane")}, env);
    const QString held = "sleep:idle|Morvane|Alarme das " + due.toString("HH:mm:ss") + "|block";
    QTRY_COMPARE_WITH_TIMEOUT(loginInhibitors(bus), QStringList{held}, 5000);
    QVERIFY(QDateTime::currentDateTime() < due);
    // Rung, the alarm's next time is a day away: nothing holds the machine.
    QVERIFY(waitUntil([&] { return QDateTime::currentDateTime() > due.addMSecs(500); }, 10000));
    QTRY_COMPARE_WITH_TIMEOUT(loginInhibitors(bus), QStringList{}, 3000);
    p->terminate();
    QVERIFY(program.waitForExit(p, 2000));
    QVERIFY(program.read("settings.ini").contains("\nKeepAwake=1\n"));
}

QTEST_GUILESS_MAIN(TestKeepAwake)
#include "tst_keep_awake.moc"
