// The audio engine end to end: real files made with ffmpeg, played through a
// PulseAudio null sink and checked by recording its monitor.
#include "AudioTestSupport.h"
#include "audio/AudioInput.h"
#include "audio/DSAudioOut.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

using namespace audiotest;

namespace {

// Everything an output reported, and the state it was in when it said so.
struct EventLog {
    // Both connections use the output itself as context, so each handler runs on the output's
    // thread even when the signal comes from a worker. The two flags start true and are ANDed on
    // every call, so one delivery on another thread, or one done() outside Idle, keeps them false
    // for the rest of the test.
    explicit EventLog(DSAudioOut &out) {
        QObject::connect(&out, &DSAudioOut::progressed, &out, [this, &out](int p) {
            progress.append(p);
            onGuiThread = onGuiThread && QThread::currentThread() == out.thread();
        });
        QObject::connect(&out, &DSAudioOut::done, &out, [this, &out] {
            ++done;
            idleAtDone = idleAtDone && out.status() == DSAudioOut::Idle;
            onGuiThread = onGuiThread && QThread::currentThread() == out.thread();
        });
    }
    // Every progress value in the order it arrived, so the tests can check its first, last and
    // ordering.
    QVector<int> progress;
    int done = 0;
    bool idleAtDone = true;
    bool onGuiThread = true;
};

// Empty and one-element vectors count as increasing, but equal neighbours do not: {0, 5, 5} gives
// false, so a repeated report fails the check.
bool strictlyIncreasing(const QVector<int> &values) {
    for (qsizetype i = 1; i < values.size(); ++i) {
        if (values[i] <= values[i - 1])
            return false;
    }
    return true;
}

} // namespace

class TestAudioEngine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void formats_data();
    void formats();
    void inputByExtension_data();
    void inputByExtension();
    void fullPlayReportsProgressThenOneDone();
    void stopAsyncEndsWithOneDone();
    void stopSyncDropsPendingNotifications();
    void runRaisesWhenBusyOrWithoutInput();
    void pauseSilencesAndResumeGoesOn();
    void jumpMovesWithinTheFile();
    void jumpPastTheEndEndsThePlay();
    void failureOnTheWorkerEndsWithOneDone();
    void rapidCommandsStayConsistent();
    void badInput_data();
    void badInput();

private:
    // Paths point into the temporary directory that initTestCase checks and fills; they live until
    // the test object is destroyed.
    QString tone(const QString &name) const { return m_dir.filePath(name); }

    PrivatePulse m_pulse;
    Recorder m_recorder;
    QTemporaryDir m_dir;
};

void TestAudioEngine::initTestCase() {
    QString error;
    QVERIFY2(m_pulse.start(&error), qPrintable(error));
    QVERIFY(m_recorder.start());
    QVERIFY(m_dir.isValid());
    QVERIFY(makeTone(tone("tone.ogg"), 440, 2));
    QVERIFY(makeTone(tone("tone.wav"), 440, 2, 22050, 1));
    QVERIFY(makeTone(tone("campainha manhã çé.flac"), 440, 2, 48000));
    QVERIFY(makeTone(tone("tone.mp3"), 440, 2));
    QVERIFY(makeTone(tone("tone.wv"), 440, 2));
    QVERIFY(makeTone(tone("tone.m4a"), 440, 2));
    QVERIFY(makeTone(tone("long.wav"), 660, 20, 22050, 1));
    QVERIFY(makeTone(tone("short.ogg"), 440, 1));
}

void TestAudioEngine::formats_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("seconds");
    QTest::newRow("ogg") << tone("tone.ogg") << 2;
    QTest::newRow("wav mono 22 kHz") << tone("tone.wav") << 2;
    QTest::newRow("flac, blank and accents in name") << tone("campainha manhã çé.flac") << 2;
    QTest::newRow("mp3") << tone("tone.mp3") << 2;
    // The Monkey's Audio sample is read from the source fixtures, so formats skips this row when
    // that file is missing.
    QTest::newRow("ape") << QStringLiteral(MORVANE_FIXTURES_DIR "/audio/tone-440.ape") << 3;
    QTest::newRow("wv") << tone("tone.wv") << 2;
    QTest::newRow("m4a") << tone("tone.m4a") << 2;
}

// Each format must decode, report its length in whole seconds and be heard at 440 Hz. After that,
// a synchronous stop must return already Idle, go silent and send no done().
void TestAudioEngine::formats() {
    QFETCH(QString, path);
    QFETCH(int, seconds);
    if (!QFile::exists(path))
        QSKIP(qPrintable(QStringLiteral("Monkey's Audio sample missing: %1").arg(path)));

    auto input = createAudioInput(path);
    QVERIFY(input);
    QVERIFY(input->isValid());
    QCOMPARE(input->totalTime(), seconds);

    DSAudioOut out;
    EventLog log(out);
    out.setInput(input.get());
    // The recording starts again here, so the tone check sees only this play.
    m_recorder.restart(0);
    out.Run();
    QTest::qWait(800);
    QVERIFY2(holdsTone(m_recorder.samples(), 440),
             qPrintable(QStringLiteral("rms %1, share at 440 Hz %2")
                            .arg(rms(m_recorder.samples()))
                            .arg(toneShare(m_recorder.samples(), 440))));
    // After 800 ms of a 2 to 3 s file, progress has moved off 0.
    QVERIFY(out.progress() > 0);

    out.Stop(false);
    QCOMPARE(out.status(), DSAudioOut::Idle);
    m_recorder.restart();
    QTest::qWait(400);
    QVERIFY2(isSilent(m_recorder.samples()),
             qPrintable(QStringLiteral("rms after stop %1").arg(rms(m_recorder.samples()))));
    // A synchronous stop ends the play without any done(), even after the 400 ms wait.
    QCOMPARE(log.done, 0);
}

// Matching is case-insensitive and uses only the last suffix of the file name. A dot in a folder
// name, a second extension or an unknown type gives no input, shown as an empty kind. The paths
// need not exist.
void TestAudioEngine::inputByExtension_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("kind");
    QTest::newRow("upper case") << "/x/ALARM.MP3"
                                << "MP3In";
    QTest::newRow("mixed case") << "/x/alarm.Mp3"
                                << "MP3In";
    QTest::newRow("ogg") << "/x/a.ogg"
                         << "VorbisIn";
    QTest::newRow("wav") << "/x/a.WAV"
                         << "WaveIn";
    QTest::newRow("flac") << "/x/a.flac"
                          << "FLACIn";
    QTest::newRow("ape") << "/x/a.ape"
                         << "MACIn";
    QTest::newRow("wv") << "/x/a.wv"
                        << "WVIn";
    QTest::newRow("m4a") << "/x/a.M4A"
                         << "MP4In";
    QTest::newRow("second extension") << "/x/alarme.mp3.bak"
                                      << "";
    QTest::newRow("no extension") << "/x/alarme"
                                  << "";
    QTest::newRow("dot in folder only") << "/x.mp3/alarme"
                                        << "";
    QTest::newRow("other audio") << "/x/a.aiff"
                                 << "";
}

void TestAudioEngine::inputByExtension() {
    QFETCH(QString, path);
    QFETCH(QString, kind);
    const auto input = createAudioInput(path);
    static const QMap<AudioFormat, QString> names{
        {AudioFormat::Mp3, "MP3In"},          {AudioFormat::Vorbis, "VorbisIn"},
        {AudioFormat::Wave, "WaveIn"},        {AudioFormat::Flac, "FLACIn"},
        {AudioFormat::MonkeysAudio, "MACIn"}, {AudioFormat::WavPack, "WVIn"},
        {AudioFormat::Mpeg4, "MP4In"}};
    // Both a null input and a format missing from names give an empty string, so only the rows
    // expecting no input can match these cases.
    const QString actual = input ? names.value(input->format()) : QString();
    QCOMPARE(actual, kind);
    // The input must keep the path exactly as given, with its case unchanged.
    if (input)
        QCOMPARE(input->fileName(), path);
}

// Run from Idle must report Playing at once. The extra 300 ms after the first done() gives a
// second done() time to arrive, so the count of one is meaningful.
void TestAudioEngine::fullPlayReportsProgressThenOneDone() {
    auto input = createAudioInput(tone("tone.mp3"));
    DSAudioOut out;
    EventLog log(out);
    out.setInput(input.get());
    m_recorder.restart(0);
    QElapsedTimer clock;
    clock.start();
    out.Run();
    QCOMPARE(out.status(), DSAudioOut::Playing);
    QVERIFY(waitUntil([&] { return log.done > 0; }, 6000));
    const qint64 elapsed = clock.elapsed();
    QTest::qWait(300);

    QCOMPARE(log.done, 1);
    QVERIFY(log.idleAtDone);
    QVERIFY(log.onGuiThread);
    // With more than 20 reports over 2 s, progress arrives at least about every 100 ms.
    QVERIFY2(log.progress.size() > 20, qPrintable(QString::number(log.progress.size())));
    QVERIFY(strictlyIncreasing(log.progress));
    QCOMPARE(log.progress.first(), 0);
    QCOMPARE(log.progress.last(), 100);
    QCOMPARE(out.progress(), 100);
    // The end is when the last sample was played, not when decoding ran dry.
    QVERIFY2(elapsed >= 1900 && elapsed < 4000, qPrintable(QString::number(elapsed)));
    // The recording started just before Run, so it holds only this play and its silence.
    const auto heard = m_recorder.samples();
    QVERIFY(holdsTone(heard, 440));
    // The whole two seconds reached the sink: the tail was not cut off. A sine
    // is above a quarter of its peak 83.9 % of the time.
    int peak = 0;
    // Loud samples are those above a quarter of the peak. At recording rate R, a full 2 s tone
    // gives about 2 × 0.839 × R of them, so audibleSeconds ≈ 2. A tail cut by 0.1 s gives about
    // 1.9, which fails the lower bound of 1.95.
    for (int16_t s : heard)
        peak = std::max(peak, std::abs(int(s)));
    qsizetype loud = 0;
    for (int16_t s : heard)
        loud += std::abs(int(s)) > peak / 4 ? 1 : 0;
    const double audibleSeconds = double(loud) / (0.839 * kRecordRate);
    QVERIFY2(audibleSeconds > 1.95 && audibleSeconds < 2.1,
             qPrintable(QString::number(audibleSeconds)));
}

// An asynchronous stop must return within 50 ms. Stopping twice before the end still yields
// exactly one done(), delivered while the output is Idle, and then silence.
void TestAudioEngine::stopAsyncEndsWithOneDone() {
    auto input = createAudioInput(tone("long.wav"));
    DSAudioOut out;
    EventLog log(out);
    out.Stop(true); // idle: nothing happens
    QTest::qWait(100);
    QCOMPARE(log.done, 0);

    out.setInput(input.get());
    out.Run();
    QTest::qWait(300);
    QElapsedTimer clock;
    clock.start();
    out.Stop(true);
    QVERIFY(clock.elapsed() < 50);
    out.Stop(true);
    QVERIFY(waitUntil([&] { return log.done > 0; }, 2000));
    QTest::qWait(300);
    QCOMPARE(log.done, 1);
    QVERIFY(log.idleAtDone);
    m_recorder.restart();
    QTest::qWait(300);
    QVERIFY(isSilent(m_recorder.samples()));
}

// The msleep below blocks this thread's event loop, so progress notifications from the worker
// queue up undelivered. The synchronous stop must discard them, which is why the count does not
// grow during the later 400 ms wait.
void TestAudioEngine::stopSyncDropsPendingNotifications() {
    auto input = createAudioInput(tone("tone.wav"));
    DSAudioOut out;
    EventLog log(out);
    out.setInput(input.get());
    out.Run();
    QTest::qWait(200);
    const qsizetype before = log.progress.size();
    // Keep the loop away while the worker queues progress, then stop.
    QThread::msleep(400);
    out.Stop(false);
    QCOMPARE(out.status(), DSAudioOut::Idle);
    QTest::qWait(400);
    QCOMPARE(log.progress.size(), before);
    QCOMPARE(log.done, 0);

    // The same output then plays a whole file again, with its own end; its
    // progress starts again from a reported 0, not from where the last run was.
    const qsizetype firstOfRun = log.progress.size();
    out.Run();
    QVERIFY(waitUntil([&] { return log.done > 0; }, 5000));
    QCOMPARE(log.done, 1);
    QVERIFY(log.progress.size() > firstOfRun);
    QCOMPARE(log.progress.at(firstOfRun), 0);
    QCOMPARE(log.progress.last(), 100);
}

// Run must throw AudioError with no input, while Playing and while Paused, and the error must
// carry a message. Once a synchronous stop returns the output to Idle, Run is accepted again.
void TestAudioEngine::runRaisesWhenBusyOrWithoutInput() {
    DSAudioOut out;
    QCOMPARE(out.progress(), 0);
    QVERIFY_THROWS_EXCEPTION(AudioError, out.Run());
    auto input = createAudioInput(tone("long.wav"));
    out.setInput(input.get());
    out.Run();
    QVERIFY_THROWS_EXCEPTION(AudioError, out.Run());
    out.Pause();
    QVERIFY_THROWS_EXCEPTION(AudioError, out.Run());
    // This only inspects the message. The line before already proved that this call throws.
    try {
        out.Run();
    } catch (const std::exception &e) {
        QVERIFY(std::strlen(e.what()) > 0);
    }
    out.Stop(false);
    out.Run(); // idle again: accepted
    out.Stop(false);
}

// Resume does nothing while Idle. The 150 ms wait after Pause lets audio already queued in the
// sink drain before the recording restarts.
void TestAudioEngine::pauseSilencesAndResumeGoesOn() {
    auto input = createAudioInput(tone("long.wav"));
    DSAudioOut out;
    EventLog log(out);
    out.Resume(); // idle: nothing
    QCOMPARE(out.status(), DSAudioOut::Idle);
    out.setInput(input.get());
    out.Run();
    QTest::qWait(500);
    out.Pause();
    QCOMPARE(out.status(), DSAudioOut::Paused);
    QTest::qWait(150);
    const int pausedAt = out.progress();
    m_recorder.restart();
    QTest::qWait(500);
    QVERIFY(isSilent(m_recorder.samples()));
    QCOMPARE(out.progress(), pausedAt);
    // Jump must be ignored while paused. Resuming for 600 ms of the 20 s file adds about 3
    // progress points, which stays under the allowed 15; an honoured Jump(500) would add about 50.
    out.Jump(500); // paused: nothing
    out.Resume();
    QCOMPARE(out.status(), DSAudioOut::Playing);
    m_recorder.restart(0);
    QTest::qWait(600);
    QVERIFY(holdsTone(m_recorder.samples(), 660));
    QVERIFY2(out.progress() > pausedAt && out.progress() < pausedAt + 15,
             qPrintable(QStringLiteral("%1 -> %2").arg(pausedAt).arg(out.progress())));
    out.Stop(false);
    QCOMPARE(log.done, 0);
}

// As the assertions read it, Jump moves by thousandths of the file from the current place. After
// 0.3 s (about 1.5 %), Jump(500) lands between 50 and 60, and Jump(-1000) is clamped at the start.
void TestAudioEngine::jumpMovesWithinTheFile() {
    auto input = createAudioInput(tone("long.wav"));
    DSAudioOut out;
    EventLog log(out);
    out.Jump(100); // idle: nothing
    out.setInput(input.get());
    out.Run();
    QTest::qWait(300);
    out.Jump(500);
    QVERIFY(waitUntil([&] { return out.progress() >= 50; }, 1500));
    QVERIFY(out.progress() < 60);
    out.Jump(-1000); // held at the start
    QVERIFY(waitUntil([&] { return out.progress() < 10; }, 1500));
    m_recorder.restart();
    QTest::qWait(400);
    QVERIFY(holdsTone(m_recorder.samples(), 660)); // still playing after the jumps
    QCOMPARE(log.done, 0);
    out.Stop(false);
}

// Jump(920) after 0.2 s puts progress at 92 or more, leaving at most 1.6 s of the 20 s. Jump(100)
// asks for 2 s more, so the play must end within 800 ms, well before the remaining audio could
// finish.
void TestAudioEngine::jumpPastTheEndEndsThePlay() {
    auto input = createAudioInput(tone("long.wav"));
    DSAudioOut out;
    EventLog log(out);
    out.setInput(input.get());
    out.Run();
    QTest::qWait(200);
    out.Jump(920);
    QVERIFY(waitUntil([&] { return out.progress() >= 92; }, 1500));
    QElapsedTimer clock;
    clock.start();
    out.Jump(100); // less than a tenth (under 1.6 s) left
    QVERIFY(waitUntil([&] { return log.done > 0; }, 2000));
    QVERIFY2(clock.elapsed() < 800, qPrintable(QString::number(clock.elapsed())));
    QTest::qWait(200);
    QCOMPARE(log.done, 1);
    QCOMPARE(out.status(), DSAudioOut::Idle);
}

// The input is validated first and the file is removed before Run. A read failure on the worker
// must still end in exactly one done() and Idle.
void TestAudioEngine::failureOnTheWorkerEndsWithOneDone() {
    // Valid when checked, gone when played.
    const QString path = tone("vanishing.wav");
    QVERIFY(QFile::copy(tone("tone.wav"), path));
    auto input = createAudioInput(path);
    QVERIFY(input->isValid());
    QVERIFY(QFile::remove(path));
    DSAudioOut out;
    EventLog log(out);
    out.setInput(input.get());
    out.Run();
    QVERIFY(waitUntil([&] { return log.done > 0; }, 2000));
    QTest::qWait(200);
    QCOMPARE(log.done, 1);
    QCOMPARE(out.status(), DSAudioOut::Idle);
}

// There are 40 runs. i % 5 picks a wait of 0, 7, 14, 21 or 28 ms, and i % 3 picks pause, jump and
// resume, a backward jump, or nothing. For example, i = 13 waits 21 ms and then calls Jump(-200).
// Each synchronous stop must leave Idle with no done(), and a final asynchronous stop shows the
// output still ends normally.
void TestAudioEngine::rapidCommandsStayConsistent() {
    // Alarms and an impatient user: runs stopped at every stage of their start.
    auto input = createAudioInput(tone("tone.mp3"));
    DSAudioOut out;
    EventLog log(out);
    out.setInput(input.get());
    for (int i = 0; i < 40; ++i) {
        out.Run();
        if (i % 5 > 0)
            QTest::qWait(i % 5 * 7);
        if (i % 3 == 0) {
            out.Pause();
            out.Jump(300);
            out.Resume();
        } else if (i % 3 == 1) {
            out.Jump(-200);
        }
        out.Stop(false);
        QCOMPARE(out.status(), DSAudioOut::Idle);
    }
    QTest::qWait(200);
    QCOMPARE(log.done, 0);
    out.Run();
    out.Stop(true);
    QVERIFY(waitUntil([&] { return log.done > 0; }, 2000));
    QTest::qWait(200);
    QCOMPARE(log.done, 1);
}

// For each extension there are three rows: an empty file, 48 KiB of pseudo-random bytes, and the
// first quarter of a real file. A fixed seed makes every run write the same bytes.
void TestAudioEngine::badInput_data() {
    QTest::addColumn<QString>("path");
    const QStringList extensions{"ogg", "wav", "flac", "mp3", "ape", "wv", "m4a"};
    QByteArray noise(48 * 1024, '\0');
    quint32 seed = 12345;
    for (char &c : noise) {
        seed = seed * 1664525u + 1013904223u;
        // Only the top byte of each state is used, because the low bits of a power-of-two modulus
        // generator repeat with short periods.
        c = char(seed >> 24);
    }
    // Each QFile closes when its loop iteration ends, which flushes the bytes before any test
    // reads the file.
    for (const QString &ext : extensions) {
        QFile empty(tone("empty." + ext));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        QTest::newRow(qPrintable("empty " + ext)) << empty.fileName();

        QFile random(tone("random." + ext));
        QVERIFY(random.open(QIODevice::WriteOnly));
        random.write(noise);
        QTest::newRow(qPrintable("random bytes " + ext)) << random.fileName();

        const QString source =
            ext == "ape" ? QStringLiteral(MORVANE_FIXTURES_DIR "/audio/tone-440.ape")
                         : tone(ext == "flac" ? "campainha manhã çé.flac" : "tone." + ext);
        QFile whole(source);
        // When the source cannot be opened, as with a missing Monkey's Audio sample, that
        // extension gets no truncated row.
        if (!whole.open(QIODevice::ReadOnly))
            continue;
        const QByteArray data = whole.readAll();
        QFile cut(tone("truncated." + ext));
        QVERIFY(cut.open(QIODevice::WriteOnly));
        // A quarter of the file keeps its header but cuts off most of the audio data.
        cut.write(data.left(data.size() / 4));
        QTest::newRow(qPrintable("truncated " + ext)) << cut.fileName();
    }
    // A directory named like an mp3, a file with no permissions and a path that does not exist
    // each pass the extension check but cannot be read as sound.
    QVERIFY(QDir(m_dir.path()).mkdir("folder.mp3"));
    QTest::newRow("directory") << tone("folder.mp3");
    const QString locked = tone("locked.ogg");
    QVERIFY(QFile::copy(tone("short.ogg"), locked));
    QVERIFY(QFile::setPermissions(locked, QFile::Permissions()));
    QTest::newRow("no read permission") << locked;
    QTest::newRow("missing") << tone("missing.flac");
}

// createAudioInput must return an input for every one of these paths. isValid must answer within 2
// s, and an invalid input reports length 0. Whatever isValid said, a run must end by itself with
// exactly one done().
void TestAudioEngine::badInput() {
    QFETCH(QString, path);
    auto input = createAudioInput(path);
    QVERIFY(input);
    QElapsedTimer clock;
    clock.start();
    const bool valid = input->isValid();
    QVERIFY(clock.elapsed() < 2000);
    if (!valid)
        QCOMPARE(input->totalTime(), 0);
    // Whatever Valid said, running it must end by itself.
    DSAudioOut out;
    EventLog log(out);
    out.setInput(input.get());
    clock.restart();
    out.Run();
    QVERIFY2(waitUntil([&] { return log.done > 0; }, 2000),
             qPrintable(QStringLiteral("valid %1, still %2 after 2 s")
                            .arg(valid)
                            .arg(out.status() == DSAudioOut::Playing ? "playing" : "paused")));
    QCOMPARE(log.done, 1);
    // Either nothing was reported, or progress finished at 100.
    QVERIFY(log.progress.isEmpty() || log.progress.last() == 100);
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestAudioEngine)
#include "tst_audio_engine.moc"
