#!/usr/bin/env python3
"""Writes alarm.wav, the sound rung when an alarm's own file cannot be played:
three soft chime strikes rising G5, C6, E6; mono, 22.05 kHz, 16-bit, 1.8 s."""
import math
import struct
import sys
import wave

RATE = 22050
LENGTH = 1.8
NOTES = [(0.00, 783.99), (0.30, 1046.50), (0.60, 1318.51)]
# Partials of a chime: the fundamental, its octave and twelfth, each fading faster.
PARTIALS = [(1.0, 1.00, 0.55), (2.0, 0.35, 0.30), (3.0, 0.12, 0.18)]

samples = [0.0] * int(RATE * LENGTH)
for start, freq in NOTES:
    first = int(start * RATE)
    for i in range(first, len(samples)):
        t = (i - first) / RATE
        attack = min(1.0, t / 0.004)
        value = 0.0
        for ratio, amp, decay in PARTIALS:
            value += amp * math.exp(-t / decay) * math.sin(2 * math.pi * freq * ratio * t)
        samples[i] += attack * value

peak = max(abs(s) for s in samples)
fade = int(0.05 * RATE)
frames = bytearray()
for i, s in enumerate(samples):
    gain = 0.7 / peak
    if i >= len(samples) - fade:
        gain *= (len(samples) - i) / fade
    frames += struct.pack('<h', int(round(s * gain * 32767)))

out = sys.argv[1] if len(sys.argv) > 1 else 'alarm.wav'
with wave.open(out, 'wb') as w:
    w.setnchannels(1)
    w.setsampwidth(2)
    w.setframerate(RATE)
    w.writeframes(bytes(frames))
