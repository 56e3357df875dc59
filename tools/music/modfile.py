#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
"""Writer for 4-channel ProTracker "M.K." modules.

Layout: 20-byte title, 31 sample headers of 30 bytes, song length, restart
position, 128-entry order table, the tag "M.K.", patterns of 64 rows x 4
channels x 4 bytes, then the signed 8-bit sample data.
"""

import struct

# Finetune-0 periods for C-1 .. B-3, the three octaves every player knows.
PERIODS = [
    856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,
    428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226,
    214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113,
]
NOTE_NAMES = ["C-", "C#", "D-", "D#", "E-", "F-", "F#", "G-", "G#", "A-", "A#", "B-"]
ROWS = 64
CHANNELS = 4
MAX_SAMPLES = 31


class Cell:
    """One channel of one row: note index 0..35 (C-1 = 0) or None,
    sample number 0..31 (0 = none), effect 0..15 and its parameter."""

    __slots__ = ("note", "sample", "effect", "param")

    def __init__(self, note=None, sample=0, effect=0, param=0):
        self.note = note
        self.sample = sample
        self.effect = effect
        self.param = param

    def has_effect(self):
        return self.effect != 0 or self.param != 0

    def key(self):
        return (self.note, self.sample, self.effect, self.param)

    def encode(self):
        period = PERIODS[self.note] if self.note is not None else 0
        return bytes([
            (self.sample & 0xF0) | (period >> 8),
            period & 0xFF,
            ((self.sample & 0x0F) << 4) | (self.effect & 0x0F),
            self.param & 0xFF,
        ])


def empty_pattern():
    return [[Cell() for _ in range(CHANNELS)] for _ in range(ROWS)]


class Sample:
    def __init__(self, name, data, volume, loop_start=0, loop_length=0, finetune=0):
        if len(data) & 1 or len(data) > 131070:
            raise ValueError("sample %s: length %d must be even and below 128 KB"
                             % (name, len(data)))
        self.name = name
        self.data = data
        self.volume = max(0, min(64, volume))
        self.loop_start = loop_start
        self.loop_length = loop_length
        self.finetune = finetune


def write_mod(path, title, samples, patterns, orders, restart):
    """samples: up to 31 Sample; patterns: lists of 64 rows of 4 Cells;
    orders: pattern indices played in turn; restart: order to loop to."""
    if len(samples) > MAX_SAMPLES:
        raise ValueError("more than 31 samples")
    if not 1 <= len(orders) <= 128:
        raise ValueError("order table must hold 1..128 entries")
    if len(patterns) > 64:
        raise ValueError("more than 64 patterns")
    out = bytearray()
    out += title.encode("latin-1")[:20].ljust(20, b"\x00")
    for i in range(MAX_SAMPLES):
        if i < len(samples):
            s = samples[i]
            if s.loop_length > 0:
                rep_start, rep_len = s.loop_start // 2, s.loop_length // 2
            else:
                rep_start, rep_len = 0, 1
            out += s.name.encode("latin-1")[:22].ljust(22, b"\x00")
            out += struct.pack(">HBBHH", len(s.data) // 2, s.finetune & 0x0F,
                               s.volume, rep_start, rep_len)
        else:
            out += b"\x00" * 22 + struct.pack(">HBBHH", 0, 0, 0, 0, 1)
    out += bytes([len(orders), restart])
    table = list(orders) + [0] * (128 - len(orders))
    out += bytes(table)
    out += b"M.K."
    for pat in patterns:
        for row in pat:
            for cell in row:
                out += cell.encode()
    for s in samples:
        out += s.data
    with open(path, "wb") as f:
        f.write(bytes(out))
    return len(out)
