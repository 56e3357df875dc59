#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
"""Synthesises the game's eleven sound effects from their parameter files.

    make_sounds.py OUTDIR      writes OUTDIR/sounds/<Name>.wav

Each sound is described by tools/sounds/params/<Name>.toml: a list of
voices (an oscillator or noise source with a pitch, an envelope and an
optional filter) that are mixed, faded at both ends and peak-normalised.
The output is WAVE PCM, 22050 Hz, 16-bit, mono: the mixer's own format,
so the game plays the files without resampling.

Keys of a [[voice]] (times in seconds, levels linear):
  wave        sine, triangle, square, saw or noise
  start, length, level
  freq / note, freq_end / note_end   pitch (Hz or "C#5"), swept from the
              first to the second over sweep_time (default: the voice's
              length), exponentially or with sweep = "lin"; for noise a
              pitch is the sample-and-hold rate
  notes, step a list of notes, one voice each, `step` apart (0: a chord)
  duty, duty_end                     pulse width of a square
  attack, hold, decay, release       envelope: linear rise, hold at full,
              exponential fall with time constant `decay`, linear fade
              over the last `release` seconds
  vibrato_rate, vibrato_depth (semitones), tremolo_rate, tremolo_depth
  lowpass, lowpass_end, highpass     one-pole filters (Hz)
  detune (cents), phase (0..1), seed (noise), comment
A file may also set `length` (seconds), `peak_db` (default -6.5: the
game mixes a sound at full volume over music at full volume by simple
addition, and the music peaks at about -6 dBFS there, so a sound must
leave that much room) and
`drive` (soft saturation of the mix, 0 = none, 1..3 = gentle to strong).

Only the standard library is used and noise comes from a seeded
generator of our own, so two runs write identical bytes.
"""

import array
import math
import os
import sys
import tomllib
import wave

RATE = 22050
PARAMS_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "params")

# The sounds the game loads, in the order of its sound table, with the
# longest each may last (seconds).
SOUNDS = [
    ("Move_Piece", 1.0),
    ("Piece_Rotate", 1.0),
    ("Piece_Drop", 1.0),
    ("Piece_Collision", 1.0),
    ("Line_Cleared", 1.0),
    ("Stakkor_Cleared", 1.0),
    ("Level_Up", 2.5),
    ("Incoming_Line", 1.0),
    ("Game_Over", 2.5),
    ("New_Top_High_Score", 1.0),
    ("Danger", 1.0),
]

# Every voice ends with at least this much linear fade, so no voice can
# stop on a non-zero sample.
MIN_RELEASE = 0.004
# The whole file fades in and out over these times (seconds).
FILE_FADE_IN = 0.001
FILE_FADE_OUT = 0.006
# Where every sound peaks unless its file says otherwise (dBFS).
PEAK_DB = -6.5
# Corner of the DC blocker on the final mix (Hz).
DC_BLOCK = 12.0

NOTE_STEPS = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}

VOICE_KEYS = {
    "wave", "start", "length", "level", "attack", "hold", "decay", "release",
    "freq", "freq_end", "note", "note_end", "notes", "step", "sweep",
    "sweep_time", "duty", "duty_end", "vibrato_rate", "vibrato_depth",
    "tremolo_rate", "tremolo_depth", "lowpass", "lowpass_end", "highpass",
    "seed", "detune", "phase", "comment",
}


def note_freq(name):
    """Frequency of a note such as "A4", "C#5" or "Bb3" (A4 = 440 Hz)."""
    letter = name[0].upper()
    rest = name[1:]
    step = NOTE_STEPS[letter]
    while rest and rest[0] in "#b":
        step += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2.0 ** ((step + 12 * (octave - 4)) / 12.0)


class Noise:
    """xorshift32: a tiny generator whose sequence never depends on the
    Python version, unlike the random module's seeding."""

    def __init__(self, seed):
        self.state = (seed * 2654435761 + 1) & 0xFFFFFFFF or 1

    def next(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x / 2147483648.0 - 1.0


def blep(t, dt):
    """Polynomial band-limited step: subtracted around each jump of a
    pulse or saw, it removes most of the aliasing of the naive wave."""
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def expand_voices(voices):
    """A voice with a list of notes becomes one voice per note, each
    starting `step` seconds after the one before."""
    out = []
    for v in voices:
        unknown = set(v) - VOICE_KEYS
        if unknown:
            raise ValueError("unknown voice keys: %s" % ", ".join(sorted(unknown)))
        if "notes" in v:
            step = v.get("step", v.get("length", 0.1))
            for i, n in enumerate(v["notes"]):
                one = dict(v)
                del one["notes"]
                one["note"] = n
                one["start"] = v.get("start", 0.0) + i * step
                # Spread the starting phases of a chord's notes, so that
                # they do not all peak together on the first sample.
                one.setdefault("phase", (i * 0.618034) % 1.0)
                out.append(one)
        else:
            out.append(v)
    return out


def voice_pitch(v):
    if "note" in v:
        f0 = note_freq(v["note"])
    else:
        f0 = float(v.get("freq", 440.0))
    if "note_end" in v:
        f1 = note_freq(v["note_end"])
    else:
        f1 = float(v.get("freq_end", f0))
    detune = float(v.get("detune", 0.0))  # cents
    k = 2.0 ** (detune / 1200.0)
    return f0 * k, f1 * k


def render_voice(v, total):
    wave_kind = v.get("wave", "sine")
    start = int(round(float(v.get("start", 0.0)) * RATE))
    n = int(round(float(v["length"]) * RATE))
    level = float(v.get("level", 1.0))
    attack = float(v.get("attack", 0.002))
    hold = float(v.get("hold", 0.0))
    decay = float(v.get("decay", 0.0))  # exponential time constant, 0 = none
    release = max(float(v.get("release", MIN_RELEASE)), MIN_RELEASE)
    f0, f1 = voice_pitch(v)
    sweep = v.get("sweep", "exp")
    sweep_n = int(round(float(v.get("sweep_time", v["length"])) * RATE)) or 1
    duty0 = float(v.get("duty", 0.5))
    duty1 = float(v.get("duty_end", duty0))
    vib_rate = float(v.get("vibrato_rate", 0.0))
    vib_depth = float(v.get("vibrato_depth", 0.0))  # semitones
    trem_rate = float(v.get("tremolo_rate", 0.0))
    trem_depth = float(v.get("tremolo_depth", 0.0))
    lp0 = float(v.get("lowpass", 0.0))
    lp1 = float(v.get("lowpass_end", lp0))
    hp = float(v.get("highpass", 0.0))
    noise = Noise(int(v.get("seed", 1)))

    out = [0.0] * total
    phase = float(v.get("phase", 0.0)) % 1.0
    held = 0.0
    lp_state = 0.0
    hp_state = 0.0
    hp_prev = 0.0
    hp_a = RATE / (RATE + 2.0 * math.pi * hp) if hp > 0 else 0.0
    attack_n = attack * RATE
    hold_end = (attack + hold) * RATE
    release_n = release * RATE
    for i in range(n):
        t = i / RATE
        # Pitch: a sweep from f0 to f1 over sweep_n samples, then steady.
        u = min(i / sweep_n, 1.0)
        if sweep == "lin":
            f = f0 + (f1 - f0) * u
        else:
            f = f0 * (f1 / f0) ** u
        if vib_depth:
            f *= 2.0 ** (vib_depth * math.sin(2.0 * math.pi * vib_rate * t) / 12.0)
        phase += f / RATE
        if phase >= 1.0:
            phase -= math.floor(phase)
            wrapped = True
        else:
            wrapped = False

        duty = duty0 + (duty1 - duty0) * (i / n)
        if wave_kind == "sine":
            s = math.sin(2.0 * math.pi * phase)
        elif wave_kind == "triangle":
            s = 4.0 * abs(phase - 0.5) - 1.0
        elif wave_kind == "square":
            # A pulse less its mean, so narrow duties add no DC offset.
            dt = f / RATE
            s = 1.0 if phase < duty else -1.0
            s += blep(phase, dt) - blep((phase - duty) % 1.0, dt)
            s -= 2.0 * duty - 1.0
        elif wave_kind == "saw":
            s = 2.0 * phase - 1.0 - blep(phase, f / RATE)
        elif wave_kind == "noise":
            # With a pitch the noise is sampled and held at that rate (a
            # grainier, retro hiss); without one it is plain white noise.
            if "freq" in v or "note" in v:
                if wrapped or i == 0:
                    held = noise.next()
                s = held
            else:
                s = noise.next()
        else:
            raise ValueError("unknown wave %r" % wave_kind)

        if lp0 > 0:
            cut = lp0 * (lp1 / lp0) ** (i / n)
            a = 1.0 - math.exp(-2.0 * math.pi * cut / RATE)
            lp_state += a * (s - lp_state)
            s = lp_state
        if hp > 0:
            hp_state = hp_a * (hp_state + s - hp_prev)
            hp_prev = s
            s = hp_state

        # Envelope: linear attack, hold, exponential decay, linear release.
        if i < attack_n:
            env = i / attack_n
        elif i < hold_end or decay <= 0:
            env = 1.0
        else:
            env = math.exp(-(i - hold_end) / (decay * RATE))
        left = n - i
        if left < release_n:
            env *= left / release_n
        if trem_depth:
            env *= 1.0 - trem_depth * 0.5 * (1.0 - math.cos(2.0 * math.pi * trem_rate * t))

        j = start + i
        if 0 <= j < total:
            out[j] = s * env * level
    return out


def render(params):
    voices = expand_voices(params["voice"])
    end = max(float(v.get("start", 0.0)) + float(v["length"]) for v in voices)
    length = float(params.get("length", end))
    total = int(round(length * RATE))
    mix = [0.0] * total
    for v in voices:
        for i, s in enumerate(render_voice(v, total)):
            mix[i] += s

    # Optional soft saturation: evens out the peaks of dense chords, so
    # they are not quieter than single tones after normalising.
    drive = float(params.get("drive", 0.0))
    if drive > 0.0:
        peak = max(abs(s) for s in mix) or 1.0
        mix = [math.tanh(drive * s / peak) for s in mix]

    # Block any remaining DC with a one-pole high-pass well below the
    # lowest tone we use.
    a = RATE / (RATE + 2.0 * math.pi * DC_BLOCK)
    prev_in = 0.0
    prev_out = 0.0
    for i, s in enumerate(mix):
        prev_out = a * (prev_out + s - prev_in)
        prev_in = s
        mix[i] = prev_out

    fade_in = int(FILE_FADE_IN * RATE)
    fade_out = int(FILE_FADE_OUT * RATE)
    for i in range(fade_in):
        mix[i] *= i / fade_in
    for i in range(fade_out):
        mix[total - 1 - i] *= i / fade_out

    peak = max(abs(s) for s in mix)
    if peak <= 0.0:
        raise ValueError("silent sound")
    target = 32767.0 * 10.0 ** (float(params.get("peak_db", PEAK_DB)) / 20.0)
    scale = target / peak
    return array.array("h", (int(round(s * scale)) for s in mix))


def write_wav(path, samples):
    if sys.byteorder != "little":
        samples.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(samples.tobytes())


def main(argv):
    if len(argv) != 2:
        print("usage: make_sounds.py OUTDIR", file=sys.stderr)
        return 2
    out_dir = os.path.join(argv[1], "sounds")
    os.makedirs(out_dir, exist_ok=True)
    for name, limit in SOUNDS:
        with open(os.path.join(PARAMS_DIR, name + ".toml"), "rb") as f:
            params = tomllib.load(f)
        samples = render(params)
        seconds = len(samples) / RATE
        if seconds >= limit:
            print("%s lasts %.3f s, limit %.1f s" % (name, seconds, limit), file=sys.stderr)
            return 1
        write_wav(os.path.join(out_dir, name + ".wav"), samples)
        print("%-20s %.3f s" % (name + ".wav", seconds))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
