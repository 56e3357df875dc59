#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
"""Capitals land on the letters they were typed with, however far behind the name entry takes
its keys: "BoBo" typed at 130 ms a key with Shift pressed around each B, and "Ann Lee" typed by
xdotool at its own pace (12 ms a key, Shift for the capitals), are stored exactly so. Each name
ends a game of its own, played by holding Down until the well is full.

    name_capitals.py BUILD_DIR
"""

import sys
import time

import player as P
import xinput as X
from player import check

ORIGINAL = 0
LOW_TABLE = [(name, 0, 1, 50 - 10 * p) for p, name in enumerate(["Ilse", "Marek", "Tova", "Ruben", "Anouk"])]
OLD_NAMES = {entry[0] for entry in LOW_TABLE}
KEY_PERIOD = 0.130


def bobo_commands():
    """B o B o, one key every 130 ms, Shift down just before each B and up just after it."""
    commands = []
    for letter in "BoBo":
        if letter.isupper():
            commands += [["keydown", "Shift_L"], ["sleep", "0.020"], ["keydown", "b"],
                         ["sleep", "0.050"], ["keyup", "b"], ["sleep", "0.020"],
                         ["keyup", "Shift_L"], ["sleep", f"{KEY_PERIOD - 0.090:.3f}"]]
        else:
            commands += [["keydown", letter], ["sleep", "0.050"], ["keyup", letter],
                         ["sleep", f"{KEY_PERIOD - 0.050:.3f}"]]
    return commands


def name_pixels(img):
    return P.count_colour(img, P.NAME_BAND, P.YELLOW, 40)


def play_to_name_entry(s):
    """A game from the title: Down held until the well is full, then the name entry."""
    s.press("Return")
    s.wait_screen(P.is_music_selection, 15, "the music selection")
    s.press("z")
    s.wait_screen(P.is_playing, 15, "the playing screen")
    s.xdo("keydown", "Down")
    try:
        s.wait_screen(P.shows_game_over, 90, "GAME OVER")
    finally:
        s.xdo("keyup", "Down")
    entry = s.wait_screen(P.is_name_entry, 30, "the name entry")
    check(name_pixels(entry) == 0, "the name entry opens with a name")


def type_name(s, typing, what):
    """Types, then waits until the name has stopped changing for a while (each letter holds the
    screen a little, so the keys are taken well after they were typed)."""
    typing()
    last, steady_since = s.shot(), time.time()
    while time.time() - steady_since < 1.5:
        time.sleep(0.1)
        now = s.shot()
        if P.differing_pixels(now, last, P.NAME_BAND) > 0:
            last, steady_since = now, time.time()
    check(name_pixels(last) > 0, f"nothing of {what} shows")
    s.press("Return")
    s.wait_screen(P.is_high_scores, 20, "the high-score tables")


def stored_names(s):
    return [entry[0] for entry in s.scores()[ORIGINAL]]


def test():
    with P.Session("name_capitals") as s:
        _, launcher = s.install(sys.argv[1])
        s.write_scores([list(LOW_TABLE) for _ in range(s.counts["game_modes"])])
        s.start([launcher], cwd=s.elsewhere())
        s.skip_intro()

        play_to_name_entry(s)
        type_name(s, lambda: X.xdo_chain(s, bobo_commands()), "BoBo")
        first = stored_names(s)
        P.log(f"after BoBo the table holds {first}")

        s.press("Return")
        s.wait_screen(P.is_title, 20, "the title")
        play_to_name_entry(s)
        type_name(s, lambda: s.xdo("type", "Ann Lee"), "Ann Lee")
        second = stored_names(s)
        P.log(f"after Ann Lee the table holds {second}")
        s.press("Escape")
        check(s.wait_exit() == 0, "Escape did not end the game with status 0")

        new_first = [n for n in first if n not in OLD_NAMES]
        new_second = [n for n in second if n not in OLD_NAMES and n not in new_first]
        check(new_first == ["BoBo"], f"BoBo stored as {new_first}")
        check(new_second == ["Ann Lee"], f"Ann Lee stored as {new_second}")


if __name__ == "__main__":
    sys.exit(P.main(test))
