// A stream of 16-bit PCM to the system's default audio output, fed by one
// thread. Its end is ordered: once the object is gone, nothing of the sound
// system calls back into it, so a play that ends (by itself or stopped) can
// never race with the sound system's own thread.
#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

class SoundStream {
public:
    SoundStream();
    // Silences the stream at once and waits (bounded) for the sound system
    // to let go of it.
    ~SoundStream();
    SoundStream(const SoundStream &) = delete;
    SoundStream &operator=(const SoundStream &) = delete;

    // Connects a stream of interleaved 16-bit samples that keeps about
    // bufferMs buffered. Playing starts once that much was written (or at
    // once for less, written and then padded by the caller). False, with
    // the reason in *error, when there is no output to play on.
    bool open(int sampleRate, int channels, int bufferMs, QString *error = nullptr);

    // Bytes that can be written now without waiting; -1 once the stream has
    // failed (the sound server went away, the device was lost).
    qint64 writableBytes() const;
    // Writes up to size bytes (whole frames) and returns how many it took, or
    // -1 once the stream has failed.
    qint64 write(const char *data, qint64 size);
    // How much of what was written has been heard, in microseconds.
    qint64 playedUSecs() const;
    // Holds (true) or goes on with (false) the play, keeping what is buffered.
    void setPaused(bool paused);
    // The stream's own volume, 0..1 (the system's volume is left alone).
    void setVolume(double volume);
    bool failed() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
