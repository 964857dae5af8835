// An alarm's sound rung over and over until stopped, and rising from silence,
// heard through a null sink.
#include "AudioTestSupport.h"
#include "audio/SimpleSound.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <cstdlib>
#include <memory>

using namespace audiotest;
using namespace std::chrono_literals;

namespace {

// Level (rms of full scale) of the recording between two times, in seconds.
double levelBetween(const QVector<int16_t> &samples, double from, double to) {
    const qsizetype first = qsizetype(from * kRecordRate);
    const qsizetype last = std::min<qsizetype>(samples.size(), qsizetype(to * kRecordRate));
    return last > first ? rms(samples.mid(first, last - first)) : 0.0;
}

// The quietest 20 ms of the recording between two times, in seconds, and
// where it starts.
struct Quietest {
    double level = 1.0;
    double at = -1;
};
Quietest quietestBetween(const QVector<int16_t> &samples, double from, double to) {
    Quietest quietest;
    for (double t = from; t + 0.02 <= to; t += 0.01) {
        const double level = levelBetween(samples, t, t + 0.02);
        if (level < quietest.level)
            quietest = {level, t};
    }
    return quietest;
}

double residentMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Files of /proc have no size: read to the end, not line by line.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

// Seconds into the recording where sound is first heard; -1 for none.
double firstHeard(const QVector<int16_t> &samples) {
    for (qsizetype i = 0; i < samples.size(); ++i) {
        if (std::abs(samples[i]) > 300)
            return double(i) / kRecordRate;
    }
    return -1;
}

RingOptions repeating(std::chrono::milliseconds limit = RingOptions::RepeatLimit) {
    RingOptions options;
    options.repeat = true;
    options.repeatLimit = limit;
    return options;
}

} // namespace

class TestRingOptions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void repeatPlaysUntilEnded_data();
    void repeatPlaysUntilEnded();
    void repeatEndsByItselfAtItsLimit();
    void laterRepetitionThatFailsEndsTheRing_data();
    void laterRepetitionThatFailsEndsTheRing();
    void levelRisesOverTheFade_data();
    void levelRisesOverTheFade();
    void manyRepetitionsKeepMemoryFlat();

private:
    QString file(const QString &name) const { return m_dir.filePath(name); }

    PrivatePulse m_pulse;
    Recorder m_recorder;
    QTemporaryDir m_dir;
};

void TestRingOptions::initTestCase() {
    QCOMPARE(RingOptions{}.repeatLimit, std::chrono::milliseconds(10min));
    QCOMPARE(RingOptions{}.repeat, false);
    QCOMPARE(RingOptions{}.fadeSeconds, 0);
    QString error;
    QVERIFY2(m_pulse.start(&error), qPrintable(error));
    QVERIFY(m_recorder.start());
    QVERIFY(makeTone(file("short.wav"), 440, 0.4));
    QVERIFY(makeTone(file("short.ogg"), 440, 0.4));
    QVERIFY(makeTone(file("half.wav"), 440, 0.5));
    QVERIFY(makeTone(file("long.wav"), 440, 4));
    QVERIFY(makeTone(file("other.wav"), 1000, 1));
    QVERIFY(makeTone(file("blip.wav"), 440, 0.005));
}

void TestRingOptions::repeatPlaysUntilEnded_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("end");
    QTest::newRow("wav, stopped") << file("short.wav") << "stop";
    QTest::newRow("ogg, stopped") << file("short.ogg") << "stop";
    QTest::newRow("wav, cut off by a newer ring") << file("short.wav") << "newer";
    QTest::newRow("wav, the program ending") << file("short.wav") << "destroyed";
}

void TestRingOptions::repeatPlaysUntilEnded() {
    QFETCH(QString, path);
    QFETCH(QString, end);
    auto sound = std::make_unique<SimpleSound>();
    QSignalSpy finished(sound.get(), &SimpleSound::finished);
    QSignalSpy playing(sound.get(), &SimpleSound::playingChanged);
    // Whatever the previous test played is let in first, and dropped.
    m_recorder.restart(250);
    sound->play(path, repeating());
    // From the moment it is heard (the first play of a process loads the
    // decoders), three times the file's length, and more.
    QVERIFY(waitUntil([&] { return firstHeard(m_recorder.samples()) >= 0; }, 3000));
    const double start = firstHeard(m_recorder.samples());
    QTest::qWait(1300);
    QVERIFY(sound->isPlaying());
    QCOMPARE(finished.count(), 0);
    const auto heard = m_recorder.samples();
    QVERIFY2(holdsTone(heard.mid(qsizetype((start + 0.9) * kRecordRate)), 440),
             "heard after the file's end");
    // No gap where one repetition follows another.
    const double level = levelBetween(heard, start + 0.05, start + 1.25);
    const Quietest quietest = quietestBetween(heard, start + 0.05, start + 1.25);
    QVERIFY2(quietest.level > 0.5 * level, qPrintable(QStringLiteral("%1 at %2 s, of %3")
                                                          .arg(quietest.level)
                                                          .arg(quietest.at - start)
                                                          .arg(level)));

    if (end == "stop") {
        sound->stop();
        QVERIFY(!sound->isPlaying());
        QCOMPARE(playing.count(), 2);
        QCOMPARE(playing.last().value(0).toBool(), false);
    } else if (end == "newer") {
        sound->play(file("other.wav"));
        QVERIFY(finished.wait(3000)); // the newer one's single play
    } else {
        sound.reset();
    }
    m_recorder.restart();
    QTest::qWait(400);
    const auto after = m_recorder.samples();
    QVERIFY2(
        toneShare(after, 440) < 0.02 || isSilent(after),
        qPrintable(QStringLiteral("440 Hz share after the end %1").arg(toneShare(after, 440))));
    if (sound) {
        QTest::qWait(300);
        QCOMPARE(finished.count(), end == "newer" ? 1 : 0);
        QVERIFY(!sound->isPlaying());
    }
}

void TestRingOptions::repeatEndsByItselfAtItsLimit() {
    SimpleSound sound;
    QSignalSpy finished(&sound, &SimpleSound::finished);
    QSignalSpy playing(&sound, &SimpleSound::playingChanged);
    m_recorder.restart(250);
    QElapsedTimer clock;
    clock.start();
    sound.play(file("short.wav"), repeating(1500ms));
    QVERIFY(finished.wait(4000));
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(elapsed >= 1400 && elapsed < 2800, qPrintable(QString::number(elapsed)));
    QCOMPARE(finished.count(), 1);
    QVERIFY(!sound.isPlaying());
    QCOMPARE(playing.last().value(0).toBool(), false);
    // It played to its limit, past the file's own end, and then stopped.
    const auto heard = m_recorder.samples();
    QVERIFY(holdsTone(heard.mid(int(0.9 * kRecordRate), int(0.4 * kRecordRate)), 440));
    m_recorder.restart();
    QTest::qWait(300);
    QVERIFY(isSilent(m_recorder.samples()));
    QCOMPARE(finished.count(), 1);
}

void TestRingOptions::laterRepetitionThatFailsEndsTheRing_data() {
    QTest::addColumn<bool>("deleted");
    QTest::newRow("file deleted") << true;
    QTest::newRow("file no longer a sound") << false;
}

void TestRingOptions::laterRepetitionThatFailsEndsTheRing() {
    QFETCH(bool, deleted);
    const QString path = file("changing.wav");
    QFile::remove(path);
    QVERIFY(QFile::copy(file("half.wav"), path));
    SimpleSound sound;
    QSignalSpy finished(&sound, &SimpleSound::finished);
    sound.play(path, repeating());
    QTest::qWait(700); // into its second repetition
    QVERIFY(sound.isPlaying());
    if (deleted) {
        QVERIFY(QFile::remove(path));
    } else {
        QFile garbage(path);
        QVERIFY(garbage.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (int i = 0; i < 4096; ++i)
            garbage.putChar(char((i * 7919) >> 3));
    }
    QVERIFY(finished.wait(3000));
    QCOMPARE(finished.count(), 1);
    QVERIFY(!sound.isPlaying());
    m_recorder.restart();
    QTest::qWait(300);
    QVERIFY(isSilent(m_recorder.samples()));
}

void TestRingOptions::levelRisesOverTheFade_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("repeat");
    QTest::addColumn<int>("fadeSeconds");
    QTest::newRow("no fade") << file("long.wav") << false << 0;
    QTest::newRow("2 s fade") << file("long.wav") << false << 2;
    QTest::newRow("2 s fade over repetitions of half a second") << file("half.wav") << true << 2;
    QTest::newRow("no fade, repeating") << file("half.wav") << true << 0;
}

void TestRingOptions::levelRisesOverTheFade() {
    QFETCH(QString, path);
    QFETCH(bool, repeat);
    QFETCH(int, fadeSeconds);

    // Today's level: the file played with no options.
    static double full = 0;
    if (full == 0) {
        SimpleSound plain;
        m_recorder.restart(250);
        plain.play(file("long.wav"));
        QTest::qWait(1000);
        full = levelBetween(m_recorder.samples(), 0.5, 1.0);
        plain.stop();
        QVERIFY2(full > 0.02, qPrintable(QString::number(full)));
    }

    SimpleSound sound;
    RingOptions options;
    options.repeat = repeat;
    options.fadeSeconds = fadeSeconds;
    m_recorder.restart(250);
    sound.play(path, options);
    // The recording starts as the play is asked for; the sound reaches the
    // sink a little later, so each stretch is as late in the ring, or less.
    QTest::qWait(3300);
    const auto heard = m_recorder.samples();
    sound.stop();
    const double early = levelBetween(heard, 0.0, 0.5);
    const double middle = levelBetween(heard, 1.0, 1.5);
    const double late = levelBetween(heard, 2.6, 3.2);
    const QString levels = QStringLiteral("early %1, middle %2, late %3, full %4")
                               .arg(early)
                               .arg(middle)
                               .arg(late)
                               .arg(full);
    QVERIFY2(late > 0.85 * full && late < 1.15 * full, qPrintable(levels));
    if (fadeSeconds > 0) {
        QVERIFY2(early < 0.1 * late, qPrintable(levels));
        QVERIFY2(middle > 2 * early && middle < 0.8 * late, qPrintable(levels));
    } else {
        QVERIFY2(levelBetween(heard, 0.3, 0.5) > 0.85 * full, qPrintable(levels));
    }
    // Past the fade, every repetition starts at full level.
    if (repeat) {
        const Quietest quietest = quietestBetween(heard, 2.5, 3.2);
        QVERIFY2(
            quietest.level > 0.7 * full,
            qPrintable(
                QStringLiteral("%1 at %2 s, %3").arg(quietest.level).arg(quietest.at).arg(levels)));
    }
}

// Two hundred repetitions a second: far more than an alarm's ten minutes of
// a short sound give, in a few seconds.
void TestRingOptions::manyRepetitionsKeepMemoryFlat() {
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__) || defined(MORVANE_TSAN)
    QSKIP("a sanitizer's allocator keeps freed memory and its own records: the resident size "
          "says nothing of the program's here");
#endif
    SimpleSound sound;
    QSignalSpy finished(&sound, &SimpleSound::finished);
    m_recorder.restart(0);
    sound.play(file("blip.wav"), repeating());
    // The recording is let go before each measure: it grows by itself.
    QTest::qWait(1500);
    m_recorder.restart(0);
    const double before = residentMb();
    QTest::qWait(8000);
    QVERIFY2(rms(m_recorder.samples().mid(7 * kRecordRate)) > 0.02, "still heard");
    m_recorder.restart(0);
    const double after = residentMb();
    QVERIFY(sound.isPlaying());
    QCOMPARE(finished.count(), 0);
    sound.stop();
    qInfo("resident: %.1f MB, then %.1f MB", before, after);
    QVERIFY2(before > 0 && after - before < 2,
             qPrintable(QStringLiteral("%1 MB, then %2 MB").arg(before).arg(after)));
}

QTEST_GUILESS_MAIN(TestRingOptions)
#include "tst_audio_ringoptions.moc"
