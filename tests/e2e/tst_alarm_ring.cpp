// Alarms ring from the real program: alarm.ran written a few seconds ahead,
// the options window never opened, the sound recorded from the sink's monitor.
// Every way of ending the program ends it promptly while an alarm rings.
#include "audio/AudioTestSupport.h"
#include "support/ProgramRunner.h"
#include "support/RingTiming.h"

#include <QDateTime>
#include <QtTest>

#include <csignal>

using namespace audiotest;
using namespace ringtiming;

class TestAlarmRing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void ringsOnItsSecondOnly();
    void endsWhileASoundPlays_data();
    void endsWhileASoundPlays();
    void endsWhenTheDisplayGoes();
    void ringsAfterBeingHeldUp();

private:
    QByteArray writeLongAlarm(const ProgramRunner &program) const;

    QTemporaryDir m_tones;
};

void TestAlarmRing::initTestCase() {
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER") || qEnvironmentVariableIsEmpty("DISPLAY"))
        QFAIL("run under scripts/with-test-services.sh");
    QVERIFY(makeTone(m_tones.filePath("low tone é.ogg"), 440, 1.2));
    QVERIFY(makeTone(m_tones.filePath("high.flac"), 880, 1.2));
    QVERIFY(makeTone(m_tones.filePath("mid.mp3"), 660, 1.2));
    QVERIFY(makeTone(m_tones.filePath("long.ogg"), 440, 20));
}

void TestAlarmRing::ringsOnItsSecondOnly() {
    if (ProgramRunner::onOtherThanBare())
        QSKIP("no window takes part: run on the bare display");
    ProgramRunner program;
    program.write("settings.ini", "[CLOCK]\nSilenciar=0\n");
    // Three rings 3 s apart: one alarm; two on one second (the second wins);
    // a missing file (the built-in sound).
    const QDateTime first = secondsAhead(4);
    const QDateTime second = first.addSecs(3), third = first.addSecs(6);
    const auto line = alarmLine;
    program.write("alarm.ran", "[UserAlarms]\r\n" + line(first, m_tones.filePath("mid.mp3")) +
                                   line(second, m_tones.filePath("low tone é.ogg")) +
                                   line(second, m_tones.filePath("high.flac")) +
                                   line(third, m_tones.filePath("gone.wav")) + "[/UserAlarms]\r\n");
    Recorder recorder;
    QVERIFY(recorder.start());
    program.start();
    QVERIFY(waitUntil([&] { return QDateTime::currentDateTime() > third.addMSecs(1500); }, 15000));
    recorder.stop();
    const QVector<int16_t> samples = recorder.samples();

    auto indexAt = [&](qint64 steady) { return ringtiming::indexAt(recorder, steady); };
    struct Ring {
        QDateTime at;
        double hz;
        const char *what;
    };
    for (const Ring &ring : {Ring{first, 660, "one alarm"}, Ring{second, 880, "two on one second"},
                             Ring{third, 0, "missing file"}}) {
        const qint64 boundary = steadyAt(ring.at);
        // Nothing in the half second before the alarm's second.
        const qint64 quietFrom = indexAt(boundary - 500000000LL);
        const qint64 start = indexAt(boundary);
        QVERIFY2(isSilent(samples.mid(quietFrom, start - quietFrom)), ring.what);
        const qint64 onset = firstLoudSample(samples, start);
        QVERIFY2(onset >= 0, ring.what);
        const double latencyMs = (recorder.arrivalOf(onset) - boundary) / 1e6;
        qInfo("%s: first sound %.0f ms after its second", ring.what, latencyMs);
        QVERIFY2(latencyMs <= 150, qPrintable(QString("%1: %2 ms").arg(ring.what).arg(latencyMs)));
        const QVector<int16_t> heard = samples.mid(onset + 4800, 24000);
        if (ring.hz > 0) {
            QVERIFY2(holdsTone(heard, ring.hz), ring.what);
            if (ring.hz == 880)
                QVERIFY2(toneShare(heard, 440) < 0.05, "the first of two alarms is cut off");
        } else {
            QVERIFY2(!isSilent(heard), "the built-in sound rings for a missing file");
        }
    }
}

// Sound on, and one alarm with the 20 s sound three seconds from now; returns
// the alarm file's bytes.
QByteArray TestAlarmRing::writeLongAlarm(const ProgramRunner &program) const {
    program.write("settings.ini", "[CLOCK]\nSilenciar=0\n");
    const QByteArray alarms = "[UserAlarms]\r\n" +
                              alarmLine(secondsAhead(3), m_tones.filePath("long.ogg")) +
                              "[/UserAlarms]\r\n";
    program.write("alarm.ran", alarms);
    return alarms;
}

void TestAlarmRing::endsWhileASoundPlays_data() {
    QTest::addColumn<QString>("how");
    for (const char *how :
         {"menu Exit", "icon double-click", "language restart", "SIGTERM", "SIGINT"})
        QTest::newRow(how) << QString(how);
}

// A 20 s sound rings; the program is asked to end. It ends within a second of
// the request, with both sections written and alarm.ran as it was.
void TestAlarmRing::endsWhileASoundPlays() {
    QFETCH(QString, how);
    if (how == "icon double-click" && ProgramRunner::statusNotifierTray())
        QSKIP("a StatusNotifier tray reports no double-click on the icon");
    ProgramRunner program;
    CopiesGuard guard{program};
    const QByteArray alarms = writeLongAlarm(program);
    QProcess *p = program.start();
    const qint64 firstPid = p->processId();
    QList<XWindow> icons;
    QTRY_COMPARE_WITH_TIMEOUT((icons = ProgramRunner::trayIcons()).size(), 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(ProgramRunner::playingStreams() > 0, 8000);

    if (how == "menu Exit") {
        QVERIFY(ProgramRunner::pickFromTrayMenu(false));
    } else if (how == "icon double-click") {
        ProgramRunner::clickAt(icons.first().geometry.center(), 1, 2);
    } else if (how == "language restart") {
        // English: left column, second row; then Yes by its mnemonic, asked in
        // Portuguese: "&Sim".
        QVERIFY(!ProgramRunner::pressFlag("Opções...", 1, false, true).id.isEmpty());
        QList<XWindow> question;
        QTRY_VERIFY_WITH_TIMEOUT(!(question = ProgramRunner::visibleNamed("Atenção...")).isEmpty(),
                                 5000);
        ProgramRunner::answer(question.first(), "s");
    } else {
        ::kill(pid_t(firstPid), how == "SIGTERM" ? SIGTERM : SIGINT);
    }
    QElapsedTimer sinceRequest;
    sinceRequest.start();
    const bool ended = program.waitForExit(p, 1000);
    qInfo("%s: %s after %lld ms", qPrintable(how), ended ? "ended" : "still running",
          sinceRequest.elapsed());
    QVERIFY2(ended, "the program did not end within a second of the request");
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QCOMPARE(p->exitCode(), 0);

    const QByteArray ini = program.read("settings.ini");
    QVERIFY2(ini.contains("[CLOCK]") && ini.indexOf("[OPTIONS]") > ini.indexOf("[CLOCK]"),
             ini.constData());
    QCOMPARE(program.read("alarm.ran"), alarms);
    QTRY_COMPARE_WITH_TIMEOUT(ProgramRunner::playingStreams(), 0, 1000);

    if (how == "language restart") {
        QVERIFY(ini.contains("\nDMActiveLang=2\n"));
        // The new copy runs in the old one's place, silent: the alarm's second
        // has passed.
        QTRY_VERIFY_WITH_TIMEOUT(program.runningCopies().size() == 1 &&
                                     program.runningCopies().first() != firstPid &&
                                     ProgramRunner::trayIcons().size() == 1,
                                 10000);
        QCOMPARE(ProgramRunner::playingStreams(), 0);
    } else {
        QThread::msleep(300);
        QVERIFY(program.runningCopies().isEmpty());
        QVERIFY(ProgramRunner::trayIcons().isEmpty());
    }
}

// The X server of the user's session goes away under a ringing program (the
// session ends, the server crashes): the program writes its settings and
// ends, as at Exit. The server is one of the test's own.
void TestAlarmRing::endsWhenTheDisplayGoes() {
    if (ProgramRunner::onOtherThanBare())
        QSKIP("no window takes part: run on the bare display");
    QProcess server;
    const QString display = ProgramRunner::startOwnDisplay(server);
    QVERIFY(!display.isEmpty());

    ProgramRunner program;
    CopiesGuard guard{program};
    const QByteArray alarms = writeLongAlarm(program);
    QProcess *p = program.start(display);
    QTRY_VERIFY_WITH_TIMEOUT(ProgramRunner::playingStreams() > 0, 8000);

    server.terminate();
    QVERIFY(server.waitForFinished(5000));
    QElapsedTimer sinceGone;
    sinceGone.start();
    QVERIFY2(program.waitForExit(p, 1000), "the program outlived its display by a second");
    qInfo("ended %lld ms after its display", sinceGone.elapsed());
    const QByteArray ini = program.read("settings.ini");
    QVERIFY2(ini.indexOf("[OPTIONS]") > ini.indexOf("[CLOCK]") && ini.contains("\nLeft="),
             ini.constData());
    QCOMPARE(program.read("alarm.ran"), alarms);
    QTRY_COMPARE_WITH_TIMEOUT(ProgramRunner::playingStreams(), 0, 1000);
}

// The program is held up for 20 s (stopped, then continued) across an alarm's
// second, longer than the watch catches up after a jump of the clock: the
// alarm rings as soon as it runs again, once. Under the sanitizers the
// program runs several times slower, and so may its start of the sound.
void TestAlarmRing::ringsAfterBeingHeldUp() {
    if (ProgramRunner::onOtherThanBare())
        QSKIP("no window takes part: run on the bare display");
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
    constexpr int ringBudgetMs = 4000;
#else
    constexpr int ringBudgetMs = 1000;
#endif
    ProgramRunner program;
    program.write("settings.ini", "[CLOCK]\nSilenciar=0\n");
    const QDateTime due = secondsAhead(6);
    program.write("alarm.ran", "[UserAlarms]\r\n" + alarmLine(due, m_tones.filePath("mid.mp3")) +
                                   "[/UserAlarms]\r\n");
    QProcess *p = program.start();
    QTRY_COMPARE_WITH_TIMEOUT(ProgramRunner::trayIcons().size(), 1, 5000);
    // The icon comes with the clock window; the watch starts with the options
    // window after it. An alarm due before the program has read its list is
    // not one it rings: let the start finish (under the sanitizers it takes
    // over a second) before holding the program up.
    QTest::qWait(2000);
    QVERIFY(QDateTime::currentDateTime() < due.addMSecs(-500));
    ::kill(pid_t(p->processId()), SIGSTOP);
    QElapsedTimer held;
    held.start();
    QVERIFY(waitUntil([&] { return held.elapsed() >= 20000; }, 25000));
    QCOMPARE(ProgramRunner::playingStreams(), 0);
    ::kill(pid_t(p->processId()), SIGCONT);
    QElapsedTimer sinceContinued;
    sinceContinued.start();
    QTRY_VERIFY_WITH_TIMEOUT(ProgramRunner::playingStreams() > 0, ringBudgetMs);
    qInfo("rang %lld ms after running again", sinceContinued.elapsed());
    // The 1.2 s tone ends and nothing rings again.
    QTRY_COMPARE_WITH_TIMEOUT(ProgramRunner::playingStreams(), 0, 5000);
    QTest::qWait(1500);
    QCOMPARE(ProgramRunner::playingStreams(), 0);
    p->terminate();
    QVERIFY(program.waitForExit(p, 2000));
}

QTEST_GUILESS_MAIN(TestAlarmRing)
#include "tst_alarm_ring.moc"
