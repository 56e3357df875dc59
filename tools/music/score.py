#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
"""Reads a score file (see FORMAT.md) and compiles it to module patterns."""

import re

import modfile
import synth

NOTE_RE = re.compile(r"([A-G])([-#b])([1-3])")
SEMITONE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
# Effects that act on every tick and so are repeated on every row a token spans.
CONTINUOUS = set([0x0, 0x1, 0x2, 0x3, 0x4, 0x5, 0x6, 0x7, 0xA])
NAME_RE = re.compile(r"[A-Za-z_][A-Za-z0-9_]*$")


class ScoreError(Exception):
    pass


class Instrument:
    def __init__(self, number, name, params, volume):
        self.number = number
        self.name = name
        self.params = params
        self.volume = volume
        self.drum = synth.is_drum(params)


class Section:
    def __init__(self, name, rows, line):
        self.name = name
        self.rows = rows
        self.line = line
        self.channels = {}          # channel index -> list of (token, lineno)


class Song:
    def __init__(self, path):
        self.path = path
        self.title = ""
        self.speed = 6
        self.tempo = 125
        self.gain = 100
        self.instruments = []
        self.aliases = {}
        self.channel_names = ["1", "2", "3", "4"]
        self.sections = {}
        self.order = []             # (section name, transpose, lineno)
        self.loop = None            # ("none", lineno) for a song played once


def fail(song, lineno, msg):
    raise ScoreError("%s:%d: %s" % (song.path, lineno, msg))


def expand_repeats(text):
    pat = re.compile(r"\[([^\[\]]*)\]x(\d+)")
    while True:
        new = pat.sub(lambda m: " ".join([m.group(1)] * int(m.group(2))), text)
        if new == text:
            return new
        text = new


def parse_params(song, lineno, words):
    params = {}
    for w in words:
        if "=" not in w:
            params["wave"] = w
            continue
        k, v = w.split("=", 1)
        params[k] = v
    if "wave" not in params:
        fail(song, lineno, "instrument needs a wave")
    return params


def parse(path):
    song = Song(path)
    section = None
    last_channel = None
    keywords = ("title", "speed", "tempo", "gain", "inst", "def", "channels",
                "section", "order", "loop")
    with open(path, encoding="utf-8") as f:
        lines = f.readlines()
    for lineno, raw in enumerate(lines, 1):
        # a comment starts with '#' at the line start or after a space (C#2 is a note)
        line = re.sub(r"(^|\s)#.*$", "", raw).strip()
        if not line:
            continue
        m = re.match(r"([A-Za-z0-9_]+)\s*:\s*(.*)$", line)
        if m and section is not None and m.group(1) in song.channel_names:
            ch = song.channel_names.index(m.group(1))
            toks = expand_repeats(m.group(2)).replace("|", " ").split()
            section.channels.setdefault(ch, []).extend((t, lineno) for t in toks)
            last_channel = ch
            continue
        words = line.split()
        if words[0] not in keywords and section is not None and last_channel is not None:
            # a continuation line of the channel above
            toks = expand_repeats(line).replace("|", " ").split()
            section.channels[last_channel].extend((t, lineno) for t in toks)
            continue
        last_channel = None
        key, args = words[0], words[1:]
        if key == "title":
            song.title = line[len("title"):].strip()
        elif key in ("speed", "tempo", "gain"):
            if len(args) != 1 or not args[0].isdigit():
                fail(song, lineno, "%s takes one number" % key)
            setattr(song, key, int(args[0]))
        elif key == "inst":
            if len(args) < 3 or not args[0].isdigit():
                fail(song, lineno, "inst NUMBER NAME WAVE [key=value ...]")
            num = int(args[0])
            if not 1 <= num <= 31 or any(i.number == num for i in song.instruments):
                fail(song, lineno, "instrument number must be unique, 1..31")
            params = parse_params(song, lineno, args[2:])
            vol = int(params.pop("vol", 64))
            song.instruments.append(Instrument(num, args[1], params, vol))
        elif key == "def":
            if len(args) != 2 or not re.match(r"[a-z][a-z0-9_]*$", args[0]):
                fail(song, lineno, "def NAME TOKEN (lower-case name)")
            song.aliases[args[0]] = args[1]
        elif key == "channels":
            if len(args) != 4:
                fail(song, lineno, "channels takes four names")
            song.channel_names = args
        elif key == "section":
            if not args or not NAME_RE.match(args[0]):
                fail(song, lineno, "section NAME [rows=N]")
            rows = 64
            for a in args[1:]:
                if a.startswith("rows="):
                    rows = int(a[5:])
                else:
                    fail(song, lineno, "unknown section option %s" % a)
            if args[0] in song.sections:
                fail(song, lineno, "section %s defined twice" % args[0])
            if rows < 1:
                fail(song, lineno, "rows must be positive")
            section = Section(args[0], rows, lineno)
            song.sections[args[0]] = section
        elif key == "order":
            for a in args:
                om = re.match(r"([A-Za-z_][A-Za-z0-9_]*)([+-]\d+)?$", a)
                if not om:
                    fail(song, lineno, "bad order entry %s" % a)
                song.order.append((om.group(1), int(om.group(2) or 0), lineno))
        elif key == "loop":
            if len(args) != 1:
                fail(song, lineno, "loop none")
            song.loop = (args[0], lineno)
        else:
            fail(song, lineno, "unknown line: %s" % line)
    if not song.order:
        fail(song, len(lines), "no order line")
    for name, _, lineno in song.order:
        if name not in song.sections:
            fail(song, lineno, "order names unknown section %s" % name)
    return song


def find_instrument(song, text):
    """Longest instrument name (or number) at the start of text."""
    m = re.match(r"\d+", text)
    if m:
        num = int(m.group(0))
        for ins in song.instruments:
            if ins.number == num:
                return ins, len(m.group(0))
        return None, 0
    best = None
    for ins in song.instruments:
        if text.startswith(ins.name) and (best is None or len(ins.name) > len(best.name)):
            best = ins
    return best, (len(best.name) if best else 0)


def parse_token(song, tok, lineno):
    """Returns dict with head ('.', '^' or note index), instrument, volume,
    effect (effect, param) or None, span."""
    text = tok
    head = None
    m = NOTE_RE.match(text)
    if m:
        n = SEMITONE[m.group(1)] + {"-": 0, "#": 1, "b": -1}[m.group(2)]
        head = (int(m.group(3)) - 1) * 12 + n
        rest = text[3:]
    elif text[0] in ".^":
        head = text[0]
        rest = text[1:]
    else:
        best = None
        for a in song.aliases:
            if text.startswith(a) and (best is None or len(a) > len(best)):
                best = a
        if best is None:
            fail(song, lineno, "unknown token '%s'" % tok)
        inner = parse_token(song, song.aliases[best], lineno)
        extra = parse_token(song, "." + text[len(best):], lineno)
        for k in ("instrument", "volume", "effect"):
            if extra[k] is not None:
                inner[k] = extra[k]
        inner["span"] = extra["span"]
        return inner
    out = {"head": head, "instrument": None, "volume": None, "effect": None, "span": 1}
    while rest:
        c = rest[0]
        if c == "@":
            ins, used = find_instrument(song, rest[1:])
            if ins is None:
                fail(song, lineno, "unknown instrument in '%s'" % tok)
            out["instrument"] = ins
            rest = rest[1 + used:]
        elif c == "v":
            vm = re.match(r"v(\d\d)", rest)
            if out["effect"] is not None:
                fail(song, lineno, "a token holds one effect in '%s'" % tok)
            if not vm or int(vm.group(1)) > 64:
                fail(song, lineno, "volume is v00..v64 in '%s'" % tok)
            out["volume"] = int(vm.group(1))
            rest = rest[3:]
        elif c == "+":
            em = re.match(r"\+([0-9A-Fa-f])([0-9A-Fa-f]{2})", rest)
            if em and (out["effect"] is not None or out["volume"] is not None):
                fail(song, lineno, "a token holds one effect in '%s'" % tok)
            if not em:
                fail(song, lineno, "effect is +XYY (three hex digits) in '%s'" % tok)
            out["effect"] = (int(em.group(1), 16), int(em.group(2), 16))
            rest = rest[4:]
        elif c == "*":
            sm = re.match(r"\*(\d+)", rest)
            if not sm or int(sm.group(1)) < 1:
                fail(song, lineno, "span is *N in '%s'" % tok)
            out["span"] = int(sm.group(1))
            rest = rest[1 + len(sm.group(1)):]
        else:
            fail(song, lineno, "cannot read '%s'" % tok)
    if isinstance(head, int) and not 0 <= head < 36:
        fail(song, lineno, "note out of range C-1..B-3 in '%s'" % tok)
    return out


def scaled(song, vol):
    return max(0, min(64, int(round(vol * song.gain / 100.0))))


def render_section(song, sec):
    """Rows x 4 cells for one section, with the instrument of each note kept
    alongside so that transposition can skip drums."""
    grid = [[modfile.Cell() for _ in range(4)] for _ in range(sec.rows)]
    drums = [[False] * 4 for _ in range(sec.rows)]
    for ch, toks in sec.channels.items():
        parsed = [(parse_token(song, t, ln), ln) for t, ln in toks]
        steps = sum(p["span"] for p, _ in parsed)
        lineno = toks[0][1]
        if steps == 0 or sec.rows % steps:
            fail(song, lineno, "section %s, channel %s: %d steps do not divide %d rows"
                 % (sec.name, song.channel_names[ch], steps, sec.rows))
        per = sec.rows // steps
        row = 0
        current = None
        for p, ln in parsed:
            length = per * p["span"]
            cell = grid[row][ch]
            if p["instrument"] is not None:
                current = p["instrument"]
            if isinstance(p["head"], int):
                if current is None:
                    fail(song, ln, "note before any @instrument on channel %s"
                         % song.channel_names[ch])
                cell.note = p["head"]
                cell.sample = current.number
                drums[row][ch] = current.drum
            elif p["instrument"] is not None:
                cell.sample = current.number
            if p["head"] == "^":
                cell.effect, cell.param = 0xC, 0
            if p["volume"] is not None:
                if p["effect"] is not None or p["head"] == "^":
                    fail(song, ln, "a token holds one effect: volume or +XYY, not both")
                cell.effect, cell.param = 0xC, scaled(song, p["volume"])
            if p["effect"] is not None:
                if p["head"] == "^":
                    fail(song, ln, "a note cut holds no other effect")
                eff, par = p["effect"]
                if eff == 0xC:
                    par = scaled(song, par)
                cell.effect, cell.param = eff, par
                if eff in CONTINUOUS:
                    for r in range(row + 1, row + length):
                        grid[r][ch].effect, grid[r][ch].param = eff, par
            row += length
    return grid, drums


def free_channel(row, prefer=(3, 2, 1, 0)):
    for ch in prefer:
        if not row[ch].has_effect():
            return ch
    return None


def compile_song(song):
    """Returns (samples, patterns, orders, restart)."""
    samples = []
    by_number = sorted(song.instruments, key=lambda i: i.number)
    numbers = [i.number for i in by_number]
    if numbers != list(range(1, len(numbers) + 1)):
        raise ScoreError("%s: instruments must be numbered 1..N without gaps" % song.path)
    for ins in by_number:
        data, ls, ll = synth.make_sample(ins.params)
        samples.append(modfile.Sample(ins.name, data, scaled(song, ins.volume), ls, ll))
    rendered = {}
    chunks = []                  # list of (rows, order entry index)
    starts = []
    for idx, (name, transpose, lineno) in enumerate(song.order):
        sec = song.sections[name]
        if name not in rendered:
            rendered[name] = render_section(song, sec)
        grid, drums = rendered[name]
        rows = []
        for r in range(sec.rows):
            cells = []
            for ch in range(4):
                c = grid[r][ch]
                note = c.note
                if note is not None and transpose and not drums[r][ch]:
                    note += transpose
                    if not 0 <= note < 36:
                        fail(song, lineno, "%s%+d leaves C-1..B-3" % (name, transpose))
                cells.append(modfile.Cell(note, c.sample, c.effect, c.param))
            rows.append(cells)
        starts.append(len(chunks))
        for base in range(0, sec.rows, 64):
            part = rows[base:base + 64]
            chunks.append(part)
    # The game's mixer ends a song at its last row (or at any backward jump) and starts it again
    # from its first row, so a looping song is the loop: it needs no jump, and the restart
    # position stays 0 for players that follow it.
    restart = 0
    if song.loop is not None:
        target, lineno = song.loop
        if target != "none":
            fail(song, lineno, "a song loops from its start; only 'loop none' may be written")
    if len(chunks) > 128:
        raise ScoreError("%s: more than 128 patterns in the order" % song.path)

    def put(chunk, r, eff, par, what, song_start=False):
        ch = free_channel(chunk[r])
        if ch is None and song_start:
            # before the first row nothing sounds, so a bare note cut there
            # does nothing and its column can carry the speed or tempo
            for c in (3, 2, 1, 0):
                cell = chunk[r][c]
                if cell.effect == 0xC and cell.param == 0 and cell.note is None:
                    ch = c
                    break
        if ch is None:
            return False
        chunk[r][ch].effect, chunk[r][ch].param = eff, par
        return True

    def need(ok, what):
        if not ok:
            raise ScoreError("%s: no free effect column for %s" % (song.path, what))

    need(put(chunks[0], 0, 0xF, song.speed, "speed", True), "speed")
    need(put(chunks[0], 0, 0xF, song.tempo, "tempo", True), "tempo")
    for chunk in chunks:
        # a short section ends in a break; after the last one the song ends
        if len(chunk) < 64:
            need(put(chunk, len(chunk) - 1, 0xD, 0, "break"), "the pattern break")
        while len(chunk) < 64:
            chunk.append([modfile.Cell() for _ in range(4)])
    # Identical patterns are stored once.
    patterns = []
    keys = {}
    orders = []
    for chunk in chunks:
        k = tuple(c.key() for row in chunk for c in row)
        if k not in keys:
            keys[k] = len(patterns)
            patterns.append(chunk)
        orders.append(keys[k])
    if len(patterns) > 64:
        raise ScoreError("%s: more than 64 distinct patterns" % song.path)
    return samples, patterns, orders, restart


def build(path, out_path):
    song = parse(path)
    samples, patterns, orders, restart = compile_song(song)
    title = song.title or path.rsplit("/", 1)[-1].rsplit(".", 1)[0]
    size = modfile.write_mod(out_path, title, samples, patterns, orders, restart)
    return song, size, len(orders), len(patterns)
