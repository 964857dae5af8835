/*
 * Provides the test-private audio helpers. PrivatePulse runs a pulseaudio of its own, with its own
 * runtime folder, socket, log and null sink, and points this process's PULSE_SERVER at it.
 * Recorder reads that sink's monitor through parec into raw bytes and notes when each chunk
 * arrived. rms, toneShare, holdsTone and isSilent judge the recorded samples, and makeTone writes
 * tone files through ffmpeg. waitUntil polls a condition while delivering events, and both start
 * methods depend on it for their output and answers to arrive.
 */
#include "AudioTestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QThread>
#include <chrono>
#include <cmath>
#include <cstring>
#include <numbers>

namespace audiotest {

// Kills the server so it never outlives the object and its temporary folder.
PrivatePulse::~PrivatePulse() {
    kill();
}

// error must not be null; it is filled on each false return.
bool PrivatePulse::start(QString *error) {
    if (!m_dir.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    const QString runtime = m_dir.path() + QStringLiteral("/runtime");
    QDir().mkpath(runtime + QStringLiteral("/pulse"));
    // Owner-only access for the folder that holds the server's socket.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString socket = runtime + QStringLiteral("/pulse/native");
    QFile config(m_dir.path() + QStringLiteral("/pulse.pa"));
    if (!config.open(QIODevice::WriteOnly)) {
        *error = config.errorString();
        return false;
    }
    // Anonymous auth lets pactl and parec connect without a cookie; the null sink at 48000 Hz is
    // the one Recorder reads, and making it the default sends the program's output there.
    config.write(
        QStringLiteral("load-module module-native-protocol-unix socket=%1 auth-anonymous=1\n"
                       "load-module module-null-sink sink_name=morvane_null rate=48000\n"
                       "set-default-sink morvane_null\n")
            .arg(socket)
            .toUtf8());
    config.close();

    m_process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // HOME and XDG_RUNTIME_DIR inside the temporary folder keep the server's state and socket
    // apart from the user's and other tests'.
    env.insert(QStringLiteral("HOME"), m_dir.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.remove(QStringLiteral("PULSE_SERVER"));
    // Off every bus: on a session bus each server claims org.PulseAudio1, and
    // a second one there (another test's, the desktop's) makes it end at once.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("disabled:"));
    m_process->setProcessEnvironment(env);
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->setStandardOutputFile(QProcess::nullDevice());
    // -n skips the default script so only the written config runs; no daemonizing keeps the server
    // this QProcess's child, and an idle time of -1 stops it from quitting while unused.
    m_process->start(QStringLiteral("pulseaudio"),
                     {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                      QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                      QStringLiteral("--system=false"),
                      QStringLiteral("--log-target=file:") + logPath(), QStringLiteral("-F"),
                      config.fileName()});
    if (!m_process->waitForStarted(5000)) {
        *error = QStringLiteral("pulseaudio did not start: ") + m_process->errorString();
        return false;
    }
    m_server = QStringLiteral("unix:") + socket;
    // Set before the readiness poll, so the pactl children inherit it and ask this server, not
    // another.
    qputenv("PULSE_SERVER", m_server.toUtf8());
    bool ended = false;
    // The running check comes first: assigning ended = true also returns true, which stops the
    // wait at once so a dead server is told apart from a silent one.
    const bool ready = waitUntil(
        [&] {
            if (m_process->state() == QProcess::NotRunning)
                return ended = true;
            QProcess info;
            info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
            return info.waitForFinished(2000) && info.exitCode() == 0;
        },
        10000);
    if (ready && !ended)
        return true;
    QFile log(logPath());
    log.open(QIODevice::ReadOnly);
    *error = (ended ? QStringLiteral("pulseaudio ended; its log:\n")
                    : QStringLiteral("pulseaudio did not answer; its log:\n")) +
             QString::fromLocal8Bit(log.readAll());
    return false;
}

// Only acts on a running process, so calling it twice, or before start, does nothing.
void PrivatePulse::kill() {
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
}

Recorder::~Recorder() {
    stop();
}

bool Recorder::start() {
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Bytes are s16le mono, so the sample count is bytes / 2; after 960 bytes the entry holds
    // (now, 480).
    QObject::connect(m_process.get(), &QProcess::readyReadStandardOutput, m_process.get(), [this] {
        m_data += m_process->readAllStandardOutput();
        m_arrivals.append({steadyNs(), m_data.size() / 2});
    });
    m_process->start(QStringLiteral("parec"),
                     {QStringLiteral("-d"), QStringLiteral("morvane_null.monitor"),
                      QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                      QStringLiteral("--rate=%1").arg(kRecordRate), QStringLiteral("--channels=1"),
                      QStringLiteral("--latency-msec=10")});
    // The monitor's steady stream means true only once at least one byte has come in.
    if (!m_process->waitForStarted(5000))
        return false;
    // The monitor of a null sink runs all the time: data means it is recording.
    return waitUntil([this] { return m_data.size() > 0; }, 5000);
}

void Recorder::stop() {
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
}

// parec keeps running; qWait delivers events meanwhile, so chunks already on the way land first
// and are then dropped, and counts and arrivals start from zero again.
void Recorder::restart(int settleMs) {
    QTest::qWait(settleMs);
    m_data.clear();
    m_arrivals.clear();
}

// Returns the time of the first chunk whose running count passes index: with (t1, 480) and (t2,
// 960), index 479 gives t1, 480 gives t2 and 960 gives -1.
qint64 Recorder::arrivalOf(qint64 index) const {
    for (const auto &[when, count] : m_arrivals) {
        if (count > index)
            return when;
    }
    return -1;
}

qint64 steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QVector<int16_t> Recorder::samples() const {
    // An odd trailing byte is left out by the division.
    QVector<int16_t> out(m_data.size() / 2);
    if (!out.isEmpty()) // nothing recorded yet: no buffer to copy from
        std::memcpy(out.data(), m_data.constData(), size_t(out.size()) * 2);
    return out;
}

double rms(const QVector<int16_t> &samples) {
    if (samples.isEmpty())
        return 0;
    double sum = 0;
    for (int16_t s : samples)
        sum += double(s) * s;
    // Normalized to full scale: a full-scale sine gives about 0.707.
    return std::sqrt(sum / samples.size()) / 32768.0;
}

double toneShare(const QVector<int16_t> &samples, double hz, int rate) {
    // Goertzel over short blocks: wide enough a bin that a whole-recording
    // phase drift does not matter, narrow enough to tell tones apart.
    constexpr int kBlock = 2048;
    // For 440 Hz at 48000 Hz: 2 cos(2π·440/48000) ≈ 1.9967.
    const double coeff = 2.0 * std::cos(2.0 * std::numbers::pi * hz / rate);
    double toneEnergy = 0, total = 0;
    // Only whole blocks count; a tail under 2048 samples is ignored, and fewer than 2048 samples
    // give 0.
    for (qsizetype start = 0; start + kBlock <= samples.size(); start += kBlock) {
        double s1 = 0, s2 = 0, blockEnergy = 0;
        for (int i = 0; i < kBlock; ++i) {
            const double x = samples[start + i] / 32768.0;
            blockEnergy += x * x;
            const double s0 = x + coeff * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        // Squared magnitude of the bin; dividing by N/2 turns it into the energy of a sine at hz:
        // amplitude A gives about (A·N/2)², divided by N/2 that is A²·N/2, the block's whole
        // energy, so a pure tone scores near 1.
        const double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
        toneEnergy += power / (kBlock / 2.0);
        total += blockEnergy;
    }
    return total > 0 ? toneEnergy / total : 0;
}

bool holdsTone(const QVector<int16_t> &samples, double hz) {
    // Needs more than 1% of full scale and over 60% of the energy at hz, judged at the default
    // 48000 Hz rate.
    return rms(samples) > 0.01 && toneShare(samples, hz) > 0.6;
}

bool isSilent(const QVector<int16_t> &samples) {
    return rms(samples) < 0.002;
}

// The lowercased extension picks the codec; an unknown one returns false without running ffmpeg.
bool makeTone(const QString &path, double hz, double seconds, int rate, int channels) {
    const QString ext = QFileInfo(path).suffix().toLower();
    QStringList codec;
    if (ext == QLatin1String("ogg"))
        codec = {QStringLiteral("-c:a"), QStringLiteral("libvorbis")};
    else if (ext == QLatin1String("mp3"))
        codec = {QStringLiteral("-c:a"), QStringLiteral("libmp3lame"), QStringLiteral("-b:a"),
                 QStringLiteral("128k")};
    else if (ext == QLatin1String("flac"))
        codec = {QStringLiteral("-c:a"), QStringLiteral("flac")};
    else if (ext == QLatin1String("wv"))
        codec = {QStringLiteral("-c:a"), QStringLiteral("wavpack")};
    else if (ext == QLatin1String("m4a"))
        codec = {QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-b:a"),
                 QStringLiteral("128k")};
    else if (ext == QLatin1String("wav"))
        codec = {QStringLiteral("-c:a"), QStringLiteral("pcm_s16le")};
    else
        return false;
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The lavfi sine source makes the tone, -ac sets the channel count, -y overwrites and -nostdin
    // keeps ffmpeg from reading input.
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 QStringList{QStringLiteral("-nostdin"), QStringLiteral("-v"),
                             QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                             QStringLiteral("lavfi"), QStringLiteral("-i"),
                             QStringLiteral("sine=frequency=%1:sample_rate=%2:duration=%3")
                                 .arg(hz)
                                 .arg(rate)
                                 .arg(seconds),
                             QStringLiteral("-ac"), QString::number(channels)} +
                     codec + QStringList{path});
    // True only if ffmpeg ended within 30 s, without crashing, with exit code 0.
    return ffmpeg.waitForFinished(30000) && ffmpeg.exitStatus() == QProcess::NormalExit &&
           ffmpeg.exitCode() == 0;
}

bool waitUntil(const std::function<bool()> &condition, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    // A condition already true returns true even with a zero timeout; after expiry it returns
    // false without checking once more.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        // Delivers queued events, such as QProcess output signals, so the condition can change
        // while waiting.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}

} // namespace audiotest

// The tests start helper processes (pulseaudio, parec, ffmpeg) from a process
// that already runs threads; ThreadSanitizer would otherwise kill those
// children before they reach exec, and the tests would wait for them forever.
#ifdef MORVANE_TSAN
extern "C" const char *__tsan_default_options() {
    return "die_after_fork=0";
}
#endif
