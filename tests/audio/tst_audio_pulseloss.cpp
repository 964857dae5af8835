// Losing the sound server in the middle of a play: the play ends with its
// done(), later plays end the same way, and the program goes on. Also the
// tests' own servers, which must run side by side on a machine with a session
// bus, as when CTest runs two audio tests at once.
#include "AudioTestSupport.h"
#include "audio/AudioInput.h"
#include "audio/DSAudioOut.h"
#include "audio/SimpleSound.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using namespace audiotest;

class TestPulseLoss : public QObject {
    Q_OBJECT

private slots:
    void serverKilledDuringPlay();
    void privateServersRunSideBySide();
};

void TestPulseLoss::serverKilledDuringPlay() {
    PrivatePulse pulse;
    QString error;
    QVERIFY2(pulse.start(&error), qPrintable(error));
    QTemporaryDir dir;
    const QString path = dir.filePath("long.ogg");
    QVERIFY(makeTone(path, 440, 10));

    auto input = createAudioInput(path);
    DSAudioOut out;
    QSignalSpy done(&out, &DSAudioOut::done);
    out.setInput(input.get());
    out.Run();
    QTRY_VERIFY_WITH_TIMEOUT(out.progress() >= 3, 3000);

    pulse.kill();
    QVERIFY(done.wait(6000));
    QCOMPARE(out.status(), DSAudioOut::Idle);
    QTest::qWait(200);
    QCOMPARE(done.count(), 1);

    // With no server, a new play ends at once rather than hanging.
    out.Run();
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 6000);
    QCOMPARE(out.status(), DSAudioOut::Idle);

    QElapsedTimer clock;
    clock.start();
    SimpleSound sound;
    QSignalSpy finished(&sound, &SimpleSound::finished);
    sound.play(path);
    QVERIFY(clock.elapsed() < 500);
    QVERIFY(finished.wait(6000));
}

void TestPulseLoss::privateServersRunSideBySide() {
    PrivatePulse first, second;
    QString error;
    QVERIFY2(first.start(&error), qPrintable(error));
    QVERIFY2(second.start(&error), qPrintable(error));
    QProcess info;
    info.start(QStringLiteral("pactl"),
               {QStringLiteral("-s"), first.server(), QStringLiteral("info")});
    QVERIFY(info.waitForFinished(5000));
    QCOMPARE(info.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestPulseLoss)
#include "tst_audio_pulseloss.moc"
