// Rings alarms of the real program, started in a temporary folder, against the
// notification server of scripts/with-test-services.sh, and prints:
//  - how long after each alarm's second boundary the server answered the
//    ring's notification (the bus's own timestamps, read with dbus-monitor),
//    and the first sound at the sink's monitor in the same rings (compare with
//    bench_ring, which measures the same onset);
//  - from the Stop action reaching the bus to silence at the monitor.
#include "audio/AudioTestSupport.h"
#include "support/NotifyServer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>

using namespace audiotest;

namespace {

// Both lists hold the "time=" stamps that dbus-monitor prints, in wall-clock seconds since the
// epoch, in the order the lines appear.
struct BusEvents {
    QList<double> shown;   // wall seconds of the server's answers to Notify
    QList<double> actions; // wall seconds of ActionInvoked
};

// A Notify call is remembered by its sender and serial. A method return counts as that call's
// answer only when its destination and reply_serial match a remembered pair, so answers to other
// calls are ignored. ActionInvoked signals are taken as they come, and lines matching none of the
// patterns are skipped.
BusEvents readBus(const QString &text) {
    BusEvents events;
    static const QRegularExpression notify(
        R"(^method call time=([0-9.]+) sender=(\S+) -> destination=org\.freedesktop\.Notifications serial=(\d+) .*member=Notify$)");
    static const QRegularExpression answer(
        R"(^method return time=([0-9.]+) sender=\S+ -> destination=(\S+) serial=\d+ reply_serial=(\d+))");
    static const QRegularExpression action(R"(^signal time=([0-9.]+) .*member=ActionInvoked$)");
    // Keys look like ":1.42/7": the caller's bus name, a slash, then the call's serial.
    QSet<QString> calls;
    for (const QString &line : text.split('\n')) {
        if (auto m = notify.match(line); m.hasMatch())
            calls.insert(m.captured(2) + '/' + m.captured(3));
        else if (auto m = answer.match(line);
                 m.hasMatch() && calls.contains(m.captured(2) + '/' + m.captured(3)))
            events.shown << m.captured(1).toDouble();
        else if (auto m = action.match(line); m.hasMatch())
            events.actions << m.captured(1).toDouble();
    }
    return events;
}

// Steady-clock ns of a wall-clock time in ms since the epoch.
qint64 steadyOfWall(double wallMs) {
    // The wall-to-steady offset is sampled at call time. A wall time 2000 ms in the past gives
    // steadyNs() minus 2,000,000,000 ns, which holds only if the wall clock was not stepped in
    // between.
    return steadyNs() + qint64((wallMs - double(QDateTime::currentMSecsSinceEpoch())) * 1e6);
}

double median(QList<double> v) {
    std::sort(v.begin(), v.end());
    // This is the middle element of the sorted copy, the upper of the two middle ones for an even
    // count. It is -1 when empty, which print never reaches.
    return v.isEmpty() ? -1 : v[v.size() / 2];
}

void print(const char *what, QList<double> v) {
    std::sort(v.begin(), v.end());
    if (v.isEmpty()) {
        std::printf("%s: none measured\n", what);
        return;
    }
    // After sorting, first() is the best and last() the worst.
    std::printf("%s over %lld: median %.0f ms, worst %.0f ms (best %.0f ms)\n", what,
                qlonglong(v.size()), median(v), v.last(), v.first());
}

// start() must come before stop(). stop() ends the recorder, the program and the monitor, and
// hands back everything the monitor printed.
struct Run {
    QTemporaryDir dir;
    QProcess program, monitor;
    Recorder recorder;
    QList<QDateTime> times;

    bool start(const QString &tone, int rings, int apart) {
        QFile::copy(MORVANE_EXECUTABLE, dir.filePath("morvane"));
        QFile::setPermissions(dir.filePath("morvane"), QFile::ReadOwner | QFile::ExeOwner);
        QFile settings(dir.filePath("settings.ini"));
        settings.open(QIODevice::WriteOnly);
        settings.write("[CLOCK]\nSilenciar=0\n");
        settings.close();
        const QDateTime now = QDateTime::currentDateTime();
        // The first ring is four seconds ahead with the milliseconds dropped, so every ring falls
        // on a whole second. For example, 10:00:05.730 gives 10:00:09.000.
        const QDateTime first = now.addSecs(4).addMSecs(-now.time().msec());
        QByteArray file = "[UserAlarms]\r\n";
        for (int i = 0; i < rings; ++i) {
            times << first.addSecs(apart * i);
            // Each alarm line is "HH mm ss" and then the tone's path; later rings follow every
            // apart seconds.
            file += times.last().toString("HH mm ss").toUtf8() + ' ' + tone.toUtf8() + "\r\n";
        }
        file += "[/UserAlarms]\r\n";
        QFile alarms(dir.filePath("alarm.ran"));
        alarms.open(QIODevice::WriteOnly);
        alarms.write(file);
        alarms.close();
        // The monitor and recorder start before the program, so the program's first Notify call
        // and first sound are captured.
        monitor.start("dbus-monitor", {"--session"});
        if (!monitor.waitForStarted() || !recorder.start())
            return false;
        program.setWorkingDirectory(dir.path());
        program.start(dir.filePath("morvane"), {});
        return program.waitForStarted();
    }
    QString stop() {
        recorder.stop();
        // The program gets five seconds to end on terminate before it is killed.
        program.terminate();
        if (!program.waitForFinished(5000))
            program.kill();
        QCoreApplication::processEvents();
        monitor.terminate();
        monitor.waitForFinished(3000);
        return QString::fromUtf8(monitor.readAllStandardOutput());
    }
};

bool loud(int16_t s) {
    // A sample counts as sound when its 16-bit amplitude exceeds 1500 either way.
    return qAbs(int(s)) > 1500;
}

// Index of the first sample that arrived at or after steady time t.
qint64 firstAfter(const Recorder &r, qint64 count, qint64 t) {
    qint64 i = 0;
    // Samples whose arrival is unknown (negative) are passed over too. The result is count when no
    // sample qualifies.
    while (i < count && (r.arrivalOf(i) < 0 || r.arrivalOf(i) < t))
        ++i;
    return i;
}

// Twenty rings two seconds apart: the notification and the sound's onset.
bool measureRings(const QString &tone) {
    QList<double> shown, onset;
    Run run;
    if (!run.start(tone, 20, 2))
        return false;
    // Waiting 1.5 s past the last ring's second lets that ring's answer and onset be recorded
    // before stopping.
    waitUntil([&] { return QDateTime::currentDateTime() > run.times.last().addMSecs(1500); },
              60000);
    const BusEvents bus = readBus(run.stop());
    const QVector<int16_t> samples = run.recorder.samples();
    for (const QDateTime &t : run.times) {
        const double boundary = double(t.toMSecsSinceEpoch());
        for (double s : bus.shown)
            if (s * 1000 >= boundary && s * 1000 < boundary + 1500) {
                shown << s * 1000 - boundary;
                break;
            }
        const qint64 steadyBoundary = steadyOfWall(boundary);
        // Onset is the first loud sample at or after the boundary, measured on the recorder's
        // steady clock.
        qint64 i = firstAfter(run.recorder, samples.size(), steadyBoundary);
        while (i < samples.size() && !loud(samples[i]))
            ++i;
        if (i < samples.size())
            onset << (run.recorder.arrivalOf(i) - steadyBoundary) / 1e6;
    }
    print("notify: notification shown after the alarm's second", shown);
    print("notify: first sound at the monitor after the alarm's second (notifications on)", onset);
    // Success rests only on notifications having been seen; a missing onset still passes.
    return !shown.isEmpty();
}

// Ten long rings three seconds apart, each stopped from its notification a
// second after it began.
bool measureStop(const QString &tone) {
    QList<double> silence;
    Run run;
    if (!run.start(tone, 10, 3))
        return false;
    for (const QDateTime &t : run.times) {
        // Stop is invoked one second into each long ring, while its ten-second tone still plays.
        waitUntil([&] { return QDateTime::currentDateTime() > t.addMSecs(1000); }, 10000);
        notifyserver::invoke(QString::fromUtf8("Parar"));
    }
    waitUntil([&] { return QDateTime::currentDateTime() > run.times.last().addMSecs(2500); },
              10000);
    const BusEvents bus = readBus(run.stop());
    const QVector<int16_t> samples = run.recorder.samples();
    for (double a : bus.actions) {
        const qint64 asked = steadyOfWall(a * 1000);
        const qint64 from = firstAfter(run.recorder, samples.size(), asked);
        // Silence is looked for within one second after the action reached the bus.
        const qint64 until = firstAfter(run.recorder, samples.size(), asked + 1'000'000'000);
        // Only a sound that still played just before counts.
        const qint64 before = firstAfter(run.recorder, samples.size(), asked - 300'000'000);
        if (std::none_of(samples.begin() + before, samples.begin() + from, loud))
            continue;
        qint64 lastLoud = -1;
        for (qint64 i = from; i < until; ++i)
            if (loud(samples[i]))
                lastLoud = i;
        // Silence starts at the sample after the last loud one in the window. With none loud, it
        // is the window's first sample, and a negative gap is clamped to 0 ms.
        const qint64 quiet = lastLoud < 0 ? from : lastLoud + 1;
        if (quiet < samples.size())
            silence << std::max<qint64>(0, run.recorder.arrivalOf(quiet) - asked) / 1e6;
    }
    print("notify: Stop (at the bus) to silence at the monitor", silence);
    return !silence.isEmpty();
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir tones;
    // The short tone serves onset timing. The ten-second one outlasts each ring, so only Stop can
    // end it.
    if (!makeTone(tones.filePath("tone.wav"), 660, 0.8) ||
        !makeTone(tones.filePath("long.ogg"), 440, 10)) {
        std::fprintf(stderr, "bench_notify: ffmpeg could not make the tones\n");
        return 1;
    }
    if (!notifyserver::available()) {
        std::fprintf(stderr, "bench_notify: run under scripts/with-test-services.sh\n");
        return 1;
    }
    // The server is cleared before, between and after the two measurements.
    notifyserver::clear();
    const bool rings = measureRings(tones.filePath("tone.wav"));
    notifyserver::clear();
    const bool stops = measureStop(tones.filePath("long.ogg"));
    notifyserver::clear();
    // The exit status is 0 only when both measurements produced values.
    return rings && stops ? 0 : 1;
}
