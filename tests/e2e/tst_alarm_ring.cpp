// Alarms ring from the real program: alarm.ran written a few seconds ahead,
// the options window never opened, the sound recorded from the sink's monitor.
#include "ProgramRunner.h"
#include "audio/AudioTestSupport.h"

#include <QDateTime>
#include <QtTest>

using namespace audiotest;

class TestAlarmRing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void ringsOnItsSecondOnly();

private:
    QTemporaryDir m_tones;
};

void TestAlarmRing::initTestCase() {
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER") || qEnvironmentVariableIsEmpty("DISPLAY"))
        QFAIL("run under scripts/with-test-services.sh");
    QVERIFY(makeTone(m_tones.filePath("low tone é.ogg"), 440, 1.2));
    QVERIFY(makeTone(m_tones.filePath("high.flac"), 880, 1.2));
    QVERIFY(makeTone(m_tones.filePath("mid.mp3"), 660, 1.2));
}

// Steady-clock time of a wall-clock second's start.
static qint64 steadyAt(const QDateTime &wall) {
    const qint64 nowSteady = steadyNs();
    const qint64 nowWall = QDateTime::currentMSecsSinceEpoch();
    return nowSteady + (wall.toMSecsSinceEpoch() - nowWall) * 1000000;
}

static qint64 firstLoudSample(const QVector<int16_t> &s, qint64 from) {
    for (qint64 i = from; i < s.size(); ++i)
        if (qAbs(int(s[i])) > 1500)
            return i;
    return -1;
}

void TestAlarmRing::ringsOnItsSecondOnly() {
    ProgramRunner program;
    program.write("settings.ini", "[CLOCK]\nSilenciar=0\n");
    // Three rings 3 s apart: one alarm; two on one second (the second wins);
    // a missing file (the built-in sound).
    QDateTime now = QDateTime::currentDateTime();
    const QDateTime first = now.addSecs(now.time().msec() > 500 ? 5 : 4).addMSecs(-now.time().msec());
    const QDateTime second = first.addSecs(3), third = first.addSecs(6);
    auto line = [](const QDateTime &t, const QString &path) {
        return t.toString("HH mm ss").toUtf8() + ' ' + path.toUtf8() + "\r\n";
    };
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

    auto indexAt = [&](qint64 steady) {
        qint64 lo = 0, hi = recorder.sampleCount();
        while (lo < hi) {
            const qint64 mid = (lo + hi) / 2;
            const qint64 t = recorder.arrivalOf(mid);
            if (t >= 0 && t < steady)
                lo = mid + 1;
            else
                hi = mid;
        }
        return lo;
    };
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

QTEST_GUILESS_MAIN(TestAlarmRing)
#include "tst_alarm_ring.moc"
