// Rings twenty alarms, two seconds apart, from the real program started in a
// temporary folder, and prints how long after each alarm's second boundary
// the first sound reached the null sink's monitor; and the program's private
// memory before the first ring and once the last ring's sound has ended.
#include "audio/AudioTestSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <cstdio>

using namespace audiotest;

namespace {

// Private dirty memory of a process, in MiB: what it wrote itself (heap,
// stacks, copies of pages). Its clean private pages are library code that no
// other process happens to map at the moment, which tells nothing of it.
double privateMiB(qint64 pid) {
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!rollup.open(QIODevice::ReadOnly))
        return -1;
    qint64 kib = 0;
    for (const QByteArray &line : rollup.readAll().split('\n'))
        if (line.startsWith("Private_Dirty:"))
            kib += line.split(':').at(1).trimmed().split(' ').first().toLongLong();
    return kib / 1024.0;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const int rings = 20;
    QTemporaryDir dir;
    QFile::copy(MORVANE_EXECUTABLE, dir.filePath("morvane"));
    QFile::setPermissions(dir.filePath("morvane"), QFile::ReadOwner | QFile::ExeOwner);
    if (!makeTone(dir.filePath("tone.wav"), 660, 0.8)) {
        std::fprintf(stderr, "bench_ring: ffmpeg could not make the tone\n");
        return 1;
    }
    QFile settings(dir.filePath("settings.ini"));
    settings.open(QIODevice::WriteOnly);
    settings.write("[CLOCK]\nSilenciar=0\n");
    settings.close();

    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime first = now.addSecs(6).addMSecs(-now.time().msec());
    QByteArray file = "[UserAlarms]\r\n";
    QList<QDateTime> times;
    for (int i = 0; i < rings; ++i) {
        times << first.addSecs(2 * i);
        file += times.last().toString("HH mm ss").toUtf8() + ' ' +
                dir.filePath("tone.wav").toUtf8() + "\r\n";
    }
    file += "[/UserAlarms]\r\n";
    QFile alarms(dir.filePath("alarm.ran"));
    alarms.open(QIODevice::WriteOnly);
    alarms.write(file);
    alarms.close();

    Recorder recorder;
    recorder.start();
    QProcess program;
    program.setWorkingDirectory(dir.path());
    program.start(dir.filePath("morvane"), {});
    waitUntil([&] { return QDateTime::currentDateTime() > first.addSecs(-1); }, 60000);
    const double idle = privateMiB(program.processId());
    waitUntil([&] { return QDateTime::currentDateTime() > times.last().addMSecs(1500); }, 60000);
    recorder.stop();
    const int settle = qEnvironmentVariableIntValue("BENCH_RING_SETTLE_SECONDS") > 0
                           ? qEnvironmentVariableIntValue("BENCH_RING_SETTLE_SECONDS")
                           : 10;
    QThread::sleep(settle);
    const double after = privateMiB(program.processId());
    program.kill();
    program.waitForFinished();

    const QVector<int16_t> samples = recorder.samples();
    const qint64 steadyNow = steadyNs();
    const qint64 wallNow = QDateTime::currentMSecsSinceEpoch();
    QList<double> latencies;
    for (const QDateTime &t : times) {
        const qint64 boundary = steadyNow + (t.toMSecsSinceEpoch() - wallNow) * 1000000;
        qint64 i = 0;
        while (i < samples.size() &&
               (recorder.arrivalOf(i) < 0 || recorder.arrivalOf(i) < boundary))
            ++i;
        while (i < samples.size() && qAbs(int(samples[i])) <= 1500)
            ++i;
        if (i < samples.size())
            latencies << (recorder.arrivalOf(i) - boundary) / 1e6;
    }
    if (latencies.isEmpty()) {
        std::printf("ring: no ring heard\n");
        return 1;
    }
    std::sort(latencies.begin(), latencies.end());
    std::printf("ring: first sound at the monitor after the second's boundary over %lld rings: "
                "median %.0f ms, worst %.0f ms (best %.0f ms)\n",
                qlonglong(latencies.size()), latencies[latencies.size() / 2], latencies.last(),
                latencies.first());
    std::printf(
        "ring: private dirty memory %.1f MiB idle before the first ring, %.1f MiB %d s after "
        "the last ring's sound ended (%+.1f MiB)\n",
        idle, after, settle, after - idle);
    return 0;
}
