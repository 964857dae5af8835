// The audio output of the player: plays an input on a worker thread of its own
// and reports progress and the end of play as queued signals on the thread
// that owns it (the user-interface thread).
#pragma once

#include "audio/AudioError.h"
#include "audio/RingOptions.h"

#include <QObject>

class AudioInput;
class PlaybackWorker;
class QThread;

class DSAudioOut : public QObject {
    Q_OBJECT
public:
    enum OutputStatus { Playing, Paused, Idle };
    Q_ENUM(OutputStatus)

    explicit DSAudioOut(QObject *parent = nullptr);
    // Stops a play synchronously: no done() follows.
    ~DSAudioOut() override;

    // How long a synchronous stop waits for the worker thread. A worker that
    // takes longer (a sound server that does not answer, a file system that
    // hangs) is left to end on its own, so that no caller ever hangs with it.
    static constexpr int StopWaitMs = 300;
    // Worker threads left to end on their own that have not ended yet. A
    // program that ends while one runs must not unload what it may still use.
    static int workersStillEnding();

    AudioInput *input() const { return m_input; }
    void setInput(AudioInput *input);
    // Played instead when the input's file cannot be played; none by default.
    void setFallbackInput(AudioInput *input) { m_fallback = input; }
    // How the next Run() plays (repeating, fading in); a single play at full
    // level by default. A repeating run reports its end only when it reaches
    // its limit, or when its file no longer plays.
    void setRingOptions(const RingOptions &options) { m_ringOptions = options; }
    const RingOptions &ringOptions() const { return m_ringOptions; }

    // Starts playing the input from its start and returns at once: the file
    // is opened on the worker, which reports opened(), or done() when neither
    // the input nor the fallback can be played. Throws AudioError when a
    // play is under way or there is no input.
    void Run();
    // async true: returns at once, done() follows when the worker has stopped.
    // async false: the output is idle when it returns, at the latest after
    // StopWaitMs; the stopped run's pending notifications are dropped and no
    // done() follows. Nothing when idle.
    void Stop(bool async = true);
    void Pause();
    void Resume();
    OutputStatus status() const { return m_status; }
    // While playing: moves by offset thousandths of the total length, the new
    // fraction held between 0 and 1; reaching the end ends the play.
    void Jump(int offset);
    // Whole percent (0..100) of the input played; 0 without input.
    int progress() const;

signals:
    // The file plays; its length in whole seconds.
    void opened(int totalSeconds);
    void progressed(int percent);
    void done();

private:
    void workerProgressed(quint64 run, int percent);
    void workerFinished(quint64 run);
    // Deletes the worker and its thread once the thread has ended, waiting for
    // that at most StopWaitMs.
    void releaseWorker();

    AudioInput *m_input = nullptr;
    AudioInput *m_fallback = nullptr;
    RingOptions m_ringOptions;
    OutputStatus m_status = Idle;
    QThread *m_thread = nullptr;
    PlaybackWorker *m_worker = nullptr;
    quint64 m_run = 0;
    int m_progress = 0;
    bool m_progressReported = false; // by the current run
    bool m_stopping = false;
};
