// The simple sound call that rings alarms, heard through a null sink.
#include "AudioTestSupport.h"
#include "audio/SimpleSound.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace audiotest;

namespace {
// Fundamentals of the built-in chime.
constexpr double kChime[] = {783.99, 1046.50, 1318.51};

// Adds the share of each of the three chime fundamentals and of each one's octave in the samples,
// so a recording of the built-in chime scores high even when its energy sits partly in the second
// harmonics.
double chimeShare(const QVector<int16_t> &samples) {
    double share = 0;
    for (double hz : kChime)
        share += toneShare(samples, hz) + toneShare(samples, 2 * hz);
    return share;
}

// Counts the lines `pactl list short sink-inputs` prints, one per stream on the server; a pactl
// that hasn't finished within 3 s gives -1, which never equals the 0 the tests wait for.
int sinkInputs() {
    QProcess pactl;
    pactl.start("pactl", {"list", "short", "sink-inputs"});
    if (!pactl.waitForFinished(3000))
        return -1;
    return int(pactl.readAllStandardOutput().count('\n'));
}
} // namespace

class TestSimpleSound : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void playsEachFormatOnce_data();
    void playsEachFormatOnce();
    void secondPlayCutsOffTheFirst();
    void unplayableFileRingsTheDefaultSound_data();
    void unplayableFileRingsTheDefaultSound();
    void programWideInstance();

private:
    QString file(const QString &name) const { return m_dir.filePath(name); }

    PrivatePulse m_pulse;
    Recorder m_recorder;
    QTemporaryDir m_dir;
};

// Starts the private sound server before the recorder that listens to it, then writes every sound
// file the tests read, so each test finds its files already in the temporary folder.
void TestSimpleSound::initTestCase() {
    QString error;
    QVERIFY2(m_pulse.start(&error), qPrintable(error));
    QVERIFY(m_recorder.start());
    for (const char *ext : {"ogg", "wav", "flac", "mp3", "wv", "m4a"})
        QVERIFY(makeTone(file(QStringLiteral("tone 1s.%1").arg(ext)), 440, 1));
    QVERIFY(makeTone(file("first.ogg"), 440, 3));
    QVERIFY(makeTone(file("second.mp3"), 1000, 2));
    QFile noise(file("noise.wav"));
    QVERIFY(noise.open(QIODevice::WriteOnly));
    // 4096 bytes of a fixed arithmetic pattern saved under a .wav name: the file exists but
    // doesn't decode as audio.
    for (int i = 0; i < 4096; ++i)
        noise.putChar(char((i * 7919) >> 3));
    // A valid start, then 1.5 GB of nothing (a sparse file: a few KB on disk).
    QVERIFY(QFile::copy(file("tone 1s.mp3"), file("huge.mp3")));
    QFile huge(file("huge.mp3"));
    // Growing the copy to 1500 × 1024 × 1024 = 1,572,864,000 bytes keeps the valid MP3 start and
    // fills the rest with zeros.
    QVERIFY(huge.resize(1500LL * 1024 * 1024));
}

void TestSimpleSound::playsEachFormatOnce_data() {
    QTest::addColumn<QString>("path");
    for (const char *ext : {"ogg", "wav", "flac", "mp3", "wv", "m4a"})
        QTest::newRow(ext) << file(QStringLiteral("tone 1s.%1").arg(ext));
    const QString ape = QStringLiteral(MORVANE_FIXTURES_DIR "/audio/tone-440.ape");
    if (QFile::exists(ape))
        QTest::newRow("ape") << ape;
    else
        qWarning("Monkey's Audio sample missing (%s): ape row left out", qPrintable(ape));
}

void TestSimpleSound::playsEachFormatOnce() {
    QFETCH(QString, path);
    SimpleSound sound;
    QSignalSpy finished(&sound, &SimpleSound::finished);
    m_recorder.restart(0);
    QElapsedTimer clock;
    clock.start();
    sound.play(path);
    // The call must return within 300 ms, so opening and decoding the file can't hold up the
    // caller.
    QVERIFY2(clock.elapsed() < 300, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(sound.isPlaying());
    QTest::qWait(600);
    QVERIFY(holdsTone(m_recorder.samples(), 440));
    sound.stop();
    QVERIFY(!sound.isPlaying());
    // An explicit stop() ends the sound without emitting finished().
    QCOMPARE(finished.count(), 0);
}

void TestSimpleSound::secondPlayCutsOffTheFirst() {
    SimpleSound sound;
    QSignalSpy finished(&sound, &SimpleSound::finished);
    sound.play(file("first.ogg"));
    QTest::qWait(500);
    sound.play(file("second.mp3"));
    // Restarting the recorder only after the second play keeps the first sound's earlier audio out
    // of the capture, so any 440 Hz left over means the first stream still played.
    m_recorder.restart();
    QTest::qWait(600);
    const auto heard = m_recorder.samples();
    QVERIFY(holdsTone(heard, 1000));
    QVERIFY2(toneShare(heard, 440) < 0.02, qPrintable(QString::number(toneShare(heard, 440))));

    // Played once: it ends by itself, and nothing is left running.
    QVERIFY(finished.wait(3000));
    QCOMPARE(finished.count(), 1);
    QVERIFY(!sound.isPlaying());
    // QTRY re-runs sinkInputs() until it returns 0 or 2000 ms pass, which covers the server
    // removing the ended stream a little after finished().
    QTRY_COMPARE_WITH_TIMEOUT(sinkInputs(), 0, 2000);
    m_recorder.restart();
    QTest::qWait(300);
    QVERIFY(isSilent(m_recorder.samples()));
}

void TestSimpleSound::unplayableFileRingsTheDefaultSound_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("missing") << file("deleted.ogg");
    QTest::newRow("not decodable") << file("noise.wav");
    QTest::newRow("unknown extension") << file("first.ogg.bak");
    QTest::newRow("empty path") << QString();
    QTest::newRow("1.5 GB of nothing behind a valid header") << file("huge.mp3");
}

// Each row's path can't be played, and the call must still ring the chime and then emit
// finished().
void TestSimpleSound::unplayableFileRingsTheDefaultSound() {
    QFETCH(QString, path);
    SimpleSound sound;
    QSignalSpy finished(&sound, &SimpleSound::finished);
    m_recorder.restart(0);
    QElapsedTimer call;
    call.start();
    sound.play(path);
    // The file is looked at on the output's worker: the call (an alarm's
    // ring) never waits on it.
    QVERIFY2(call.elapsed() < 500, qPrintable(QString::number(call.elapsed())));
    QVERIFY(finished.wait(4000));
    const auto heard = m_recorder.samples();
    // An RMS above 0.01 shows that something was heard, and the chime share shows that the sound
    // was the chime.
    QVERIFY2(rms(heard) > 0.01, qPrintable(QString::number(rms(heard))));
    QVERIFY2(chimeShare(heard) > 0.5, qPrintable(QString::number(chimeShare(heard))));
}

void TestSimpleSound::programWideInstance() {
    // instance() must return the same object on every call, with the application object as its
    // parent.
    SimpleSound &sound = SimpleSound::instance();
    QCOMPARE(&SimpleSound::instance(), &sound);
    QCOMPARE(sound.parent(), QCoreApplication::instance());
    m_recorder.restart(0);
    sound.play(file("tone 1s.wav"));
    QTest::qWait(500);
    QVERIFY(holdsTone(m_recorder.samples(), 440));
    sound.stop();
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestSimpleSound)
#include "tst_audio_simplesound.moc"
