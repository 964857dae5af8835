// Feeding the output stream from the decoder. The stream's buffer is kept
// full from a short timer; the end of a run is the moment the stream has
// played the file's last sample, not the moment the decoder ran dry.
#include "audio/PlaybackWorker.h"

#include "platform/SoundStream.h"

#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr int kBufferMs = 200;
constexpr int kFeedIntervalMs = 25;
// A stream that plays nothing for this long has lost its device.
constexpr int kStallMs = 3000;
// After the last sample is written, the play is over at the latest after the
// buffer plus this margin, whatever the stream reports.
constexpr int kDrainMarginMs = 1000;
constexpr qint64 kChunkFrames = 4096;
} // namespace

PlaybackWorker::PlaybackWorker(quint64 run, std::vector<Source> sources, const RingOptions &options)
    : m_run(run), m_sources(std::move(sources)), m_options(options) {}

PlaybackWorker::~PlaybackWorker() = default;

// Headers can look right on a damaged or mislabelled file: only a file whose
// first audio decodes counts. That audio is kept to be played first.
bool PlaybackWorker::openFirstPlayable() {
    for (size_t i = 0; i < m_sources.size(); ++i) {
        const Source &source = m_sources[i];
        if (m_stopRequested)
            return false;
        auto decoder = std::make_unique<AudioDecoder>();
        if (!decoder->open(source.path, source.formatWhitelist))
            continue;
        std::vector<int16_t> first(size_t(kChunkFrames) * size_t(decoder->channels()));
        const qint64 got = decoder->read(first.data(), kChunkFrames);
        if (got <= 0)
            continue;
        m_decoder = std::move(decoder);
        m_playing = i;
        m_repetitionFrames = got;
        m_envelope.emplace(m_options, m_decoder->sampleRate(), m_decoder->channels());
        const qint64 kept = m_envelope->apply(first.data(), got);
        m_carry = QByteArray(reinterpret_cast<const char *>(first.data()),
                             kept * m_decoder->bytesPerFrame());
        return true;
    }
    return false;
}

// The file again from its start, opened anew, its audio following on in the
// same stream. False when it no longer opens as the same sound: the ring
// then ends as at the end of the file.
bool PlaybackWorker::startNextRepetition() {
    if (!m_options.repeat || m_stopRequested || m_repetitionFrames == 0 || m_envelope->atLimit())
        return false;
    const Source &source = m_sources[m_playing];
    auto decoder = std::make_unique<AudioDecoder>();
    if (!decoder->open(source.path, source.formatWhitelist) ||
        decoder->sampleRate() != m_decoder->sampleRate() ||
        decoder->channels() != m_decoder->channels())
        return false;
    m_decoder = std::move(decoder);
    m_repetitionFrames = 0;
    m_segmentSource = 0;
    m_segmentBytes = m_bytesWritten + m_carry.size();
    return true;
}

void PlaybackWorker::start() {
    if (!openFirstPlayable() || m_stopRequested) {
        finish();
        return;
    }
    // A hair of tolerance: encoders round the length of a whole-second file
    // a few samples down.
    emit opened(m_run, int(std::floor(m_decoder->duration() + 0.005)));
    m_bytesPerFrame = m_decoder->bytesPerFrame();
    m_bytesPerSecond = qint64(m_bytesPerFrame) * m_decoder->sampleRate();
    m_samples.resize(size_t(kChunkFrames) * size_t(m_decoder->channels()));

    m_stream = std::make_unique<SoundStream>();
    if (!m_stream->open(m_decoder->sampleRate(), m_decoder->channels(), kBufferMs) ||
        m_stopRequested) {
        finish();
        return;
    }
    m_timer = new QTimer(this);
    m_timer->setInterval(kFeedIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &PlaybackWorker::feed);
    m_timer->start();
    m_stallClock.start();
    reportProgress(0);
    feed();
}

void PlaybackWorker::pause() {
    if (m_finished || m_paused)
        return;
    m_paused = true;
    m_timer->stop();
    m_stream->setPaused(true);
}

void PlaybackWorker::resume() {
    if (m_finished || !m_paused)
        return;
    m_paused = false;
    m_stream->setPaused(false);
    m_stallClock.restart();
    if (m_endOfInput)
        m_drainClock.restart();
    m_timer->start();
    feed();
}

void PlaybackWorker::jump(int offset) {
    if (m_finished || m_paused)
        return;
    const double length = m_decoder->duration();
    if (length <= 0)
        return; // nothing to take a fraction of: the input cannot seek
    const double target = std::clamp(sourcePosition() / length + offset / 1000.0, 0.0, 1.0);
    if (target >= 1.0) {
        reportProgress(100);
        finish();
        return;
    }
    if (!m_decoder->seek(target))
        return;
    m_carry.clear();
    m_endOfInput = false;
    m_segmentSource = target * length;
    m_segmentBytes = m_bytesWritten;
    feed();
}

void PlaybackWorker::stop() {
    finish();
}

bool PlaybackWorker::writeBytes(const char *data, qint64 size) {
    const qint64 n = m_stream->write(data, size);
    if (n < 0)
        return false;
    m_bytesWritten += n;
    if (n < size)
        m_carry.append(data + n, size - n);
    return true;
}

qint64 PlaybackWorker::playedBytes() const {
    const qint64 bytes = m_stream->playedUSecs() * m_bytesPerSecond / 1000000;
    return bytes - bytes % m_bytesPerFrame;
}

double PlaybackWorker::sourcePosition() const {
    const qint64 since = std::max<qint64>(0, playedBytes() - m_segmentBytes);
    return m_segmentSource + double(since) / double(m_bytesPerSecond);
}

// Decodes into the stream's free space, taking what it fills off space.
// False when the stream refused a write.
bool PlaybackWorker::writeDecoded(qint64 &space) {
    while (!m_endOfInput && m_carry.isEmpty() && space >= m_bytesPerFrame) {
        const qint64 frames = std::min<qint64>(space / m_bytesPerFrame, kChunkFrames);
        qint64 got = m_envelope->atLimit() ? 0 : m_decoder->read(m_samples.data(), frames);
        if (got == 0 && startNextRepetition())
            continue;
        if (got > 0) {
            m_repetitionFrames += got;
            got = m_envelope->apply(m_samples.data(), got);
        }
        if (got <= 0) {
            // The end (of the file, or of a repeating ring at its limit), or a
            // decoding error: either way what was decoded plays out.
            m_endOfInput = true;
            m_audioEndBytes = m_bytesWritten + m_carry.size();
            m_drainClock.start();
            break;
        }
        const qint64 bytes = got * m_bytesPerFrame;
        if (!writeBytes(reinterpret_cast<const char *>(m_samples.data()), bytes))
            return false;
        space -= bytes;
    }
    return true;
}

void PlaybackWorker::feed() {
    if (m_stopRequested) {
        finish();
        return;
    }
    if (m_finished || m_paused)
        return;
    qint64 space = m_stream->writableBytes();
    if (space < 0) {
        finish(); // the sound server or the device went away
        return;
    }
    if (!m_carry.isEmpty() && space > 0) {
        const QByteArray pending = std::exchange(m_carry, QByteArray());
        const qint64 n = std::min<qint64>(space, pending.size());
        if (!writeBytes(pending.constData(), n)) {
            finish();
            return;
        }
        m_carry.append(pending.constData() + n, pending.size() - n);
        space -= n;
    }
    if (!writeDecoded(space)) {
        finish();
        return;
    }
    // The stream plays only while its buffer holds enough (it waits to fill
    // again after running dry): after the input's end it is kept full of
    // silence, so that the tail, however short, plays out.
    if (m_endOfInput && m_carry.isEmpty() && space > 0) {
        const QByteArray silence(int(space), '\0');
        writeBytes(silence.constData(), silence.size());
    }

    const qint64 played = playedBytes();
    if (played != m_lastPlayed) {
        m_lastPlayed = played;
        m_stallClock.restart();
    } else if (m_stallClock.elapsed() > kStallMs) {
        finish();
        return;
    }

    if (m_endOfInput &&
        (played >= m_audioEndBytes || m_drainClock.elapsed() > kBufferMs + kDrainMarginMs)) {
        reportProgress(100);
        finish();
        return;
    }
    const double length = m_decoder->duration();
    if (length > 0)
        reportProgress(std::min(99, int(sourcePosition() / length * 100.0)));
}

void PlaybackWorker::reportProgress(int percent) {
    if (percent == m_lastPercent)
        return;
    m_lastPercent = percent;
    emit progressed(m_run, percent);
}

void PlaybackWorker::finish() {
    if (m_finished)
        return;
    m_finished = true;
    if (m_timer)
        m_timer->stop();
    delete m_timer;
    m_timer = nullptr;
    // Closing drops whatever is still buffered: a stop is heard at once. The
    // stream is gone, with every call of the sound system's on it, before
    // anyone hears of the end.
    m_stream.reset();
    m_decoder.reset();
    m_carry.clear();
    emit finished(m_run);
    thread()->quit();
}
