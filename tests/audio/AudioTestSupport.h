// What the audio tests share: a PulseAudio server of the test's own with a
// null sink (so parallel tests never hear each other), a recorder of that
// sink's monitor, tone files made with the ffmpeg tool, and tone detection.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QVector>
#include <cstdint>
#include <functional>
#include <memory>

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define MORVANE_TSAN 1
#endif
#endif
#if defined(__SANITIZE_THREAD__) && !defined(MORVANE_TSAN)
#define MORVANE_TSAN 1
#endif

namespace audiotest {

#ifdef MORVANE_TSAN
constexpr bool kThreadSanitizer = true;
#else
constexpr bool kThreadSanitizer = false;
#endif

constexpr int kRecordRate = 48000;

// Must be started before the process first touches audio: the output connects
// to whatever PULSE_SERVER names at that moment.
class PrivatePulse {
public:
    ~PrivatePulse();
    bool start(QString *error);
    void kill();
    QString server() const { return m_server; }

private:
    QString logPath() const { return m_dir.filePath(QStringLiteral("log")); }

    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_process;
    QString m_server;
};

// Records the null sink's monitor (mono, 48 kHz, s16le) with parec.
class Recorder {
public:
    ~Recorder();
    bool start();
    void stop();
    // Drops what was recorded so far, after letting in-flight audio arrive.
    void restart(int settleMs = 120);
    QVector<int16_t> samples() const;
    qint64 sampleCount() const { return m_data.size() / 2; }
    // When the recording's sample `index` reached us (steady clock, ns); -1
    // when it has not arrived yet.
    qint64 arrivalOf(qint64 index) const;

private:
    std::unique_ptr<QProcess> m_process;
    QByteArray m_data;
    QVector<QPair<qint64, qint64>> m_arrivals; // (steady ns, samples so far)
};

qint64 steadyNs();

double rms(const QVector<int16_t> &samples); // of full scale, 0..1
// Share (0..1) of the signal's energy that lies at frequency hz.
double toneShare(const QVector<int16_t> &samples, double hz, int rate = kRecordRate);
bool holdsTone(const QVector<int16_t> &samples, double hz);
bool isSilent(const QVector<int16_t> &samples);

// Makes a tone file with the ffmpeg tool; the codec follows the extension.
bool makeTone(const QString &path, double hz, double seconds, int rate = 44100, int channels = 2);

bool waitUntil(const std::function<bool()> &condition, int timeoutMs);

} // namespace audiotest
