#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
"""Every press reaches the game, however short. Clicks held 15 ms open the tables and go back;
in a game, taps of 15 ms, 150 ms apart, move the piece one column each, while a direction held
half a second still moves it on its usual rhythm; and the picture answers
a key about half a frame after it was sent: the key-to-screen latency, from the flip probe
(tests/player/flip_probe.c) loaded into the game, against the floor of the 47 ms frame loop
(half a frame of waiting for the next poll, plus the time from a poll to its picture).

    presses.py BUILD_DIR
"""

import statistics
import sys
import time

import player as P
import xinput as X
from player import check

HIGH_SCORES_BUTTON = (320, 350)   # the title's third button
BACK_BUTTON = (320, 616)          # the tables' Back
CLICK_ROUNDS = 3
TAPS = 30
TAP_HOLD, TAP_PERIOD = 0.015, 0.150
LATENCY_TAPS = 20
HOLD, HELD_MOVES = 0.5, 3
FRAME_MS = 47
WELL_LEFT, WELL_RIGHT = min(P.WELL_COLUMNS), max(P.WELL_COLUMNS)


def short_click(s, x, y, hold=TAP_HOLD):
    X.xdo_chain(s, [["mousemove", "--window", s.window, str(x), str(y)], ["sleep", "0.1"],
                    ["mousedown", "1"], ["sleep", f"{hold:.3f}"], ["mouseup", "1"]])


def clicks(s):
    """Clicks of 15 ms on High Scores and Back; returns (seen, made)."""
    seen = made = 0
    for _ in range(CLICK_ROUNDS):
        for button, shows, what in ((HIGH_SCORES_BUTTON, P.is_high_scores, "the tables"),
                                    (BACK_BUTTON, P.is_title, "the title")):
            time.sleep(0.4)  # the screen's fade is over and its buttons take clicks
            short_click(s, *button)
            made += 1
            try:
                s.wait_screen(shows, 3, what)
                seen += 1
            except P.Failure:
                P.log(f"a 15 ms click for {what} was lost; clicked again, held longer")
                short_click(s, *button, hold=0.12)
                s.wait_screen(shows, 10, what)
    return seen, made


def top_piece(cells):
    """The falling piece: of the well's groups of touching cells, the highest one, if it has
    the four cells of a piece (a piece that landed joins the stack below)."""
    groups, left = [], set(cells)
    while left:
        group, edge = set(), [left.pop()]
        while edge:
            c, r = edge.pop()
            group.add((c, r))
            for near in ((c - 1, r), (c + 1, r), (c, r - 1), (c, r + 1)):
                if near in left:
                    left.remove(near)
                    edge.append(near)
        groups.append(group)
    if not groups:
        return None
    top = min(groups, key=lambda g: min(r for _, r in g))
    return top if len(top) == 4 else None


def falling_piece(s):
    """The cells of the falling piece, read until two looks agree."""
    last = None
    for _ in range(60):
        cells = top_piece(P.read_well(s.shot()))
        if cells is not None and cells == last:
            return cells
        last = cells
        time.sleep(0.03)
    raise P.Failure(f"no steady piece in the well ({last})")


def left_column(cells):
    return min(c for c, _ in cells)


def room(cells, key):
    return (left_column(cells) - WELL_LEFT if key == "Left"
            else WELL_RIGHT - max(c for c, _ in cells))


def taps(s):
    """Groups of 15 ms taps, 150 ms apart, to and fro; returns (moves seen, taps made)."""
    moved = made = 0
    key = "Left"
    piece = falling_piece(s)
    while made < TAPS:
        count = min(3, room(piece, key), TAPS - made)
        if count > 0:
            X.xdo_chain(s, X.tap_commands(key, count, TAP_HOLD, TAP_PERIOD))
            time.sleep(0.2)
            after = falling_piece(s)
            moved += min(count, abs(left_column(after) - left_column(piece)))
            made += count
            piece = after
        key = "Right" if key == "Left" else "Left"
    return moved, made


def held(s):
    """A direction held 0.5 s: the auto-repeat moves on held frames 1, 4 and 8 (the 13th is
    past 0.5 s), so three columns, as it always did. Returns the columns moved."""
    piece = falling_piece(s)
    # A wide piece near the middle (a flat bar has three columns on each side) has room for
    # three moves on neither side: tap it aside first, one column at a time, until one side
    # has room. A well ten columns wide always has it after at most one tap.
    for _ in range(3):
        if max(room(piece, "Left"), room(piece, "Right")) >= 4:
            break
        aside = "Left" if room(piece, "Left") > 0 else "Right"
        X.xdo_chain(s, X.tap_commands(aside, 1, TAP_HOLD, TAP_PERIOD))
        time.sleep(0.2)
        piece = falling_piece(s)
    key = "Right" if room(piece, "Right") >= 4 else "Left"
    check(room(piece, key) >= 4, f"no room to hold a direction ({sorted(piece)})")
    X.xdo_chain(s, [["keydown", key], ["sleep", f"{HOLD:.3f}"], ["keyup", key]])
    time.sleep(0.2)
    return abs(left_column(falling_piece(s)) - left_column(piece))


def latency(s, probe):
    """Taps sent through the X test extension one at a time, each checked on screen; returns
    the (sent, poll that saw it, picture after that poll) times of the taps that moved the
    piece, the median time between polls, and how many taps were lost."""
    xt = X.XTest(s.env["DISPLAY"])
    sent = []
    lost = 0
    key = "Left"
    piece = falling_piece(s)
    try:
        while len(sent) + lost < LATENCY_TAPS:
            if room(piece, key) == 0:
                key = "Right" if key == "Left" else "Left"
            time.sleep(0.1 + 0.047 * (len(sent) % 7) / 7)  # spread over the frame
            when = xt.key(key, True)
            time.sleep(TAP_HOLD)
            xt.key(key, False)
            time.sleep(0.25)
            after = falling_piece(s)
            if abs(left_column(after) - left_column(piece)) == 1:
                sent.append(when)
            else:
                lost += 1
            piece = after
    finally:
        xt.close()
    polls, flips, _ = probe.read()
    timings = []
    for when in sent:
        # The game wakes for a press and may poll it before the round trip that timed the press
        # is back: the picture is the first after the press, the poll the last before that picture.
        flip = next(f for f in flips if f > when)
        poll = max((p for p in polls if p <= flip), default=when)
        timings.append((when, max(poll, when), flip))
    frames = [b - a for a, b in zip(polls, polls[1:]) if sent[0] <= a <= sent[-1] + 0.2]
    return timings, statistics.median(frames), lost


def test():
    with P.Session("presses") as s:
        _, launcher = s.install(sys.argv[1])
        probe = X.FlipProbe(sys.argv[1], s.root)
        s.start([launcher], cwd=s.elsewhere(), extra_env=probe.env())
        s.skip_intro()

        seen, made = clicks(s)
        P.log(f"clicks held {TAP_HOLD * 1000:.0f} ms: {seen} of {made} reached the game")

        s.press("Return")
        s.wait_screen(P.is_music_selection, 15, "the music selection")
        s.press("z")
        s.wait_screen(P.is_playing, 15, "the playing screen")
        moved, tapped = taps(s)
        P.log(f"taps of {TAP_HOLD * 1000:.0f} ms, {TAP_PERIOD * 1000:.0f} ms apart: {moved} of "
              f"{tapped} moved the piece ({100.0 * moved / tapped:.0f} %)")

        held_moves = held(s)
        P.log(f"a direction held {HOLD * 1000:.0f} ms moved the piece {held_moves} columns")

        timings, frame, lost = latency(s, probe)
        to_screen = [1000 * (f - w) for w, _, f in timings]
        waiting = [1000 * (p - w) for w, p, _ in timings]
        drawing = [1000 * (f - p) for _, p, f in timings]
        floor = 1000 * frame / 2 + statistics.mean(drawing)
        P.log(f"key to screen over {len(timings)} taps: mean {statistics.mean(to_screen):.1f} ms "
              f"(min {min(to_screen):.1f}, max {max(to_screen):.1f}); waiting for the poll "
              f"{statistics.mean(waiting):.1f} ms, poll to picture {statistics.mean(drawing):.1f} "
              f"ms; frame {1000 * frame:.1f} ms; floor {floor:.1f} ms; "
              f"{statistics.mean(to_screen) - floor:+.1f} ms from it")
        s.press("Escape")
        check(s.wait_exit() == 0, "Escape did not end the game with status 0")

        check(held_moves == HELD_MOVES, f"held {HOLD} s the piece moved {held_moves} columns, "
              f"not {HELD_MOVES}")
        check(lost == 0, f"{lost} of {LATENCY_TAPS} taps of the latency run were lost")
        check(seen == made, f"only {seen} of {made} short clicks reached the game")
        check(moved == tapped, f"only {moved} of {tapped} short taps reached the game")
        # Every tap is seen by the first poll after it and drawn in that frame.
        check(max(waiting) <= FRAME_MS + 15, f"a tap waited {max(waiting):.1f} ms for its poll")
        check(statistics.mean(to_screen) <= floor + 10,
              f"key to screen {statistics.mean(to_screen):.1f} ms, floor {floor:.1f} ms")


if __name__ == "__main__":
    sys.exit(P.main(test))
