// One run of the output: opens a file, decodes it and feeds a SoundStream, all
// on the worker thread it was moved to, so that no file is read on the thread
// that started the run. It reports to DSAudioOut through queued
// signals tagged with its run number, so that reports of a run that was
// stopped meanwhile can be recognised and dropped.
#pragma once

#include "audio/AudioDecoder.h"
#include "audio/RingEnvelope.h"
#include "audio/RingOptions.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class QTimer;
class SoundStream;

class PlaybackWorker : public QObject {
    Q_OBJECT
public:
    // A file to play and the demuxers it may be read with.
    struct Source {
        QString path;
        QByteArray formatWhitelist;
    };
    // Plays the first of sources whose first audio decodes, as options say
    // (once by default; a repeating play reopens that same source each time).
    PlaybackWorker(quint64 run, std::vector<Source> sources, const RingOptions &options = {});
    ~PlaybackWorker() override;

    // Any thread: the run ends at its next feed, even when no queued call
    // reaches the worker any more.
    void requestStop() { m_stopRequested = true; }
    // Called on the worker's thread as that thread ends, and by the owner
    // once it has seen the thread end: the hand-over of the worker, made
    // visible to thread checkers that do not see inside the toolkit's wait.
    void markThreadEnded() { m_threadEnded.store(true, std::memory_order_release); }
    bool threadEnded() const { return m_threadEnded.load(std::memory_order_acquire); }

public slots:
    void start();
    void pause();
    void resume();
    void jump(int offset);
    void stop();

signals:
    // The file is open and its first audio decoded; its length in whole
    // seconds from its headers.
    void opened(quint64 run, int totalSeconds);
    void progressed(quint64 run, int percent);
    void finished(quint64 run);

private:
    bool openFirstPlayable();
    bool startNextRepetition();
    void feed();
    bool writeDecoded(qint64 &space);
    bool writeBytes(const char *data, qint64 size);
    qint64 playedBytes() const;
    double sourcePosition() const;
    void reportProgress(int percent);
    void finish();

    const quint64 m_run;
    const std::vector<Source> m_sources;
    const RingOptions m_options;

    std::unique_ptr<AudioDecoder> m_decoder;
    size_t m_playing = 0; // index of the source that plays
    std::optional<RingEnvelope> m_envelope;
    qint64 m_repetitionFrames = 0; // decoded since the current repetition began
    std::unique_ptr<SoundStream> m_stream;
    QTimer *m_timer = nullptr;
    std::vector<int16_t> m_samples;
    QByteArray m_carry; // accepted by nobody yet
    int m_bytesPerFrame = 0;
    qint64 m_bytesPerSecond = 0;

    qint64 m_bytesWritten = 0;  // everything handed to the stream, padding included
    qint64 m_audioEndBytes = 0; // where the file's last sample lies in that stream
    double m_segmentSource = 0; // file position (s) at the last jump...
    qint64 m_segmentBytes = 0;  // ...and where that jump's audio starts in the stream

    qint64 m_lastPlayed = -1;
    QElapsedTimer m_stallClock;
    QElapsedTimer m_drainClock;
    int m_lastPercent = -1;
    bool m_endOfInput = false;
    bool m_paused = false;
    bool m_finished = false;
    std::atomic<bool> m_stopRequested{false};
    std::atomic<bool> m_threadEnded{false};
};
