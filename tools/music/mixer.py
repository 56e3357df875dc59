#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
"""Our own small 4-channel player: plays compiled score patterns with the
same samples as the modules and writes a 44.1 kHz stereo WAV file.

It knows the effects our scores use: arpeggio, slides, portamento, vibrato,
volume set and slide, speed/tempo, pattern break and position jump (a jump
backwards ends the song, so the rendering has a fixed length). Volume
changes are ramped and notes fade out over a few milliseconds, so there
are no clicks. A light stereo echo gives it some room.
"""

import math
import struct

import modfile

OUT_RATE = 44100
PERIOD_CLOCK = 3546895.0         # Hz that module periods divide
RAMP = 96                        # samples for a volume change or a note end
PAN = [0.25, 0.75, 0.70, 0.30]   # left..right place of channels 1..4
SINE = [int(255 * math.sin(math.pi * i / 32)) for i in range(32)]


class Voice:
    def __init__(self, sample, pos):
        self.sample = sample
        self.pos = pos
        self.gain = 0.0           # gain reached at the end of the last tick
        self.fading = False


class Channel:
    def __init__(self):
        self.voices = []
        self.sample = None
        self.period = 0
        self.target = 0           # tone portamento target
        self.porta_speed = 0
        self.volume = 0
        self.vib_speed = 0
        self.vib_depth = 0
        self.vib_pos = 0


def render(samples, patterns, orders):
    """Returns a list of (left, right) floats."""
    speed, tempo = 6, 125
    chans = [Channel() for _ in range(4)]
    left, right = [], []
    order = 0
    row = 0
    while order < len(orders):
        pat = patterns[orders[order]]
        cells = pat[row]
        jump = None
        for ch, cell in zip(chans, cells):
            if cell.effect == 0xF:
                if cell.param < 0x20:
                    speed = max(1, cell.param)
                else:
                    tempo = cell.param
        for ch, cell in zip(chans, cells):
            eff, par = cell.effect, cell.param
            if cell.sample:
                ch.sample = samples[cell.sample - 1]
                ch.volume = ch.sample.volume
            if cell.note is not None and ch.sample is not None:
                period = modfile.PERIODS[cell.note]
                if eff == 0x3:
                    ch.target = period
                else:
                    ch.period = period
                    for v in ch.voices:
                        v.fading = True
                    ch.voices.append(Voice(ch.sample, 0.0))
                    ch.vib_pos = 0
            if eff == 0x3 and par:
                ch.porta_speed = par
            if eff == 0x4:
                if par >> 4:
                    ch.vib_speed = par >> 4
                if par & 15:
                    ch.vib_depth = par & 15
            if eff == 0xC:
                ch.volume = min(64, par)
            if eff == 0xB:
                jump = (par, 0)
            if eff == 0xD:
                jump = (order + 1, (par >> 4) * 10 + (par & 15))
        for tick in range(speed):
            n = int(round(OUT_RATE * 2.5 / tempo))
            mix_l = [0.0] * n
            mix_r = [0.0] * n
            for ci, (ch, cell) in enumerate(zip(chans, cells)):
                eff, par = cell.effect, cell.param
                period = ch.period
                if tick > 0:
                    if eff == 0x1:
                        ch.period = max(113, ch.period - par)
                    elif eff == 0x2:
                        ch.period = min(856, ch.period + par)
                    elif eff == 0x3 and ch.target:
                        if ch.period < ch.target:
                            ch.period = min(ch.target, ch.period + ch.porta_speed)
                        else:
                            ch.period = max(ch.target, ch.period - ch.porta_speed)
                    elif eff == 0xA:
                        ch.volume = max(0, min(64, ch.volume + (par >> 4) - (par & 15)))
                    period = ch.period
                if eff == 0x0 and par:
                    semis = [0, par >> 4, par & 15][tick % 3]
                    period = ch.period / (2.0 ** (semis / 12.0))
                if eff == 0x4:
                    delta = SINE[ch.vib_pos & 31] * ch.vib_depth / 128.0
                    if ch.vib_pos & 32:
                        delta = -delta
                    period = ch.period + delta
                    if tick > 0:
                        ch.vib_pos = (ch.vib_pos + ch.vib_speed) & 63
                if not ch.voices or period <= 0:
                    continue
                step = PERIOD_CLOCK / period / OUT_RATE
                gain_l = (1.0 - PAN[ci]) * 2.0
                gain_r = PAN[ci] * 2.0
                alive = []
                for v in ch.voices:
                    target = 0.0 if v.fading else ch.volume / 64.0
                    play(v, step, target, mix_l, mix_r, gain_l, gain_r, n)
                    if v.pos is not None and not (v.fading and v.gain == 0.0):
                        alive.append(v)
                ch.voices = alive
            left.extend(mix_l)
            right.extend(mix_r)
        if jump is not None:
            if jump[0] <= order:
                break                         # the loop: the rendering ends here
            order, row = jump
        else:
            row += 1
            if row >= modfile.ROWS:
                row = 0
                order += 1
    return left, right


def play(v, step, target, mix_l, mix_r, gain_l, gain_r, n):
    data = v.sample.data
    size = len(data)
    loop_start = v.sample.loop_start
    loop_end = loop_start + v.sample.loop_length if v.sample.loop_length else 0
    pos = v.pos
    g0 = v.gain
    ramp = min(RAMP, n)
    for i in range(n):
        g = g0 + (target - g0) * (i / ramp) if i < ramp else target
        ip = int(pos)
        if loop_end:
            nxt = ip + 1 if ip + 1 < loop_end else loop_start
        else:
            if ip + 1 >= size:
                pos = None
                break
            nxt = ip + 1
        a = data[ip]
        b = data[nxt]
        a = a - 256 if a > 127 else a
        b = b - 256 if b > 127 else b
        s = (a + (b - a) * (pos - ip)) * g / 128.0
        mix_l[i] += s * gain_l
        mix_r[i] += s * gain_r
        pos += step
        if loop_end and pos >= loop_end:
            pos -= loop_end - loop_start
    v.pos = pos
    v.gain = target


def echo(left, right, seconds=0.27, feedback=0.32, wet=0.28):
    d = int(OUT_RATE * seconds)
    tail = int(OUT_RATE * 2.5)
    left = left + [0.0] * tail
    right = right + [0.0] * tail
    bl = [0.0] * len(left)
    br = [0.0] * len(right)
    for i in range(d, len(left)):
        # ping-pong: each repeat crosses to the other side
        bl[i] = right[i - d] + br[i - d] * feedback
        br[i] = left[i - d] + bl[i - d] * feedback
    out_l = [x + y * wet for x, y in zip(left, bl)]
    out_r = [x + y * wet for x, y in zip(right, br)]
    return out_l, out_r


def render_wav(path, samples, patterns, orders):
    left, right = render(samples, patterns, orders)
    left, right = echo(left, right)
    # trim the silent end of the echo tail, then fade its last 50 ms
    end = len(left)
    while end > 0 and abs(left[end - 1]) < 1e-4 and abs(right[end - 1]) < 1e-4:
        end -= 1
    left, right = left[:end], right[:end]
    fade = min(len(left), int(OUT_RATE * 0.05))
    for j in range(fade):
        k = len(left) - 1 - j
        left[k] *= j / fade
        right[k] *= j / fade
    peak = max(max(abs(x) for x in left), max(abs(x) for x in right), 1e-9)
    scale = 0.89 / peak                 # about -1 dBFS
    frames = bytearray()
    for l, r in zip(left, right):
        frames += struct.pack("<hh", int(round(l * scale * 32767)),
                              int(round(r * scale * 32767)))
    import wave
    with wave.open(path, "wb") as w:
        w.setnchannels(2)
        w.setsampwidth(2)
        w.setframerate(OUT_RATE)
        w.writeframes(bytes(frames))
    return len(left) / OUT_RATE
