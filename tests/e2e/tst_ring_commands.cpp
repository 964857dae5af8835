// What a user does with a ringing alarm of the real program, through the tray
// icon's menu: Stop alarm silences it at once; Snooze silences it and the
// same sound rings again a minute later, on its second. The sound is read off
// the sink (its streams, and a recording of its monitor).
#include "audio/AudioTestSupport.h"
#include "support/NotifyServer.h"
#include "support/ProgramRunner.h"
#include "support/RingTiming.h"

#include <QtTest>

using namespace audiotest;
using namespace ringtiming;

class TestRingCommands : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void stopFromTheTrayMenu();
    void dismissingTheNoticeStopsTheSound();
    void snoozeRingsAgainAMinuteLater();

private:
    // The program with one alarm of the long tone a few seconds from now and
    // Snooze set to a minute, started and ringing; the alarm's second.
    QDateTime startRinging(ProgramRunner &program, QProcess **process);

    QTemporaryDir m_tones;
};

void TestRingCommands::initTestCase() {
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER") || qEnvironmentVariableIsEmpty("DISPLAY"))
        QFAIL("run under scripts/with-test-services.sh");
    QVERIFY(makeTone(m_tones.filePath("long.ogg"), 660, 20));
}

QDateTime TestRingCommands::startRinging(ProgramRunner &program, QProcess **process) {
    program.write("settings.ini", "[CLOCK]\nSilenciar=0\n[OPTIONS]\nSnoozeMinutes=1\n");
    const QDateTime due = secondsAhead(4);
    program.write("alarm.ran", "[UserAlarms]\r\n" + alarmLine(due, m_tones.filePath("long.ogg")) +
                                   "[/UserAlarms]\r\n");
    *process = program.start();
    waitUntil([] { return ProgramRunner::playingStreams() > 0; }, 10000);
    return due;
}

void TestRingCommands::stopFromTheTrayMenu() {
    ProgramRunner program;
    CopiesGuard guard{program};
    QProcess *p = nullptr;
    startRinging(program, &p);
    QVERIFY(ProgramRunner::playingStreams() > 0);
    // Stop alarm is the menu's first item while a sound rings.
    QVERIFY(ProgramRunner::pickTrayMenuItem(1));
    QTRY_COMPARE_WITH_TIMEOUT(ProgramRunner::playingStreams(), 0, 1000);
    QCOMPARE(p->state(), QProcess::Running);
    p->terminate();
    QVERIFY(program.waitForExit(p, 2000));
}

// Closing the ring's notice (as a click on it does in most servers) is the
// user dealing with the ring: its sound stops.
void TestRingCommands::dismissingTheNoticeStopsTheSound() {
    if (!notifyserver::available())
        QSKIP("no notification server of the test services");
    notifyserver::clear();
    ProgramRunner program;
    CopiesGuard guard{program};
    QProcess *p = nullptr;
    startRinging(program, &p);
    QVERIFY(ProgramRunner::playingStreams() > 0);
    QTRY_VERIFY_WITH_TIMEOUT(notifyserver::displayed() == 1, 3000);
    notifyserver::dunstctl({"close"});
    QTRY_COMPARE_WITH_TIMEOUT(ProgramRunner::playingStreams(), 0, 1000);
    p->terminate();
    QVERIFY(program.waitForExit(p, 2000));
    notifyserver::clear();
}

void TestRingCommands::snoozeRingsAgainAMinuteLater() {
    ProgramRunner program;
    CopiesGuard guard{program};
    QProcess *p = nullptr;
    startRinging(program, &p);
    QVERIFY(ProgramRunner::playingStreams() > 0);
    // Snooze comes after Stop alarm.
    QVERIFY(ProgramRunner::pickTrayMenuItem(2));
    const QDateTime snoozed = QDateTime::currentDateTime();
    QTRY_COMPARE_WITH_TIMEOUT(ProgramRunner::playingStreams(), 0, 1000);
    const QDateTime again = snoozed.addMSecs(-snoozed.time().msec()).addSecs(60);
    QVERIFY(program.read("snooze.ini").contains("Path=" + m_tones.filePath("long.ogg").toUtf8()));
    // The ring a minute later owes nothing to the desktop: it is waited for
    // on the bare display only, and the other desktops' runs stop here.
    if (ProgramRunner::onOtherThanBare()) {
        p->terminate();
        QVERIFY(program.waitForExit(p, 2000));
        return;
    }

    Recorder recorder;
    QVERIFY(recorder.start());
    QVERIFY(waitUntil([&] { return QDateTime::currentDateTime() > again.addMSecs(1500); }, 70000));
    recorder.stop();
    const QVector<int16_t> samples = recorder.samples();
    const qint64 boundary = steadyAt(again);
    const qint64 onset = firstLoudSample(samples, indexAt(recorder, boundary - 1000000000LL));
    QVERIFY2(onset >= 0, "the snoozed alarm did not ring");
    const double offsetMs = (recorder.arrivalOf(onset) - boundary) / 1e6;
    qInfo("the snoozed alarm rang %.0f ms after its second", offsetMs);
    QVERIFY2(offsetMs >= -1000 && offsetMs <= 1000, qPrintable(QString::number(offsetMs)));
    QVERIFY(holdsTone(samples.mid(onset + 4800, 9600), 660));
    QVERIFY(program.read("snooze.ini").isEmpty());
    p->terminate();
    QVERIFY(program.waitForExit(p, 2000));
}

QTEST_GUILESS_MAIN(TestRingCommands)
#include "tst_ring_commands.moc"
