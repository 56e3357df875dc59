#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
"""The Controls screen as a player uses it, with real key presses: from the options screen's
Back row to Controls, Left bound to A, X refused for Right (it turns the piece), a game in which
A moves the piece left, the binding kept in controls.cfg and shown again after a restart, and
the defaults put back.

    controls.py BUILD_DIR
"""

import os
import sys
import time

import player as P
from player import check

ROW_Y = [52 + 36 * row for row in range(11)]  # the action rows: Move Left first
DEFAULTS_Y = 52 + 36 * 11 + 6
MESSAGE_BAND = (0, DEFAULTS_Y + 40, 640, DEFAULTS_Y + 76)
KEY_COLUMN = (340, 0, 470, 0)
GREEN = (0, 255, 0)


def key_box(row):
    return (KEY_COLUMN[0], ROW_Y[row], KEY_COLUMN[2], ROW_Y[row] + 36)


def is_controls(img, row):
    """The Controls screen with the marks beside `row` (11: Restore Defaults, 12: Back); the
    options screen's green mode description is not there."""
    if P.count_colour(img, (0, 90, 640, 125), GREEN, 40) > 100:
        return False
    if row == 12:
        marks = P.cursor_marks(img, 596, 150, 150)
    elif row == 11:
        marks = P.cursor_marks(img, DEFAULTS_Y, 150, 150)
    else:
        marks = P.cursor_marks(img, ROW_Y[row], 1, 1)
    return marks and P.count_colour(img, (200, DEFAULTS_Y, 440, DEFAULTS_Y + 36), P.YELLOW, 40) > 300


def controls_chosen(img):
    """The options screen's Back row with the Controls entry chosen: white, and no marks by Back."""
    return (P.count_colour(img, (500, 596, 640, 640), P.WHITE, 40) > 150
            and not P.cursor_marks(img, 596, 150, 150))


def open_controls(s):
    s.open_options()
    for row in range(1, 10):
        s.press_until("Down", lambda img: P.is_options(img, row), f"options row {row}")
    s.press_until("Right", controls_chosen, "the Controls entry chosen")
    s.press("Return")
    return s.wait_screen(lambda img: is_controls(img, 0), 15, "the Controls screen")


def down_to(s, row):
    for r in range(1, row + 1):
        s.press_until("Down", lambda img: is_controls(img, r), f"Controls row {r}")


def leave_controls(s, from_row):
    for r in range(from_row + 1, 13):
        s.press_until("Down", lambda img: is_controls(img, r), f"Controls row {r}")
    s.press("Return")
    s.wait_screen(lambda img: P.is_options(img, 9) or controls_chosen(img), 15, "the options screen")
    s.press_until("Left", lambda img: P.is_options(img, 9), "Back chosen")
    s.press("Return")
    s.wait_screen(P.is_title, 15, "the title")


def piece_left_column(img):
    cells = [c for c in P.read_well(img) if c[1] < P.SPAWN_ROWS + 3]
    return min(c[0] for c in cells) if cells else None


def test():
    with P.Session("controls") as s:
        _, launcher = s.install(sys.argv[1])
        path = os.path.join(s.home, ".config/brikkastravok/controls.cfg")
        s.start([launcher], cwd=s.elsewhere())
        s.skip_intro()
        before = open_controls(s)
        s.keep(before, "controls.png")

        # Left on A: the key column of the row changes.
        s.press("Return")
        s.press("a")
        bound = s.wait_screen(lambda img: P.differing_pixels(img, before, key_box(0)) > 20, 10,
                              "Move Left shown on A")
        # X for Right: refused, with the reason under the rows, the key kept.
        down_to(s, 1)
        s.press("Return")
        s.press("x")
        refused = s.wait_screen(lambda img: P.count_colour(img, MESSAGE_BAND, P.WHITE, 40) > 200, 10,
                                "the refusal")
        check(P.differing_pixels(refused, before, key_box(1)) == 0, "Right's key changed")
        leave_controls(s, 1)
        check(os.path.exists(path), "no controls.cfg after leaving the Controls screen")
        with open(path) as f:
            lines = f.read().splitlines()
        check(lines[0].split()[:2] == ["38", "97"], f"Left is saved as {lines[0]!r}")

        # A game: A moves the piece one column left.
        s.press("Return")
        s.wait_screen(P.is_music_selection, 15, "the music selection")
        s.press("z")
        s.wait_screen(P.is_playing, 15, "the playing screen")
        time.sleep(0.5)
        start = piece_left_column(s.shot())
        check(start is not None, "no piece in the well")
        s.press("a", hold=0.05)
        s.wait_until(lambda: piece_left_column(s.shot()) == start - 1, 5, "the piece one column left")
        s.press("Escape")
        check(s.wait_exit() == 0, "Escape did not end the game with status 0")

        # A new start reads the file: A is still Left; then the defaults come back.
        s.start([launcher], cwd=s.elsewhere())
        s.skip_intro()
        again = open_controls(s)
        check(P.differing_pixels(again, bound, key_box(0)) == 0, "Left is not shown on A after a restart")
        down_to(s, 11)
        s.press("Return")
        restored = s.wait_screen(lambda img: P.differing_pixels(img, before, key_box(0)) == 0, 10,
                                 "Move Left back on its default key")
        check(P.count_colour(restored, MESSAGE_BAND, P.WHITE, 40) > 200, "no word of the defaults")
        leave_controls(s, 11)
        s.press("Escape")
        check(s.wait_exit() == 0, "Escape did not end the game with status 0")
        with open(path) as f:
            lines = f.read().splitlines()
        check(lines[0].split()[:2] == ["113", "276"], f"Left is saved as {lines[0]!r}")


if __name__ == "__main__":
    sys.exit(P.main(test))
