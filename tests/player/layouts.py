#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
"""The default keys sit where they sit on a US keyboard whatever the layout: with setxkbmap set
to us, ru, fr and de in turn, the physical keys (sent by X keycode through XTest, so the layout
decides what they give) start a game, move and turn the piece, pause and play on, and a name is
typed with the layout's letters (Latin ones for the Cyrillic layout) and stored.

    layouts.py BUILD_DIR
"""

import sys
import time

import player as P
import xinput as X
from player import check

ORIGINAL = 0
LOW_TABLE = [(name, 0, 1, 50 - 10 * p) for p, name in enumerate(["Ilse", "Marek", "Tova", "Ruben", "Anouk"])]

# X keycodes of the physical keys (evdev), named by what they give on a US keyboard.
SPACE, RETURN, LEFT, DOWN, Z, X_KEY, SHIFT = 65, 36, 113, 116, 52, 53, 50
A, N, SEMICOLON = 38, 57, 47
PAUSE_TEXT = (80, 284, 330, 360)
WELL = (50, 0, 370, 610)

# The name typed with Shift+A, N, N, the key right of L: what each layout makes of those keys.
NAMES = {"us": "Ann", "ru": "Ann", "fr": "Qnnm", "de": "Ann\xf6"}


def type_name(s, xt):
    xt.physical_key(SHIFT, True)
    time.sleep(0.05)
    xt.tap(A, hold=0.05, after=0.05)
    xt.physical_key(SHIFT, False)
    time.sleep(0.3)
    for code in (N, N, SEMICOLON):
        xt.tap(code, hold=0.05, after=0.4)


def until_changed(s, xt, code, box, what):
    """Taps the physical key until the box of the picture changes (a tap lost to a busy frame is
    tapped again)."""
    before = s.shot()
    for attempt in range(3):
        xt.tap(code)
        try:
            return s.wait_screen(lambda img: P.differing_pixels(img, before, box) > 0, 2.5, what)
        except P.Failure:
            if attempt == 2:
                raise


def play_one(s, xt, layout):
    s.wait_screen(P.is_title, 20, "the title")
    xt.tap(RETURN)
    s.wait_screen(P.is_music_selection, 15, f"{layout}: the music selection")
    xt.tap(Z)
    s.wait_screen(P.is_playing, 15, f"{layout}: the playing screen")
    time.sleep(0.3)
    until_changed(s, xt, LEFT, WELL, f"{layout}: the piece moved left")
    until_changed(s, xt, X_KEY, WELL, f"{layout}: the piece turned")
    until_changed(s, xt, Z, WELL, f"{layout}: the piece turned back")
    xt.tap(SPACE)
    s.wait_screen(lambda img: P.count_colour(img, PAUSE_TEXT, P.WHITE, 30) > 600, 10,
                  f"{layout}: GAME PAUSED")
    time.sleep(0.6)
    xt.tap(SPACE)
    s.wait_screen(lambda img: P.count_colour(img, PAUSE_TEXT, P.WHITE, 30) < 50, 10,
                  f"{layout}: play on")
    xt.physical_key(DOWN, True)
    try:
        s.wait_screen(P.shows_game_over, 90, f"{layout}: GAME OVER")
    finally:
        xt.physical_key(DOWN, False)
    s.wait_screen(P.is_name_entry, 30, f"{layout}: the name entry")
    type_name(s, xt)
    time.sleep(1.0)
    xt.tap(RETURN)
    s.wait_screen(P.is_high_scores, 20, f"{layout}: the high-score tables")
    xt.tap(RETURN)


def test():
    with P.Session("layouts") as s:
        _, launcher = s.install(sys.argv[1])
        results = {}
        for layout in ("us", "ru", "fr", "de"):
            s.write_scores([list(LOW_TABLE) for _ in range(s.counts["game_modes"])])
            X.set_layout(s, layout)
            s.start([launcher], cwd=s.elsewhere())
            xt = X.XTest(s.env["DISPLAY"])
            try:
                s.wait_screen(P.is_first_message, 30, "the first message")
                xt.tap(SPACE)
                s.wait_screen(P.is_sdl_logo, 20, "the SDL logo")
                xt.tap(Z)
                s.wait_screen(P.is_maker_logo, 20, "the maker's logo")
                xt.tap(X_KEY)
                play_one(s, xt, layout)
                s.wait_screen(P.is_title, 20, "the title again")
                xt.tap(9)  # Escape
                check(s.wait_exit() == 0, f"{layout}: Escape did not end the game with status 0")
            finally:
                xt.close()
            old = {entry[0] for entry in LOW_TABLE}
            new = [entry[0] for entry in s.scores()[ORIGINAL] if entry[0] not in old]
            check(len(new) == 1, f"{layout}: the table holds {s.scores()[ORIGINAL]}")
            results[layout] = new[0]
            P.log(f"{layout}: the name stored is {new[0]!r}")
        check(results == NAMES, f"names stored {results}, expected {NAMES}")


if __name__ == "__main__":
    sys.exit(P.main(test))
