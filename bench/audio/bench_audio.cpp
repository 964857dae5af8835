// Prints the audio engine's figures: the first use of the decoder libraries
// (loading them, and a first ring with and without preparing), start latency
// per format (Run to the first sound at the sink's monitor), decoding speed
// beside the ffmpeg tool's, CPU while playing an MP3, the simple sound call's
// latency and idle cost.
// Runs against the PulseAudio server in PULSE_SERVER (the null sink
// "morvane_null"), as `make bench` provides.
#include "AudioTestSupport.h"
#include "audio/AudioInput.h"
#include "audio/DSAudioOut.h"
#include "audio/FFmpegLibrary.h"
#include "audio/SimpleSound.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

using namespace audiotest;

namespace {

double cpuSeconds(int who = RUSAGE_SELF) {
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double median(QVector<double> values) {
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

// Waits without polling, so that the wait itself costs no CPU.
void idle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Milliseconds from startNs to the moment the first clearly audible sample
// recorded after sample `from` reached us from parec: an upper bound of the
// time to the sink's monitor. -1 when nothing was heard.
double firstSoundMs(const Recorder &recorder, qint64 from, qint64 startNs) {
    const auto samples = recorder.samples();
    for (qsizetype i = from; i < samples.size(); ++i) {
        if (std::abs(samples[i]) > 300)
            return double(recorder.arrivalOf(i) - startNs) / 1e6;
    }
    return -1;
}

template <typename Start, typename Stop>
QVector<double> latencies(Recorder &recorder, Start start, Stop stop) {
    QVector<double> runs;
    for (int i = 0; i < 7; ++i) {
        QTest::qWait(300);
        const qint64 from = recorder.sampleCount();
        const qint64 t0 = steadyNs();
        start();
        idle(500);
        runs.append(firstSoundMs(recorder, from, t0));
        stop();
    }
    return runs;
}

// Seconds of CPU ffmpeg's own loop takes to decode the file `loops` times.
double ffmpegSeconds(const QString &path, int loops) {
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-nostdin", "-hide_banner", "-benchmark", "-stream_loop",
                            QString::number(loops - 1), "-i", path, "-f", "null", "-"});
    ffmpeg.waitForFinished(120000);
    const QString log =
        QString::fromLocal8Bit(ffmpeg.readAllStandardError() + ffmpeg.readAllStandardOutput());
    const auto match = QRegularExpression("utime=([0-9.]+)s stime=([0-9.]+)s").match(log);
    return match.hasMatch() ? match.captured(1).toDouble() + match.captured(2).toDouble() : -1;
}

// Seconds of CPU our decoder takes for the same, to interleaved 16-bit samples.
double ourSeconds(AudioInput &input, int loops, double *audioSeconds) {
    std::vector<int16_t> buffer(8192 * 2);
    qint64 frames = 0;
    int rate = 0;
    const double cpu0 = cpuSeconds(RUSAGE_THREAD);
    for (int i = 0; i < loops; ++i) {
        auto decoder = input.openDecoder();
        if (!decoder)
            return -1;
        rate = decoder->sampleRate();
        qint64 n;
        while ((n = decoder->read(buffer.data(), 8192)) > 0)
            frames += n;
    }
    *audioSeconds = rate > 0 ? double(frames) / rate : 0;
    return cpuSeconds(RUSAGE_THREAD) - cpu0;
}

// In a fresh process (the libraries load once per process): "load" prints the
// milliseconds the load takes; "ring" and "prepared" play the file through the
// simple sound call, the latter after SimpleSound::prepare() a second ahead,
// and print how long play() held up its caller and the time to the first sound.
int firstUse(const QString &mode, const QString &path) {
    if (mode == QLatin1String("load")) {
        const qint64 t0 = steadyNs();
        const bool available = FFmpegLibrary::instance().available();
        std::printf("%.1f\n", available ? double(steadyNs() - t0) / 1e6 : -1.0);
        return 0;
    }
    Recorder recorder;
    if (!recorder.start())
        return 1;
    if (mode == QLatin1String("prepared"))
        SimpleSound::prepare();
    idle(1000);
    SimpleSound sound;
    const qint64 from = recorder.sampleCount();
    const qint64 t0 = steadyNs();
    sound.play(path);
    const double blocked = double(steadyNs() - t0) / 1e6;
    idle(600);
    std::printf("%.1f %.1f\n", blocked, firstSoundMs(recorder, from, t0));
    sound.stop();
    return 0;
}

// Medians over fresh runs of this program in one first-use mode.
QVector<QVector<double>> firstUseRuns(const QString &mode, const QString &path, int runs) {
    QVector<QVector<double>> columns;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--first-use", mode, path});
        child.waitForFinished(20000);
        const auto fields = QString::fromLocal8Bit(child.readAllStandardOutput()).split(' ');
        columns.resize(std::max(columns.size(), fields.size()));
        for (qsizetype f = 0; f < fields.size(); ++f)
            columns[f].append(fields[f].trimmed().toDouble());
    }
    return columns;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--first-use") == 0)
        return firstUse(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        std::printf("note: PULSE_SERVER not set; using the default sound server\n");
    QTemporaryDir dir;
    struct Sample {
        const char *name;
        QString path;
        int loops;
    };
    QVector<Sample> samples;
    for (const char *ext : {"ogg", "wav", "flac", "mp3", "wv", "m4a"}) {
        const QString path = dir.filePath(QStringLiteral("tone.%1").arg(ext));
        if (!makeTone(path, 440, 120)) {
            std::printf("cannot make %s with ffmpeg\n", qPrintable(path));
            return 1;
        }
        samples.append({ext, path, 1});
    }
    const QString ape = QStringLiteral(MORVANE_FIXTURES_DIR "/audio/tone-440.ape");
    if (QFile::exists(ape))
        samples.append({"ape", ape, 34}); // a short sample: decoded over and over
    else
        std::printf("ape: sample missing (%s), left out\n", qPrintable(ape));

    Recorder recorder;
    if (!recorder.start()) {
        std::printf("cannot record morvane_null.monitor with parec\n");
        return 1;
    }

    {
        constexpr int kRuns = 5;
        std::printf("\nFirst use of the decoder libraries, fresh process each time (median of %d; "
                    "files in the system's cache)\n",
                    kRuns);
        const auto load = firstUseRuns("load", samples[0].path, kRuns);
        std::printf("  loading them: %.1f ms (min %.1f, max %.1f)\n", median(load.value(0)),
                    *std::min_element(load[0].begin(), load[0].end()),
                    *std::max_element(load[0].begin(), load[0].end()));
        for (const char *mode : {"ring", "prepared"}) {
            const auto runs = firstUseRuns(mode, samples[0].path, kRuns);
            std::printf("  first SimpleSound::play (%s), %s: caller held %.1f ms, first sound "
                        "after %.1f ms\n",
                        samples[0].name,
                        qstrcmp(mode, "ring") == 0 ? "unprepared" : "prepare() 1 s ahead",
                        median(runs.value(0)), median(runs.value(1)));
        }
    }

    std::printf("\nStart latency, Run to the first sound at the sink's monitor, as received "
                "from parec (median of 7; target <= 150 ms)\n");
    for (const Sample &s : samples) {
        auto input = createAudioInput(s.path);
        DSAudioOut out;
        out.setInput(input.get());
        const auto runs = latencies(
            recorder, [&] { out.Run(); }, [&] { out.Stop(false); });
        std::printf("  %-5s %6.1f ms   (min %.1f, max %.1f)\n", s.name, median(runs),
                    *std::min_element(runs.begin(), runs.end()),
                    *std::max_element(runs.begin(), runs.end()));
    }
    {
        SimpleSound sound;
        const auto runs = latencies(
            recorder, [&] { sound.play(samples[0].path); }, [&] { sound.stop(); });
        std::printf("  SimpleSound::play (%s) %.1f ms (target <= ~100 ms)\n", samples[0].name,
                    median(runs));
    }
    recorder.stop(); // from here on, CPU figures: nothing else of ours may run

    std::printf("\nDecoding speed, audio seconds per CPU second (median of 3; target: ours "
                ">= ffmpeg / 1.5)\n");
    for (const Sample &s : samples) {
        auto input = createAudioInput(s.path);
        double audio = 0;
        QVector<double> ours, theirs;
        for (int i = 0; i < 3; ++i) {
            ours.append(ourSeconds(*input, s.loops, &audio));
            theirs.append(ffmpegSeconds(s.path, s.loops));
        }
        const double oursX = audio / median(ours);
        const double theirsX = audio / median(theirs);
        std::printf("  %-5s ours %7.0fx   ffmpeg -f null %7.0fx   ffmpeg/ours %.2f\n", s.name,
                    oursX, theirsX, theirsX / oursX);
    }

    {
        const QString mp3 = dir.filePath("stereo.mp3");
        makeTone(mp3, 440, 12, 44100, 2);
        auto input = createAudioInput(mp3);
        DSAudioOut out;
        out.setInput(input.get());
        out.Run();
        idle(1000);
        const double cpu0 = cpuSeconds();
        const qint64 t0 = steadyNs();
        idle(8000);
        const double share = (cpuSeconds() - cpu0) / (double(steadyNs() - t0) / 1e9) * 100;
        out.Stop(false);
        std::printf("\nCPU of the whole process while playing a stereo 44.1 kHz MP3: %.2f %% of "
                    "one core (target <= 2 %%)\n",
                    share);
    }
    {
        SimpleSound sound;
        QEventLoop loop;
        QObject::connect(&sound, &SimpleSound::finished, &loop, &QEventLoop::quit);
        sound.play(samples[0].path.replace("tone.ogg", "missing.ogg"));
        loop.exec(); // the default sound, to its end
        idle(500);
        const double cpu0 = cpuSeconds();
        const qint64 t0 = steadyNs();
        idle(10000);
        std::printf("CPU of the whole process idle after a sound (10 s): %.3f %% of one core "
                    "(target <= 0.05 %%)\n",
                    (cpuSeconds() - cpu0) / (double(steadyNs() - t0) / 1e9) * 100);
    }
    return 0;
}
