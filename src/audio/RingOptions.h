// How an alarm's sound is rung: once or over and over, at full level from the
// start or rising to it. The defaults are a single play at full level.
#pragma once

#include <chrono>

struct RingOptions {
    // The longest a repeating sound rings before it ends by itself.
    static constexpr std::chrono::milliseconds RepeatLimit = std::chrono::minutes(10);
    static constexpr int MaxFadeSeconds = 60;

    // Plays the file again and again, without a gap, until stopped or until
    // repeatLimit has passed since the start of the ring.
    bool repeat = false;
    // The level rises from silence to full over the ring's first seconds
    // (held to 0..MaxFadeSeconds); across repetitions, not within each one.
    int fadeSeconds = 0;
    // Only tests shorten it.
    std::chrono::milliseconds repeatLimit = RepeatLimit;
};
