#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Synthesises the game's sound effects into data/sounds as WAV files.

Usage: python3 scripts/make_sounds.py [output_dir]

Standard library only: a few oscillators, a seeded noise generator and
envelopes, so every run writes exactly the same bytes. Each effect is
levelled to the same loudness (RMS over its sounding part) and must keep its
peak below full scale; the short ones stay under 200 ms so that a ball
hitting walls several times a second never blurs them together.

Format: 16-bit signed PCM, mono, 44100 Hz, as sound/Zvuk reads it.
"""

import math
import os
import struct
import sys
import wave

RATE = 44100
LOUDNESS = 0.12     # RMS as a fraction of full scale
PEAK_LIMIT = 0.9    # no sample beyond this fraction of full scale
SHORT_MS = 200      # the effects of play stay below this


class Noise:
    """A small linear congruential generator: the same noise every run."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x3FFFFFFF - 1.0


def length(ms):
    return int(RATE * ms / 1000)


def decay(i, n, sharpness):
    """Falls from 1 to near 0 over n samples, after a 2 ms attack."""
    attack = length(2)
    a = min(1.0, i / attack) if attack else 1.0
    return a * math.exp(-sharpness * i / n)


def tone(ms, freq_from, freq_to, partials=((1.0, 1.0),), sharpness=5.0):
    """A sine (with partials: (ratio, weight)) gliding between two pitches."""
    n = length(ms)
    out = []
    phase = 0.0
    for i in range(n):
        f = freq_from + (freq_to - freq_from) * i / n
        phase += 2 * math.pi * f / RATE
        v = sum(w * math.sin(phase * r) for r, w in partials)
        out.append(v * decay(i, n, sharpness))
    return out


def noise_burst(ms, seed, sharpness=8.0, smooth=0.5):
    n = length(ms)
    rnd = Noise(seed)
    out, last = [], 0.0
    for i in range(n):
        last = smooth * last + (1 - smooth) * rnd.next()
        out.append(last * decay(i, n, sharpness))
    return out


def mix(*parts):
    """Sums (offset_ms, samples, gain) parts into one signal."""
    n = max(length(off) + len(s) for off, s, _ in parts)
    out = [0.0] * n
    for off, s, gain in parts:
        start = length(off)
        for i, v in enumerate(s):
            out[start + i] += gain * v
    return out


def notes(pitches, note_ms, sharpness=3.0, partials=((1, 1.0), (2, 0.3), (3, 0.15))):
    parts = []
    for k, f in enumerate(pitches):
        parts.append((k * note_ms, tone(note_ms * 1.6, f, f, partials,
                                        sharpness), 1.0))
    return mix(*parts)


def level(samples):
    """Scaled to LOUDNESS; the sounding part is where the envelope is above
    1 % of the peak, so a long quiet tail does not make a sound louder."""
    peak = max(abs(v) for v in samples)
    sounding = [v for v in samples if abs(v) > 0.01 * peak]
    rms = math.sqrt(sum(v * v for v in sounding) / len(sounding))
    scaled = [v * LOUDNESS / rms for v in samples]
    if max(abs(v) for v in scaled) > PEAK_LIMIT:
        raise SystemExit('too peaky to level without clipping')
    return scaled


def effects():
    c5, e5, g5, c6 = 523.25, 659.26, 783.99, 1046.5
    return {
        # Off a wall: a dry, high tick.
        'stena': tone(45, 1400, 1300, ((1, 1.0), (2.01, 0.2)), 7.0),
        # Off the paddle: lower and rounder, a little longer.
        'plosina': tone(80, 620, 540, ((1, 1.0), (2, 0.35)), 5.0),
        # A brick that takes the hit: a short knock.
        'cihla_zasazena': mix((0, tone(70, 900, 820, ((1, 1.0), (3, 0.3)), 6.0), 1.0),
                              (0, noise_burst(25, 7, 9.0), 0.4)),
        # A brick that breaks: a crunch under a falling chirp.
        'cihla_rozbita': mix((0, noise_burst(120, 11, 5.0, 0.3), 0.8),
                             (0, tone(130, 1500, 600, ((1, 1.0),), 4.0), 0.7)),
        # An indestructible brick: metallic, inharmonic partials.
        'neznicitelna': tone(170, 1800, 1800, ((1, 1.0), (1.43, 0.6),
                                                (2.17, 0.4), (2.92, 0.25)), 4.5),
        # A lost ball: a falling sweep.
        'micek_ztracen': tone(190, 640, 150, ((1, 1.0), (2, 0.25)), 2.5),
        # A level cleared: rising major arpeggio.
        'level_dohran': notes((c5, e5, g5, c6), 110),
        # Game over: falling, slower, in minor.
        'game_over': notes((g5, 622.25, c5, 392.0), 220, 2.5),
        # The win: arpeggio, then the chord held.
        'vyhra': mix((0, notes((c5, e5, g5, c6, e5 * 2), 110), 1.0),
                     (560, notes((c5,), 900, 1.8), 0.5),
                     (560, notes((e5,), 900, 1.8), 0.5),
                     (560, notes((g5,), 900, 1.8), 0.5)),
    }


SHORT = ('stena', 'plosina', 'cihla_zasazena', 'cihla_rozbita',
         'neznicitelna', 'micek_ztracen')


def write(path, samples):
    frames = b''.join(struct.pack('<h', max(-32767, min(32767, round(v * 32767))))
                      for v in samples)
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), '..', 'data', 'sounds')
    os.makedirs(out, exist_ok=True)
    for name, samples in effects().items():
        if name in SHORT and len(samples) >= length(SHORT_MS):
            raise SystemExit('%s is %d ms long' % (name, len(samples) * 1000 // RATE))
        write(os.path.join(out, name + '.wav'), level(samples))


if __name__ == '__main__':
    main()
