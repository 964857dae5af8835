#include "audio/RingEnvelope.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kFadeOutMs = 50;
// Beyond any limit worth asking for; keeps the count of frames in range.
constexpr qint64 kLongestLimitMs = 24LL * 3600 * 1000;
} // namespace

RingEnvelope::RingEnvelope(const RingOptions &options, int sampleRate, int channels)
    : m_channels(channels) {
    const int fadeSeconds = std::clamp(options.fadeSeconds, 0, RingOptions::MaxFadeSeconds);
    m_fadeFrames = qint64(fadeSeconds) * sampleRate;
    if (options.repeat) {
        const qint64 limitMs = std::clamp<qint64>(options.repeatLimit.count(), 0, kLongestLimitMs);
        m_limitFrames = limitMs * sampleRate / 1000;
        m_fadeOutFrames = std::min<qint64>(qint64(kFadeOutMs) * sampleRate / 1000, m_limitFrames);
    }
}

// The fade in follows the square of the time: a straight line in amplitude
// sounds as if the level jumped up at the start and then hardly moved.
double RingEnvelope::gainAt(qint64 position) const {
    double gain = 1.0;
    if (position < m_fadeFrames) {
        const double share = double(position) / double(m_fadeFrames);
        gain = share * share;
    }
    if (m_limitFrames >= 0 && m_fadeOutFrames > 0) {
        const qint64 left = m_limitFrames - position;
        if (left < m_fadeOutFrames)
            gain *= double(std::max<qint64>(0, left)) / double(m_fadeOutFrames);
    }
    return gain;
}

qint64 RingEnvelope::apply(int16_t *samples, qint64 frames) {
    if (m_limitFrames >= 0)
        frames = std::clamp<qint64>(m_limitFrames - m_position, 0, frames);
    const qint64 start = m_position;
    m_position += frames;
    const bool fading = start < m_fadeFrames;
    const bool ending = m_limitFrames >= 0 && m_position > m_limitFrames - m_fadeOutFrames;
    if (!fading && !ending)
        return frames; // full level: the samples stay as decoded
    for (qint64 frame = 0; frame < frames; ++frame) {
        const double gain = gainAt(start + frame);
        int16_t *sample = samples + frame * m_channels;
        for (int c = 0; c < m_channels; ++c)
            sample[c] = int16_t(std::lround(sample[c] * gain));
    }
    return frames;
}
