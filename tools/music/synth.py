#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
"""Our own 8-bit instrument samples, computed from a few parameters.

Tone samples hold a looped cycle of 2-8 KB, tuned so that note C-2 sounds
a middle C (oct=0); drums are one-shot. Everything is deterministic: the
noise comes from a fixed-seed generator, so the bytes never change.
"""

import math

# C-2 has period 428; module players divide a 3546895 Hz clock by the period, so C-2 plays at
# 3546895 / 428 samples/s.
PERIOD_CLOCK = 3546895.0
RATE_C2 = PERIOD_CLOCK / 428.0
RATE_C3 = PERIOD_CLOCK / 214.0
MIDDLE_C = 261.6255653

TONE_WAVES = ("pulse", "tri", "saw", "softsaw", "sine", "organ", "fm", "chorus")
DRUM_WAVES = ("kick", "snare", "hat", "ohat", "tom", "clap")


class Noise:
    """Small linear congruential generator with a fixed seed."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return ((self.state >> 8) & 0xFFFF) / 32768.0 - 1.0


def loop_shape(oct_shift):
    """Picks a loop of L samples holding k whole cycles so that L/k is the
    cycle length of the instrument's C-2 as closely as possible."""
    cycle = RATE_C2 / (MIDDLE_C * (2.0 ** oct_shift))
    best = None
    for length in range(2048, 4097, 2):
        k = max(1, round(length / cycle))
        err = abs(length / k - cycle) / cycle
        if best is None or err < best[0] - 1e-12:
            best = (err, length, k)
    return best[1], best[2]


def wave_value(wave, phase, duty):
    """Ideal waveform in -1..1 at phase 0..1."""
    if wave == "pulse":
        # minus the mean, so narrow pulses carry no DC offset
        return (1.0 if phase < duty else -1.0) - (2.0 * duty - 1.0)
    if wave == "tri":
        return 4.0 * phase - 1.0 if phase < 0.5 else 3.0 - 4.0 * phase
    if wave == "saw":
        return 1.0 - 2.0 * phase
    if wave == "sine":
        return math.sin(2 * math.pi * phase)
    raise ValueError(wave)


def band_limited(wave, phase, duty, harmonics):
    """Saw and organ are built from sine partials so they stay soft."""
    t = 2 * math.pi * phase
    if wave == "softsaw":
        # a saw with its upper partials rolled off: warm bass
        return sum(math.sin(n * t) / n * (0.82 ** (n - 1))
                   for n in range(1, harmonics + 1)) * 0.75
    if wave == "organ":
        return (math.sin(t) + 0.5 * math.sin(2 * t) + 0.3 * math.sin(3 * t)
                + 0.15 * math.sin(4 * t)) / 1.3
    raise ValueError(wave)


def fm_value(phase, ratio, index):
    """Two-operator FM: a sine carrier whose phase a sine at a whole-number
    ratio of it modulates, so the cycle still closes: bells, electric
    pianos and knocking basses from one formula."""
    t = 2 * math.pi * phase
    return math.sin(t + index * math.sin(ratio * t))


def chorus_value(i, freq, cycles, length, duty):
    """Two pulses, the second one cycle a loop faster: they drift against
    each other and beat slowly, a wide, animated lead that still loops."""
    a = wave_value("pulse", (i * freq) % 1.0, duty)
    b = wave_value("pulse", (i * (cycles + 1) / length) % 1.0, duty)
    return 0.5 * (a + b)


def tone(params):
    wave = params.get("wave", "pulse")
    duty = float(params.get("duty", 50)) / 100.0
    oct_shift = int(params.get("oct", 0))
    level = float(params.get("level", 0.85))
    if wave in ("pulse", "chorus"):
        # keep the peak of a DC-free narrow pulse inside the 8-bit range
        level /= 1.0 + abs(2.0 * duty - 1.0)
    decay_ms = float(params.get("decay", 0))
    sustain = float(params.get("sustain", 1.0))
    length, cycles = loop_shape(oct_shift)
    freq = cycles / length                      # cycles per sample
    harmonics = max(1, int(0.5 / freq))
    attack = 0
    if decay_ms > 0:
        attack = int(RATE_C2 * decay_ms / 1000.0)
        attack += attack & 1
    out = []
    oversample = 8
    ratio = int(params.get("ratio", 2))
    index = float(params.get("index", 1.5))
    for i in range(attack + length):
        if wave in ("softsaw", "organ"):
            v = band_limited(wave, (i * freq) % 1.0, duty, min(harmonics, 12))
        elif wave == "fm":
            # The modulation fades with the attack (a struck tone that mellows),
            # down to `index` times the sustain in the loop.
            env_index = index * (1.0 + 1.5 * math.exp(-4.0 * i / attack)) if attack and i < attack else index
            v = fm_value((i * freq) % 1.0, ratio, env_index)
        elif wave == "chorus":
            acc = 0.0
            for s in range(oversample):
                acc += chorus_value(i + s / oversample, freq, cycles, length, duty)
            v = acc / oversample
        else:
            acc = 0.0
            for s in range(oversample):
                acc += wave_value(wave, ((i + s / oversample) * freq) % 1.0, duty)
            v = acc / oversample
        if i < attack:
            # exponential fall from full level to the sustain level
            x = i / attack
            env = sustain + (1.0 - sustain) * math.exp(-4.0 * x) * (1 - x)
        else:
            env = sustain
        out.append(v * env * level)
    return to_bytes(out), attack, length


def drum(params):
    wave = params["wave"]
    level = float(params.get("level", 0.95))
    rnd = Noise(int(params.get("seed", 12345)))
    out = []
    if wave == "kick":
        rate = RATE_C2
        n = int(rate * 0.28)
        phase = 0.0
        for i in range(n):
            t = i / rate
            f = 45.0 + 130.0 * math.exp(-t * 28.0)
            phase += f / rate
            env = math.exp(-t * 11.0)
            click = rnd.next() * math.exp(-t * 300.0) * 0.3
            out.append((math.sin(2 * math.pi * phase) * env + click) * level)
    elif wave == "tom":
        rate = RATE_C2
        n = int(rate * 0.3)
        phase = 0.0
        for i in range(n):
            t = i / rate
            f = 110.0 + 60.0 * math.exp(-t * 18.0)
            phase += f / rate
            out.append(math.sin(2 * math.pi * phase) * math.exp(-t * 10.0) * level)
    elif wave == "snare":
        rate = RATE_C3
        n = int(rate * 0.2)
        phase = 0.0
        lp = 0.0
        for i in range(n):
            t = i / rate
            phase += 185.0 / rate
            body = math.sin(2 * math.pi * phase) * math.exp(-t * 30.0) * 0.55
            lp += (rnd.next() - lp) * 0.6
            noise = lp * math.exp(-t * 16.0)
            out.append((body + noise) * level)
    elif wave == "clap":
        rate = RATE_C3
        n = int(rate * 0.18)
        lp = 0.0
        for i in range(n):
            t = i / rate
            lp += (rnd.next() - lp) * 0.5
            burst = sum(math.exp(-max(0.0, t - d) * 90.0) if t >= d else 0.0
                        for d in (0.0, 0.011, 0.022))
            env = min(1.0, burst) * 0.7 + math.exp(-t * 14.0) * 0.4
            out.append(lp * env * level)
    elif wave in ("hat", "ohat"):
        rate = RATE_C3
        dur = 0.05 if wave == "hat" else 0.22
        speed = 70.0 if wave == "hat" else 14.0
        n = int(rate * dur)
        prev = 0.0
        for i in range(n):
            t = i / rate
            x = rnd.next()
            hp = x - prev          # first difference: bright, thin noise
            prev = x
            out.append(hp * 0.6 * math.exp(-t * speed) * level)
    else:
        raise ValueError(wave)
    # fade the last 32 samples so a one-shot never ends in a click
    for j in range(min(32, len(out))):
        out[-1 - j] *= j / 32.0
    data = to_bytes(out)
    if len(data) & 1:
        data += b"\x00"
    # ProTracker convention: the first word of a one-shot sample is silent
    data = b"\x00\x00" + data[2:]
    return data


def to_bytes(values):
    out = bytearray()
    for v in values:
        s = int(round(v * 127.0))
        out.append(max(-128, min(127, s)) & 0xFF)
    return bytes(out)


def make_sample(params):
    """Returns (data, loop_start, loop_length) in bytes; loop_length 0 means
    a one-shot."""
    wave = params.get("wave", "pulse")
    if wave in DRUM_WAVES:
        return drum(params), 0, 0
    if wave in TONE_WAVES:
        data, start, length = tone(params)
        return data, start, length
    raise ValueError("unknown wave '%s'" % wave)


def is_drum(params):
    return params.get("wave") in DRUM_WAVES
