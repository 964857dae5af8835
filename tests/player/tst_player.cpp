// The player panel against the real audio output: tone files made with ffmpeg
// play through a PulseAudio null sink of the test's own, whose monitor is
// recorded to hear what the panel claims to be doing.
#include "AudioTestSupport.h"
#include "base/CommandRunner.h"
#include "options/OptionsStrings.h"
#include "options/PlayerPanel.h"
#include "support/FindPart.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace audiotest;

namespace {

// Lets the event loop fall idle, which is when the update handlers run.
void idle(int ms = 20) {
    // Unlike a plain sleep, this runs a nested event loop for ms milliseconds (20 by default) and
    // quits it from a single-shot timer, so queued signals, timers and the panel's idle-time
    // updates all get to run.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Builds the status line the panel is expected to emit for a playing file: the NowPlaying text,
// one space, then the bare file name, e.g. "tone3.ogg" appended after the space.
QString nowPlaying(const QString &name) {
    return OptionsStrings::text(OptionsStrings::NowPlaying) + QLatin1Char(' ') + name;
}

} // namespace

// Each test gets a fresh panel from init, which cleanup destroys; the private PulseAudio server,
// the recorder, the temporary folder and its tone files are made once in initTestCase and shared
// by every test.
class TestPlayer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void formatDuration_data();
    void formatDuration();
    void transportFollowsTheFileField();
    void inputByExtension_data();
    void inputByExtension();
    void playShowsLengthCountdownAndProgress();
    void playAgainRestartsFromTheTotal();
    void stopResetsWhenTheOutputReportsItsEnd();
    void pauseStopsSoundAndCountdownThenGoesOn();
    void rewindAndForwardMoveThePlay();
    void refusedFiles_data();
    void refusedFiles();
    void browseSetsThePathAndStartsNothing();

private:
    // Only joins the name onto the temporary folder; it neither creates nor checks the file.
    QString file(const QString &name) const { return m_dir.filePath(name); }
    // The panel's parts, by their object names.
    QAction *action(const char *name) const { return findPart<QAction *>(m_panel.get(), name); }
    // Looked up anew on each call because the panel, and the output inside it, is replaced for
    // every test.
    DSAudioOut *output() const { return findPart<DSAudioOut *>(m_panel.get(), "DSAudioOut"); }
    QLineEdit *fileField() const { return findPart<QLineEdit *>(m_panel.get(), "JvFilenameEdit"); }
    QProgressBar *progressBar() const {
        return findPart<QProgressBar *>(m_panel.get(), "JvProgressBar");
    }
    QLabel *lengthLabel() const { return findPart<QLabel *>(m_panel.get(), "Label1"); }
    QLabel *countdownLabel() const { return findPart<QLabel *>(m_panel.get(), "Label2"); }
    QTimer *countdownTimer() const { return findPart<QTimer *>(m_panel.get(), "Timer2"); }
    // Names the file and presses Play as a user would.
    void play(const QString &path);
    // True when the progress is 0, both time labels read "00:00" and the countdown timer is
    // stopped, the state the panel returns to after a play ends or is refused.
    bool displayIsReset() const;
    bool waitForIdleOutput(int timeoutMs = 8000);

    // Started first in initTestCase; the recorder captures what reaches this server so tests can
    // check for tone or silence.
    PrivatePulse m_pulse;
    Recorder m_recorder;
    QTemporaryDir m_dir;
    std::unique_ptr<PlayerPanel> m_panel;
    // Holds the last statusText the panel emitted; init sets the "<untouched>" marker so a test
    // can tell no emission from an emitted empty string.
    QString m_status;
    // Filled by the error sink installed in initTestCase and emptied in init, so each test sees
    // only its own CommandRunner errors.
    QStringList m_errors;
    // Covers only the synchronous trigger of Play, not the wait that follows; refusedFiles
    // requires it to stay under 500 ms.
    qint64 m_pressMs = 0; // how long the last press of Play held the program
};

// Order matters: the server and recorder must be up before any play, and the three 440 Hz tones of
// 3, 5 and 10 seconds are what later tests' countdown and progress numbers are based on.
void TestPlayer::initTestCase() {
    QString error;
    QVERIFY2(m_pulse.start(&error), qPrintable(error));
    QVERIFY(m_recorder.start());
    QVERIFY(m_dir.isValid());
    QVERIFY(makeTone(file("tone3.ogg"), 440, 3));
    QVERIFY(makeTone(file("tone5.ogg"), 440, 5));
    QVERIFY(makeTone(file("tone10.ogg"), 440, 10));
    // The lambda captures this, so cleanupTestCase removes the sink before the test object goes
    // away.
    CommandRunner::setErrorSinkForTesting([this](const QString &text) { m_errors << text; });
}

void TestPlayer::init() {
    // A new panel per test keeps one test's play, pause or refused file from leaking into the
    // next.
    m_panel = std::make_unique<PlayerPanel>();
    // Its commands follow the file name while it shows, as in its window.
    m_panel->show();
    m_status = QStringLiteral("<untouched>");
    m_errors.clear();
    connect(m_panel.get(), &PlayerPanel::statusText, this,
            [this](const QString &text) { m_status = text; });
}

void TestPlayer::cleanup() {
    m_panel.reset();
}

void TestPlayer::cleanupTestCase() {
    CommandRunner::setErrorSinkForTesting(nullptr);
}

// Setting the text and then idling lets the panel's update handlers enable Play before it is
// checked.
void TestPlayer::play(const QString &path) {
    fileField()->setText(path);
    idle();
    QVERIFY(action("ActionPlay")->isEnabled());
    // The file is opened on the output's worker: the display follows when it
    // reports the file open, or its end when the file does not play.
    QSignalSpy opened(output(), &DSAudioOut::opened);
    QSignalSpy done(output(), &DSAudioOut::done);
    QElapsedTimer press;
    press.start();
    action("ActionPlay")->trigger();
    // Recorded before any waiting, so it measures only how long the press itself blocked the
    // program.
    m_pressMs = press.elapsed();
    // When the output is Idle right after the press there is nothing to wait for; otherwise the
    // test waits up to 5 s for the file to open or end.
    if (output()->status() != DSAudioOut::Idle)
        QVERIFY(waitUntil([&] { return opened.count() + done.count() > 0; }, 5000));
}

bool TestPlayer::displayIsReset() const {
    return progressBar()->value() == 0 && lengthLabel()->text() == "00:00" &&
           countdownLabel()->text() == "00:00" && !countdownTimer()->isActive();
}

bool TestPlayer::waitForIdleOutput(int timeoutMs) {
    return waitUntil([this] { return output()->status() == DSAudioOut::Idle; }, timeoutMs);
}

// Minutes and seconds with no hour field: 3665 s is 61 min 5 s, shown "61:05"; 6000 s gives
// "100:00"; a negative count shows "00:00".
void TestPlayer::formatDuration_data() {
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << "00:00";
    QTest::newRow("one digit") << 9 << "00:09";
    QTest::newRow("last of a minute") << 59 << "00:59";
    QTest::newRow("one minute") << 60 << "01:00";
    QTest::newRow("ten minutes") << 600 << "10:00";
    QTest::newRow("last of an hour") << 3599 << "59:59";
    QTest::newRow("no hour field") << 3600 << "60:00";
    QTest::newRow("61 min 5 s") << 3665 << "61:05";
    QTest::newRow("three-digit minutes") << 6000 << "100:00";
    QTest::newRow("negative shows zero") << -1 << "00:00";
}

void TestPlayer::formatDuration() {
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(PlayerPanel::formatDuration(seconds), text);
}

// Enabling follows the field only after the update handlers run, hence idle after each change of
// the text.
void TestPlayer::transportFollowsTheFileField() {
    const QList<QAction *> transport{action("ActionRewind"), action("ActionPlay"),
                                     action("ActionPause"), action("ActionStop"),
                                     action("ActionForward")};
    idle();
    for (QAction *action : transport)
        QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
    fileField()->setText(file("tone3.ogg"));
    idle();
    for (QAction *action : transport)
        QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));
    QCOMPARE(output()->status(), DSAudioOut::Idle); // naming starts nothing
    fileField()->clear();
    idle();
    for (QAction *action : transport)
        QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
}

// The extension decides the decoder regardless of case, so "ALARM.MP3" and "alarm.Mp3" both expect
// MP3In; the Monkey's Audio sample comes from the fixtures folder instead of makeTone.
void TestPlayer::inputByExtension_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("input");
    QTest::newRow("ogg") << file("tone.ogg") << "VorbisIn";
    QTest::newRow("mp3 upper case") << file("ALARM.MP3") << "MP3In";
    QTest::newRow("mp3 mixed case") << file("alarm.Mp3") << "MP3In";
    QTest::newRow("flac") << file("tone.flac") << "FLACIn";
    QTest::newRow("wav") << file("tone.wav") << "WaveIn";
    QTest::newRow("wv") << file("tone.wv") << "WVIn";
    QTest::newRow("m4a") << file("tone.m4a") << "MP4In";
    QTest::newRow("ape") << QStringLiteral(MORVANE_FIXTURES_DIR "/audio/tone-440.ape") << "MACIn";
}

void TestPlayer::inputByExtension() {
    QFETCH(QString, path);
    QFETCH(QString, input);
    // Every other row's file is generated as a two-second 440 Hz tone at its path.
    if (input == "MACIn") {
        if (!QFile::exists(path))
            QSKIP("the Monkey's Audio sample is not there");
    } else {
        QVERIFY(makeTone(path, 440, 2));
    }
    play(path);
    QCOMPARE(m_errors, QStringList());
    // The panel's output must hold a decoder; the map turns the expected decoder name into the
    // AudioFormat it reports.
    AudioInput *playing = output()->input();
    QVERIFY(playing);
    // The input of the extension's format.
    static const QMap<QString, AudioFormat> formats{
        {"MP3In", AudioFormat::Mp3},          {"VorbisIn", AudioFormat::Vorbis},
        {"WaveIn", AudioFormat::Wave},        {"FLACIn", AudioFormat::Flac},
        {"MACIn", AudioFormat::MonkeysAudio}, {"WVIn", AudioFormat::WavPack},
        {"MP4In", AudioFormat::Mpeg4}};
    QVERIFY(formats.contains(input));
    QCOMPARE(playing->format(), formats.value(input));
    QCOMPARE(output()->status(), DSAudioOut::Playing);
    QCOMPARE(m_status, nowPlaying(QFileInfo(path).fileName()));
    // The length label, the panel's remaining seconds and the running countdown all start from the
    // decoder's total time.
    const int total = playing->totalTime();
    QVERIFY(total > 0);
    QCOMPARE(lengthLabel()->text(), PlayerPanel::formatDuration(total));
    QCOMPARE(m_panel->remainingSeconds(), total);
    QVERIFY(countdownTimer()->isActive());
}

void TestPlayer::playShowsLengthCountdownAndProgress() {
    QVector<int> positions;
    // Collects every progress value in order, to check the whole climb after the play ends.
    connect(progressBar(), &QProgressBar::valueChanged, this,
            [&](int value) { positions << value; });
    QSignalSpy done(output(), &DSAudioOut::done);

    play(file("tone3.ogg"));
    m_recorder.restart(0);
    QCOMPARE(m_status, nowPlaying("tone3.ogg"));
    QCOMPARE(lengthLabel()->text(), "00:03");
    // The countdown ticks with its own clock, once a second.
    QVERIFY(waitUntil([&] { return countdownLabel()->text() == "00:02"; }, 1500));
    QVERIFY(waitUntil([&] { return countdownLabel()->text() == "00:01"; }, 1300));
    QVERIFY(holdsTone(m_recorder.samples(), 440));

    QVERIFY(waitUntil([&] { return done.count() > 0; }, 4000));
    // The extra 300 ms lets a second, unwanted done arrive before done is checked to have come
    // exactly once.
    idle(300);
    QCOMPARE(done.count(), 1);
    // Whole-percent steps on the way up, then back to 0 at the end.
    QVERIFY(positions.size() >= 10);
    QCOMPARE(positions.constLast(), 0);
    positions.removeLast();
    for (qsizetype i = 1; i < positions.size(); ++i)
        QVERIFY2(positions[i] > positions[i - 1], qPrintable(QString::number(positions[i])));
    QVERIFY(positions.constLast() >= 90);
    QVERIFY(displayIsReset());
    QCOMPARE(m_status, QString());
    QVERIFY(action("ActionPlay")->isEnabled());
}

void TestPlayer::playAgainRestartsFromTheTotal() {
    play(file("tone5.ogg"));
    // Countdown "00:03" on the five-second tone means about two seconds played, so progress is
    // near 40 and the check for at least 30 holds.
    QVERIFY(waitUntil([&] { return countdownLabel()->text() == "00:03"; }, 2500));
    QVERIFY(progressBar()->value() >= 30);
    action("ActionPause")->trigger();
    QCOMPARE(output()->status(), DSAudioOut::Paused);

    QSignalSpy done(output(), &DSAudioOut::done);
    QSignalSpy opened(output(), &DSAudioOut::opened);
    // Play while paused starts the file again: remaining seconds go back to the full 5 and
    // progress drops below 20.
    action("ActionPlay")->trigger();
    QCOMPARE(output()->status(), DSAudioOut::Playing);
    QVERIFY(waitUntil([&] { return opened.count() > 0; }, 2000));
    QCOMPARE(m_panel->remainingSeconds(), 5);
    QVERIFY(countdownTimer()->isActive());
    // From the start, not from where it was paused.
    QVERIFY(waitUntil([&] { return progressBar()->value() < 20; }, 1000));
    QVERIFY(waitUntil([&] { return countdownLabel()->text() == "00:04"; }, 1500));
    QCOMPARE(done.count(), 0); // the replaced run ends silently
    QCOMPARE(m_status, nowPlaying("tone5.ogg"));
}

void TestPlayer::stopResetsWhenTheOutputReportsItsEnd() {
    QSignalSpy done(output(), &DSAudioOut::done);
    play(file("tone5.ogg"));
    // Waiting for some progress makes sure the play is under way before Stop.
    QVERIFY(waitUntil([&] { return progressBar()->value() >= 5; }, 2000));

    action("ActionStop")->trigger();
    // Stop does not wait: the display still shows the file until the end is reported.
    QCOMPARE(lengthLabel()->text(), "00:05");
    QCOMPARE(m_status, nowPlaying("tone5.ogg"));
    // Only the done report resets the display and clears the status; the 300 ms recording
    // afterwards must be silent.
    QVERIFY(waitUntil([&] { return done.count() == 1; }, 2000));
    QVERIFY(displayIsReset());
    QCOMPARE(m_status, QString());
    m_recorder.restart();
    QTest::qWait(300);
    QVERIFY(isSilent(m_recorder.samples()));

    // Stop with nothing playing (as Close and Delete do) is harmless.
    m_status = "<untouched>";
    m_panel->stop();
    action("ActionStop")->trigger();
    idle(300);
    QCOMPARE(done.count(), 1);
    QCOMPARE(m_status, "<untouched>");
    QCOMPARE(m_errors, QStringList());
}

void TestPlayer::pauseStopsSoundAndCountdownThenGoesOn() {
    play(file("tone5.ogg"));
    QVERIFY(waitUntil([&] { return countdownLabel()->text() == "00:04"; }, 1500));

    // Pause toggles: this press pauses, the one further on resumes.
    action("ActionPause")->trigger();
    QCOMPARE(output()->status(), DSAudioOut::Paused);
    m_recorder.restart(200);
    // 1.3 s is longer than one countdown tick, so an unchanged "00:04" shows the countdown really
    // stopped.
    QTest::qWait(1300);
    QCOMPARE(countdownLabel()->text(), "00:04");
    QVERIFY(isSilent(m_recorder.samples()));
    const int pausedAt = progressBar()->value();

    action("ActionPause")->trigger();
    QCOMPARE(output()->status(), DSAudioOut::Playing);
    m_recorder.restart(200);
    QVERIFY(waitUntil([&] { return countdownLabel()->text() == "00:03"; }, 1300));
    QVERIFY(holdsTone(m_recorder.samples(), 440));
    QVERIFY(progressBar()->value() > pausedAt);

    // With nothing playing, Pause leaves the countdown off.
    QSignalSpy done(output(), &DSAudioOut::done);
    action("ActionStop")->trigger();
    QVERIFY(waitUntil([&] { return done.count() == 1; }, 2000));
    // Pause with the output idle must not start the countdown or change the output.
    action("ActionPause")->trigger();
    QVERIFY(!countdownTimer()->isActive());
    QCOMPARE(output()->status(), DSAudioOut::Idle);
}

void TestPlayer::rewindAndForwardMoveThePlay() {
    QSignalSpy done(output(), &DSAudioOut::done);
    auto progress = [&] { return progressBar()->value(); };
    // On the ten-second tone each Forward moves progress by about ten points, so the waits allow
    // one point of slack: at least 9 and 19 ahead, then at least 8 back after Rewind.
    play(file("tone10.ogg"));
    QVERIFY(waitUntil([&] { return progress() >= 3; }, 2000));

    const int before = progress();
    action("ActionForward")->trigger();
    QVERIFY(waitUntil([&] { return progress() >= before + 9; }, 1000));
    action("ActionForward")->trigger();
    QVERIFY(waitUntil([&] { return progress() >= before + 19; }, 1000));
    const int ahead = progress();
    action("ActionRewind")->trigger();
    QVERIFY(waitUntil([&] { return progress() <= ahead - 8; }, 1000));
    QVERIFY(progress() >= before + 5);

    // The countdown follows the clock, not the position.
    QVERIFY(m_panel->remainingSeconds() >= 8);

    // While paused the position stays put.
    action("ActionPause")->trigger();
    idle(100);
    const int paused = progress();
    // Both seeks while paused must leave the progress exactly where it was.
    action("ActionForward")->trigger();
    action("ActionRewind")->trigger();
    idle(300);
    QCOMPARE(progress(), paused);
    QCOMPARE(output()->status(), DSAudioOut::Paused);
    action("ActionPause")->trigger();

    // Forward past the end ends the play and resets the display.
    for (int i = 0; i < 10 && done.count() == 0; ++i) {
        action("ActionForward")->trigger();
        QTest::qWait(50);
    }
    QVERIFY(waitUntil([&] { return done.count() == 1; }, 2000));
    QVERIFY(displayIsReset());
    QCOMPARE(m_status, QString());
    QCOMPARE(m_errors, QStringList());
}

// The content column uses two markers, "<absent>" for no file and "<huge>" for a sparse one;
// status is the expected status text and notFound whether a FileNotFound error is expected.
void TestPlayer::refusedFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // "<absent>": no file at all
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("notFound");

    QFile good(file("tone5.ogg"));
    QVERIFY(good.open(QIODevice::ReadOnly));
    const QByteArray ogg = good.readAll();
    // The names judged by their last extension only get the UnknownExtension status; the rest are
    // refused while opening and leave the status empty.
    const QString unknown = OptionsStrings::text(OptionsStrings::UnknownExtension);

    QTest::newRow("no extension") << "alarme" << ogg << unknown << false;
    QTest::newRow("extension after a known one") << "alarme.mp3.bak" << ogg << unknown << false;
    // The slash makes "sons.ogg" a folder, so the file itself has no extension.
    QTest::newRow("dot in a folder name only") << "sons.ogg/alarme" << ogg << unknown << false;
    QTest::newRow("missing") << "gone.ogg" << QByteArray("<absent>") << QString() << true;
    QTest::newRow("empty file") << "empty.wav" << QByteArray() << QString() << false;
    QTest::newRow("noise") << "noise.mp3" << QByteArray(20000, '\x5a') << QString() << false;
    QTest::newRow("wrong container") << "vorbis.flac" << ogg << QString() << false;
    QTest::newRow("cut short") << "cut.ogg" << ogg.left(ogg.size() / 4) << QString() << false;
    QTest::newRow("1.5 GB of nothing behind a valid start")
        << "huge.mp3" << QByteArray("<huge>") << QString() << false;
}

void TestPlayer::refusedFiles() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, status);
    QFETCH(bool, notFound);
    // Every refused file lives under "refused/", and mkpath makes its parent folders, "sons.ogg"
    // included.
    const QString path = file(QStringLiteral("refused/") + QDir::fromNativeSeparators(name));
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    if (content == "<huge>") {
        // A sparse file: a few KB on disk.
        QVERIFY(makeTone(path, 440, 1));
        // A valid one-second start, then resize extends the file to 1500 × 1024 × 1024 =
        // 1,572,864,000 bytes.
        QVERIFY(QFile(path).resize(1500LL * 1024 * 1024));
    } else if (content != "<absent>") {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
    }

    // Something plays when the refused file is asked for: it must stop, and
    // the display must not go on showing it.
    play(file("tone5.ogg"));
    QVERIFY(waitUntil([&] { return countdownLabel()->text() == "00:04"; }, 1500));
    play(path);
    // The file is looked at on the output's worker, never while the program
    // waits (its alarms among the rest).
    QVERIFY2(m_pressMs < 500, qPrintable(QString::number(m_pressMs)));
    // Waits up to 8 s for the refusal to stop the earlier play, then idles so the display handlers
    // run.
    QVERIFY(waitForIdleOutput());
    idle(100);

    QCOMPARE(m_status, status);
    QVERIFY(displayIsReset());
    // The expected error is the FileNotFound text with "%s" replaced by the full path, and appears
    // only for the missing file.
    const QString expectedError =
        OptionsStrings::text(OptionsStrings::FileNotFound).replace("%s", path);
    QCOMPARE(m_errors, notFound ? QStringList{expectedError} : QStringList());
    m_recorder.restart();
    QTest::qWait(300);
    QVERIFY(isSilent(m_recorder.samples()));
    // Play stays enabled because the field still names the refused file.
    QVERIFY(action("ActionPlay")->isEnabled());
}

void TestPlayer::browseSetsThePathAndStartsNothing() {
    QFileDialog *seen = nullptr;
    QString title;
    QStringList filters;
    // The file dialog is modal, so the trigger below does not return until it closes; this
    // zero-delay callback runs inside the dialog's own event loop, waits for it to become the
    // active modal widget, records its title and filters, picks tone3.ogg and accepts.
    QTimer::singleShot(0, this, [&] {
        waitUntil([&] { return qobject_cast<QFileDialog *>(QApplication::activeModalWidget()); },
                  5000);
        seen = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        // If no dialog showed up within 5 s, seen stays null and the check after the trigger
        // fails.
        if (!seen)
            return;
        title = seen->windowTitle();
        filters = seen->nameFilters();
        seen->selectFile(file("tone3.ogg"));
        QMetaObject::invokeMethod(seen, "accept");
    });
    action("browseAction")->trigger();

    QVERIFY(seen);
    QCOMPARE(title, "Abrir ficheiros áudio");
    QCOMPARE(filters,
             (QStringList{"Ficheiros Ogg Vorbis (*.ogg)", "Ficheiros MP3 (*.mp3)",
                          "Ficheiros FLAC (*.flac)", "Monkey Audio (*.ape)", "Wavpack (*.wv)",
                          "Ficheiros Wave (*.wav)", "Ficheiros Audio MPEG 4 (*.m4a)"}));
    // The field's text is normalized to forward slashes before it is compared with the chosen
    // path.
    QCOMPARE(QDir::fromNativeSeparators(fileField()->text()), file("tone3.ogg"));
    idle();
    QCOMPARE(output()->status(), DSAudioOut::Idle);
    // The status still holds init's marker, so choosing a file emitted no status at all.
    QCOMPARE(m_status, "<untouched>");
}

int main(int argc, char **argv) {
    // The panel needs no screen; the sound is real.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestPlayer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_player.moc"
