// A playback stream on Windows: the toolkit's audio sink in push mode, on the
// default output. Its callbacks come on the thread that owns it, so ending it
// on that thread is ordered already.
#include "platform/SoundStream.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

// Plays through a QAudioSink in push mode. open() takes the default output, sizes the sink's
// buffer from bufferMs and keeps the device that start() returns; writes go straight into that
// device. io comes from the sink, so the two are reset together. Every other call first checks
// that a sink exists, and failed() reads the sink's state and error, so a stopped sink or a lost
// device counts as failure.
struct SoundStream::Private {
    std::unique_ptr<QAudioSink> sink;
    QIODevice *io = nullptr;
    int bytesPerFrame = 0;
};

SoundStream::SoundStream() : d(std::make_unique<Private>()) {}

SoundStream::~SoundStream() {
    if (d->sink)
        d->sink->stop();
}

bool SoundStream::open(int sampleRate, int channels, int bufferMs, QString *error) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        if (error)
            *error = QStringLiteral("no audio output device");
        return false;
    }
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(channels);
    format.setSampleFormat(QAudioFormat::Int16);
    // Each Int16 sample takes two bytes, so a stereo frame is 4 bytes.
    d->bytesPerFrame = 2 * channels;
    d->sink = std::make_unique<QAudioSink>(device, format);
    // For example 48000 Hz, stereo and 100 ms give 48000 * 4 * 100 / 1000 = 19200 bytes, then
    // rounded down to whole frames.
    const qint64 bytes = qint64(sampleRate) * d->bytesPerFrame * bufferMs / 1000;
    d->sink->setBufferSize(bytes - bytes % d->bytesPerFrame);
    d->io = d->sink->start();
    // A null device or any error after start means there is no output; dropping the sink makes
    // failed() true from then on.
    if (!d->io || d->sink->error() != QAudio::NoError) {
        if (error)
            *error = QStringLiteral("the audio output cannot be opened");
        d->sink.reset();
        d->io = nullptr;
        return false;
    }
    return true;
}

qint64 SoundStream::writableBytes() const {
    if (failed())
        return -1;
    const qint64 free = d->sink->bytesFree();
    // A negative count from the sink counts as failure; any other count is cut to whole frames.
    return free < 0 ? -1 : free - free % d->bytesPerFrame;
}

qint64 SoundStream::write(const char *data, qint64 size) {
    if (failed())
        return -1;
    return d->io->write(data, size - size % d->bytesPerFrame);
}

qint64 SoundStream::playedUSecs() const {
    return d->sink ? d->sink->processedUSecs() : 0;
}

void SoundStream::setPaused(bool paused) {
    if (!d->sink)
        return;
    if (paused)
        d->sink->suspend();
    else
        d->sink->resume();
}

void SoundStream::setVolume(double volume) {
    if (d->sink)
        d->sink->setVolume(volume);
}

bool SoundStream::failed() const {
    if (!d->sink)
        return true;
    const QAudio::Error error = d->sink->error();
    return d->sink->state() == QAudio::StoppedState || error == QAudio::FatalError ||
           error == QAudio::OpenError || error == QAudio::IOError;
}
