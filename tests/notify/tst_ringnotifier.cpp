// Rings told on the desktop, in-process on the fixture's clock, against the
// test services' real notification server (dunst) and null sink: what the
// notification shows, its Stop and Unmute actions, replacement by a newer
// ring, withdrawal at the sound's end, and the missed alarms after a jump or
// a resume reported by the login manager.
#include "alarms/AlarmWatch.h"
#include "audio/AudioTestSupport.h"
#include "audio/SimpleSound.h"
#include "notify/RingNotifier.h"
#include "support/NotifyServer.h"
#include "support/ProgramFixture.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QMenu>
#include <QtTest>

#include <optional>

using namespace audiotest;
namespace ns = notifyserver;

class TestRingNotifier : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void ringShowsTimeFileAndIcon();
    void stopStopsTheSound();
    void newerRingReplaces();
    void lateRingsNamedTogether();
    void soundEndLeavesTheRang();
    void menuStopsTheRing();
    void mutedSink_data();
    void mutedSink();
    void missedAlarms_data();
    void missedAlarms();

private:
    // Starts the program with these alarms ("HH:mm:ss" and a file of the
    // tones folder); the fixture's clock stands at 12:00:00.
    void start(const QList<std::pair<QString, QString>> &alarms);
    // Sets the clock to time today and lets the watch tick.
    void ringAt(const QString &time);
    std::optional<ns::Shown> waitShown(const std::function<bool(const ns::Shown &)> &match,
                                       int timeoutMs = 3000);

    QTemporaryDir m_tones;
    std::optional<ProgramFixture> m_program;
};

void TestRingNotifier::initTestCase() {
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER") || !ns::available())
        QFAIL("run under scripts/with-test-services.sh (PulseAudio, dunst)");
    QVERIFY(makeTone(m_tones.filePath("long tone.ogg"), 440, 20));
    QVERIFY(makeTone(m_tones.filePath("short.wav"), 660, 0.6));
    QVERIFY(makeTone(m_tones.filePath("b.ogg"), 880, 20));
}

void TestRingNotifier::init() {
    ns::clear();
    m_program.emplace();
}

void TestRingNotifier::cleanup() {
    m_program.reset(); // cuts the sound off
    ns::clear();
}

void TestRingNotifier::start(const QList<std::pair<QString, QString>> &alarms) {
    QByteArray file = "[UserAlarms]\r\n";
    for (const auto &[time, name] : alarms)
        file += QString(time).replace(':', ' ').toUtf8() + ' ' + m_tones.filePath(name).toUtf8() +
                "\r\n";
    file += "[/UserAlarms]\r\n";
    QFile f(m_program->path("alarm.ran"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(file);
    f.close();
    m_program->writeSettings("[CLOCK]\nSilenciar=0\n");
    m_program->start();
}

void TestRingNotifier::ringAt(const QString &time) {
    m_program->clock.set(
        QDateTime(m_program->clock.now().date(), QTime::fromString(time, "HH:mm:ss").addMSecs(3)));
    optionsPart<AlarmWatch *>("Timer1")->checkAlarms();
}

std::optional<ns::Shown>
TestRingNotifier::waitShown(const std::function<bool(const ns::Shown &)> &match, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    do {
        const QList<ns::Shown> all = ns::shown();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (match(*it))
                return *it;
        QTest::qWait(20);
    } while (timer.elapsed() < timeoutMs);
    return std::nullopt;
}

static bool summaryIs(const ns::Shown &n, const QString &summary) {
    return n.value("DUNST_SUMMARY") == summary;
}

// The notification of a ring: the alarm's time, its file's name, the
// program's icon (sent as image data, which dunst does not log: read off the
// bus), and its name.
void TestRingNotifier::ringShowsTimeFileAndIcon() {
    QProcess monitor;
    monitor.start("dbus-monitor",
                  {"--session", "interface='org.freedesktop.Notifications',member='Notify'"});
    QVERIFY(monitor.waitForStarted());
    QTest::qWait(200);
    start({{"12:00:02", "long tone.ogg"}});
    ringAt("12:00:02");
    const auto shown =
        waitShown([](const ns::Shown &n) { return summaryIs(n, "Alarme das 12:00:02"); });
    QVERIFY(shown);
    QCOMPARE(shown->value("DUNST_BODY"), QString("long tone.ogg"));
    QCOMPARE(shown->value("DUNST_APP_NAME"), QString("Morvane"));
    QCOMPARE(ns::displayed(), 1);
    QVERIFY(m_program->errors.isEmpty());

    QTest::qWait(200);
    monitor.terminate();
    monitor.waitForFinished(3000);
    const QString call = QString::fromUtf8(monitor.readAllStandardOutput());
    static const QRegularExpression icon(
        R"(string "image-data"\s+variant\s+struct \{\s+int32 48\s+int32 48\s+int32 192\s+boolean true\s+int32 8\s+int32 4)");
    QVERIFY2(icon.match(call).hasMatch(), qPrintable(call.left(2000)));
}

// Stop in the notification: silence at the sink's monitor within 200 ms,
// and the notification goes.
void TestRingNotifier::stopStopsTheSound() {
    start({{"12:00:02", "long tone.ogg"}});
    Recorder recorder;
    QVERIFY(recorder.start());
    ringAt("12:00:02");
    QVERIFY(waitShown([](const ns::Shown &n) { return summaryIs(n, "Alarme das 12:00:02"); }));
    QVERIFY(waitUntil(
        [&] { return !isSilent(recorder.samples().mid(recorder.sampleCount() - 4800)); }, 3000));

    const qint64 asked = steadyNs();
    ns::invoke("Parar");
    QTRY_VERIFY_WITH_TIMEOUT(ns::displayed() == 0, 3000);
    QTest::qWait(800);
    recorder.stop();
    const QVector<int16_t> samples = recorder.samples();
    qint64 from = 0;
    while (from < samples.size() &&
           (recorder.arrivalOf(from) < 0 || recorder.arrivalOf(from) < asked + 200'000'000))
        ++from;
    QVERIFY(samples.size() - from > 9600); // 200 ms recorded after the deadline
    QVERIFY2(isSilent(samples.mid(from)), "the sound went on after Stop");
    QVERIFY(m_program->errors.isEmpty());
}

// A newer ring's notification takes the place of the one before.
void TestRingNotifier::newerRingReplaces() {
    start({{"12:00:02", "long tone.ogg"}, {"12:00:04", "b.ogg"}});
    ringAt("12:00:02");
    const auto first =
        waitShown([](const ns::Shown &n) { return summaryIs(n, "Alarme das 12:00:02"); });
    QVERIFY(first);
    ringAt("12:00:04");
    const auto second =
        waitShown([](const ns::Shown &n) { return summaryIs(n, "Alarme das 12:00:04"); });
    QVERIFY(second);
    QCOMPARE(second->value("DUNST_BODY"), QString("b.ogg"));
    QCOMPARE(second->value("DUNST_ID"), first->value("DUNST_ID"));
    QTest::qWait(300);
    QCOMPARE(ns::displayed(), 1);
}

// The program held up for three minutes: the alarms of its last minute ring
// late, one after the other. The last one's sound plays on, and its
// notification names the others; none is dropped.
void TestRingNotifier::lateRingsNamedTogether() {
    start({{"12:02:10", "long tone.ogg"}, {"12:02:50", "b.ogg"}});
    auto *watch = optionsPart<AlarmWatch *>("Timer1");
    watch->checkAlarms(); // the present second, 12:00:00
    m_program->clock.advance(180000);
    watch->checkAlarms();
    const auto shown =
        waitShown([](const ns::Shown &n) { return summaryIs(n, "Alarme das 12:02:50"); });
    QVERIFY(shown);
    QCOMPARE(shown->value("DUNST_BODY"), QString("b.ogg\nTambém: 12:02:10 long tone.ogg"));
    QTest::qWait(300);
    QCOMPARE(ns::displayed(), 1);
    QCOMPARE(ns::shown().size(), 1);
}

// A sound that ends by itself leaves its notification in place, saying that
// the alarm rang, with Snooze alone; it stays until dismissed.
void TestRingNotifier::soundEndLeavesTheRang() {
    start({{"12:00:02", "short.wav"}});
    ringAt("12:00:02");
    const auto ringing =
        waitShown([](const ns::Shown &n) { return summaryIs(n, "Alarme das 12:00:02"); });
    QVERIFY(ringing);
    QCOMPARE(ringing->value("DUNST_URGENCY"), QString("CRITICAL"));
    const auto rang = waitShown(
        [](const ns::Shown &n) { return summaryIs(n, "Tocou às 12:00:02 — short.wav"); }, 4000);
    QVERIFY(rang);
    QCOMPARE(rang->value("DUNST_ID"), ringing->value("DUNST_ID"));
    QTest::qWait(1500);
    QCOMPARE(ns::displayed(), 1);
    QVERIFY(m_program->app.ringNotifier()->snoozable());
    // Dismissed: nothing left to snooze.
    ns::dunstctl({"close"});
    QTRY_VERIFY(!m_program->app.ringNotifier()->snoozable());
}

// Stop alarm and Snooze in the clock's menu (the face's and the tray icon's):
// shown while a sound rings, Snooze also just after; Stop silences it and
// takes the notification away.
void TestRingNotifier::menuStopsTheRing() {
    start({{"12:00:02", "long tone.ogg"}});
    auto *stop = clockAction("ActStopAlarm");
    auto *snooze = clockAction("ActSnooze");
    QVERIFY(!stop->isVisible() && !snooze->isVisible());
    ringAt("12:00:02");
    QVERIFY(waitShown([](const ns::Shown &n) { return summaryIs(n, "Alarme das 12:00:02"); }));
    QVERIFY(stop->isVisible() && snooze->isVisible());
    QCOMPARE(clockPart<QMenu *>("PopupMenu")->actions().first(), stop);
    stop->trigger();
    QVERIFY(!SimpleSound::instance().isPlaying());
    QTRY_COMPARE_WITH_TIMEOUT(ns::displayed(), 0, 2000);
    QVERIFY(!stop->isVisible() && !snooze->isVisible());
    QVERIFY(m_program->errors.isEmpty());
}

// Muted at ring time, by the program or anyone: the notification says so and
// offers Unmute, which unmutes through the clock's Mute command.
void TestRingNotifier::mutedSink_data() {
    QTest::addColumn<QString>("mutedBy");
    QTest::newRow("not muted") << "";
    QTest::newRow("the program's Mute") << "program";
    QTest::newRow("another program") << "other";
}

void TestRingNotifier::mutedSink() {
    QFETCH(QString, mutedBy);
    start({{"12:00:02", "long tone.ogg"}});
    QAction *mute = clockAction("ActMute");
    if (mutedBy == "program")
        mute->trigger();
    else if (mutedBy == "other")
        setSinkMute(true);
    QCOMPARE(sinkMute(), mutedBy.isEmpty() ? QString("Mute: no") : QString("Mute: yes"));
    QCOMPARE(mute->isChecked(), mutedBy == "program");

    ringAt("12:00:02");
    const auto shown =
        waitShown([](const ns::Shown &n) { return summaryIs(n, "Alarme das 12:00:02"); });
    QVERIFY(shown);
    const QString mutedLine = "Os altifalantes estão em silêncio.";
    if (mutedBy.isEmpty()) {
        QCOMPARE(shown->value("DUNST_BODY"), QString("long tone.ogg"));
        return;
    }
    QCOMPARE(shown->value("DUNST_BODY"), "long tone.ogg\n" + mutedLine);
    ns::forgetShown();
    ns::invoke("Ligar o som");
    QTRY_COMPARE_WITH_TIMEOUT(sinkMute(), QString("Mute: no"), 3000);
    QVERIFY(!mute->isChecked());
    // The notification is told again, without the muted line.
    const auto again =
        waitShown([](const ns::Shown &n) { return summaryIs(n, "Alarme das 12:00:02"); });
    QVERIFY(again);
    QCOMPARE(again->value("DUNST_BODY"), QString("long tone.ogg"));
    QCOMPARE(again->value("DUNST_ID"), shown->value("DUNST_ID"));
    QVERIFY(m_program->errors.isEmpty());
}

// Alarms passed over by a jump of the clock, or during a sleep that the login
// manager reports, do not ring; one notification lists them.
void TestRingNotifier::missedAlarms_data() {
    QTest::addColumn<QString>("move"); // jump, or resume (logind's signal)
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    QTest::newRow("clock jumps across two")
        << "jump" << 2
        << "Perdidos porque o relógio foi adiantado: 12:10:00 short.wav, 12:20:00 b.ogg";
    QTest::newRow("twelve: ten listed")
        << "jump" << 12
        << "Perdidos porque o relógio foi adiantado: 12:10:00 short.wav, 12:20:00 b.ogg, "
           "12:30:00 short.wav, 12:40:00 b.ogg, 12:50:00 short.wav, 13:00:00 b.ogg, "
           "13:10:00 short.wav, 13:20:00 b.ogg, 13:30:00 short.wav, 13:40:00 b.ogg, e mais 2";
    // The monotonic clock ran on with the wall clock: without the resume the
    // watch would take it for a stall and ring them late.
    QTest::newRow("resume reported by the login manager")
        << "resume" << 2
        << "Perdidos enquanto o computador dormia: 12:00:10 short.wav, 12:00:20 b.ogg";
}

void TestRingNotifier::missedAlarms() {
    QFETCH(QString, move);
    QFETCH(int, count);
    QFETCH(QString, expected);
    // The login manager: a connection of its own on the tests' bus.
    QDBusConnection bus =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, "login manager");
    auto dropBus = qScopeGuard([] { QDBusConnection::disconnectFromBus("login manager"); });
    if (move == "resume") {
        QVERIFY(bus.registerService("org.freedesktop.login1"));
        m_program->app.setBuses(QDBusConnection::sessionBus(), QDBusConnection::sessionBus());
    }
    QList<std::pair<QString, QString>> alarms;
    const int step = move == "resume" ? 10 : 600;
    for (int i = 1; i <= count; ++i)
        alarms.append(
            {QTime(12, 0).addSecs(i * step).toString("HH:mm:ss"), i % 2 ? "short.wav" : "b.ogg"});
    start(alarms);
    auto *watch = optionsPart<AlarmWatch *>("Timer1");
    watch->checkAlarms(); // the present second, 12:00:00
    QSignalSpy rings(watch, &AlarmWatch::ring);
    auto isMissed = [](const ns::Shown &n) { return summaryIs(n, "Alarmes perdidos"); };
    std::optional<ns::Shown> shown;
    if (move == "jump") {
        ringAt("23:00:00");
        shown = waitShown(isMissed);
    } else {
        m_program->clock.advance(30000);
        // The subscription reaches the bus asynchronously: the signal is sent
        // again until it is heard (a second resume changes nothing).
        for (int i = 0; i < 10 && !shown; ++i) {
            bus.send(QDBusMessage::createSignal("/org/freedesktop/login1",
                                                "org.freedesktop.login1.Manager", "PrepareForSleep")
                     << false);
            shown = waitShown(isMissed, 300);
        }
    }
    QVERIFY(shown);
    QCOMPARE(shown->value("DUNST_BODY"), expected);
    QTest::qWait(300);
    QCOMPARE(ns::shown().size(), 1);
    QCOMPARE(rings.count(), 0);
}

QTEST_MAIN(TestRingNotifier)
#include "tst_ringnotifier.moc"
