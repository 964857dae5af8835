// The real program under a long run of alarms: first one a second, each a
// short sound that ends by itself; then many in every second, each cutting
// off the one before. It must neither crash nor grow, every second that holds
// alarms must reach the sink (with the last alarm of the second heard), and
// Exit must still write its files. MORVANE_STRESS_SECONDS sets the length of
// the run (default 45 s; the sanitizer runs make it longer).
#include "audio/AudioTestSupport.h"
#include "support/ProgramRunner.h"
#include "support/RingTiming.h"

#include <QFile>
#include <QtTest>

using namespace audiotest;
using namespace ringtiming;

namespace {

#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__) || defined(MORVANE_TSAN)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

constexpr int kPerSecond = 30;

qint64 residentKiB(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

} // namespace

class TestRingStress : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void manyRingsThenExit();

private:
    QTemporaryDir m_tones;
};

void TestRingStress::initTestCase() {
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER") || qEnvironmentVariableIsEmpty("DISPLAY"))
        QFAIL("run under scripts/with-test-services.sh");
    QVERIFY(makeTone(m_tones.filePath("z.ogg"), 880, 0.3));
    QVERIFY(makeTone(m_tones.filePath("a.ogg"), 440, 0.3));
    // Alarms of one second must differ in their file: a duplicate would be
    // asked about when the list loads.
    for (int i = 1; i < kPerSecond; ++i)
        QVERIFY(QFile::copy(m_tones.filePath("a.ogg"),
                            m_tones.filePath(QStringLiteral("a%1.ogg").arg(i, 2, 10, QChar('0')))));
}

void TestRingStress::manyRingsThenExit() {
    const int seconds = qEnvironmentVariableIntValue("MORVANE_STRESS_SECONDS") > 0
                            ? qEnvironmentVariableIntValue("MORVANE_STRESS_SECONDS")
                            : 45;
    const int single = seconds * 2 / 3, crowded = seconds - single;

    ProgramRunner program;
    CopiesGuard guard{program};
    program.write("settings.ini", "[CLOCK]\nSilenciar=0\n");
    // Ahead of the start, which under the sanitizers takes seconds.
    const QDateTime first = secondsAhead(kSanitized ? 12 : 6);
    QByteArray alarms = "[UserAlarms]\r\n";
    for (int s = 0; s < single; ++s)
        alarms += alarmLine(first.addSecs(s), m_tones.filePath("a.ogg"));
    for (int s = single; s < seconds; ++s) {
        for (int i = 1; i < kPerSecond; ++i)
            alarms +=
                alarmLine(first.addSecs(s),
                          m_tones.filePath(QStringLiteral("a%1.ogg").arg(i, 2, 10, QChar('0'))));
        alarms += alarmLine(first.addSecs(s), m_tones.filePath("z.ogg"));
    }
    alarms += "[/UserAlarms]\r\n";
    program.write("alarm.ran", alarms);

    Recorder recorder;
    QVERIFY(recorder.start());
    QProcess *p = program.start();
    QTRY_COMPARE_WITH_TIMEOUT(ProgramRunner::trayIcons().size(), 1, 15000);

    // Resident size after the first rings (the sound's libraries loaded) and
    // at the end of the run.
    QVERIFY(waitUntil([&] { return QDateTime::currentDateTime() > first.addSecs(single / 3); },
                      (single / 3 + 30) * 1000));
    const qint64 early = residentKiB(p->processId());
    const QDateTime last = first.addSecs(seconds - 1);
    QVERIFY(waitUntil([&] { return QDateTime::currentDateTime() > last.addMSecs(1500); },
                      (seconds + 30) * 1000));
    QCOMPARE(p->state(), QProcess::Running);
    const qint64 late = residentKiB(p->processId());
    qInfo("resident %lld KiB after a third of the single rings, %lld KiB at the end", early, late);
    recorder.stop();

    const QVector<int16_t> samples = recorder.samples();
    const qint64 budgetMs = kSanitized ? 600 : 150;
    int silentSeconds = 0, wrongTone = 0;
    double worstMs = 0;
    for (int s = 0; s < seconds; ++s) {
        const qint64 boundary = steadyAt(first.addSecs(s));
        const qint64 start = indexAt(recorder, boundary);
        const qint64 onset =
            firstLoudSample(samples, start, indexAt(recorder, boundary + budgetMs * 1000000));
        if (onset < 0) {
            ++silentSeconds;
            qWarning("second %d of the run: nothing reached the sink", s);
            continue;
        }
        worstMs = std::max(worstMs, (recorder.arrivalOf(onset) - boundary) / 1e6);
        // The last alarm of a crowded second is the one heard to its end.
        if (s >= single) {
            const QVector<int16_t> tail = samples.mid(onset + 4800, 4800);
            if (!holdsTone(tail, 880)) {
                ++wrongTone;
                qWarning("second %d of the run: the last alarm was not the one heard", s);
            }
        }
    }
    qInfo("%d seconds of alarms (%d single, %d with %d each): %d silent, %d with another "
          "sound, first sound at worst %.0f ms after its second",
          seconds, single, crowded, kPerSecond, silentSeconds, wrongTone, worstMs);
    QCOMPARE(silentSeconds, 0);
    QCOMPARE(wrongTone, 0);
    if (!kSanitized) // the sanitizers keep freed memory aside
        QVERIFY2(late - early < 4096,
                 qPrintable(QStringLiteral("grew by %1 KiB").arg(late - early)));

    QVERIFY(ProgramRunner::pickFromTrayMenu(false));
    QVERIFY2(program.waitForExit(p, 5000), "Exit did not end the program");
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QCOMPARE(p->exitCode(), 0);
    const QByteArray ini = program.read("settings.ini");
    QVERIFY2(ini.indexOf("[OPTIONS]") > ini.indexOf("[CLOCK]"), ini.constData());
    QCOMPARE(program.read("alarm.ran"), alarms);
}

QTEST_GUILESS_MAIN(TestRingStress)
#include "tst_ring_stress.moc"
