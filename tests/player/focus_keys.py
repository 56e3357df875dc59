#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
"""No key stays held across a focus change. Mid-game the player holds Right while turning to
another window (the game pauses) and back: after Space the piece does not slide on. Then the
player presses and holds Left in the other window and comes back: SDL 1.2 reads the keyboard
afresh as the focus returns and finds Left down, yet once Space plays on the piece stays where
it was; let go and tapped again, Left moves it one column. (On SDL 1.2's compatibility layer
that second part is left out: SDL 2 does not take over keys pressed in another window, and the
X server's auto-repeat of the held key then reaches the game as a new key press, which the game
cannot tell from one.)

    focus_keys.py BUILD_DIR
"""

import os
import sys
import time

import player as P
import presses
from player import check
from window_focus import PAUSE_TEXT, OtherWindow, check_library, game_window_place

COMPAT = "sdl12-compat" in os.environ.get("LD_LIBRARY_PATH", "")


def paused(img):
    return P.count_colour(img, PAUSE_TEXT, P.WHITE, 30) > 600


def look_away_and_back(s, place, while_away=None):
    other = OtherWindow(s, "beside", (120, 120), (place[0] + 660, place[1]))
    s.wait_screen(paused, 10, "GAME PAUSED after looking away")
    if while_away:
        while_away()
        time.sleep(0.3)
    s.xdo("windowactivate", "--sync", s.window)
    time.sleep(0.5)
    s.press("space")
    s.wait_screen(lambda img: not paused(img), 10, "the game going on after Space")
    return other


def test():
    with P.Session("focus_keys") as s:
        _, launcher = s.install(sys.argv[1])
        s.start([launcher], cwd=s.elsewhere())
        check_library(s)
        s.skip_intro()
        place = game_window_place(s)
        s.press("Return")
        s.wait_screen(P.is_music_selection, 15, "the music selection")
        s.press("z")
        s.wait_screen(P.is_playing, 15, "the playing screen")

        # Right held in the game, through the look away and back.
        s.xdo("keydown", "Right")
        time.sleep(0.3)
        other = look_away_and_back(s, place)
        held_to = presses.left_column(presses.falling_piece(s))
        time.sleep(1.0)
        still = presses.left_column(presses.falling_piece(s))
        s.xdo("keyup", "Right")
        other.close()
        check(still == held_to, f"Right held through the look away slid the piece on from "
              f"column {held_to} to {still}")

        # Left pressed and held in the other window.
        if COMPAT:
            P.log("on the compatibility layer: a key held from another window is not tried")
            s.press("Escape")
            check(s.wait_exit() == 0, "Escape did not end the game with status 0")
            return
        before = presses.left_column(presses.falling_piece(s))
        other = look_away_and_back(s, place, lambda: s.xdo("keydown", "Left"))
        time.sleep(1.0)  # a held Left would slide the piece to the wall by now
        after = presses.left_column(presses.falling_piece(s))
        s.xdo("keyup", "Left")
        other.close()
        check(after == before, f"Left held from the other window moved the piece from column "
              f"{before} to {after}")
        time.sleep(0.2)
        s.press("Left", hold=0.015)
        time.sleep(0.2)
        tapped = presses.left_column(presses.falling_piece(s))
        check(tapped == after - 1, f"a tap of Left after letting go moved the piece from column "
              f"{after} to {tapped}")
        P.log(f"Right held through: stayed at column {still}; Left held away: column "
              f"{before} -> {after}; tapped: {tapped}")
        s.press("Escape")
        check(s.wait_exit() == 0, "Escape did not end the game with status 0")


if __name__ == "__main__":
    sys.exit(P.main(test))
