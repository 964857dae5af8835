// The level of a ring over its course, applied to the decoded samples as they
// go out: the fade in over the ring's first seconds, and the end of a
// repeating sound at its limit, reached with a short fade out rather than a
// click. Scaling the samples leaves every other volume (the stream's, the
// system's) alone.
#pragma once

#include "audio/RingOptions.h"

#include <QtGlobal>
#include <cstdint>

class RingEnvelope {
public:
    RingEnvelope(const RingOptions &options, int sampleRate, int channels);

    // Scales interleaved frames in place, taking them as the ring's next
    // ones; returns how many of them are to be played (fewer at the limit).
    qint64 apply(int16_t *samples, qint64 frames);
    // The ring has reached its limit: nothing more is to be played.
    bool atLimit() const { return m_limitFrames >= 0 && m_position >= m_limitFrames; }

private:
    double gainAt(qint64 position) const;

    const int m_channels;
    qint64 m_fadeFrames = 0;   // 0: full level from the start
    qint64 m_limitFrames = -1; // -1: no limit
    qint64 m_fadeOutFrames = 0;
    qint64 m_position = 0; // frames of the ring so far
};
