#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
"""The game plays on without sound: with an audio driver that cannot open it says so in one
line, "brikkastravok: No sound: REASON", and nothing more about the tracks and sounds it then
neither loads nor plays; with a data folder that lacks a sound (here the one every gravity step
plays) it says "Couldn't load Sound: ..." once, and "Mix_PlayChannel: ..." when it would play it.
Both times the title comes up, a piece falls and moves, and Escape ends with status 0.

    no_sound.py BUILD_DIR
"""

import os
import sys

import player as P
from player import check

MISSING_SOUND = "sounds/Piece_Drop.wav"


def play_a_little(s):
    """Start a game from the title, see the piece fall by itself and move left, then quit."""
    s.press("Return")
    s.wait_screen(P.is_music_selection, 15, "the music selection")
    s.press("z")
    first = P.read_well(s.wait_screen(P.is_playing, 15, "the playing screen"))
    fallen = s.wait_screen(lambda img: P.read_well(img) != first, 10, "the piece falling")
    column = min(c for c, _ in P.read_well(fallen))   # the well holds only the piece yet
    s.press("Left")
    s.wait_screen(lambda img: min(c for c, _ in P.read_well(img) or {(99, 0)}) < column,
                  5, "the piece moving left")
    s.press("Escape")
    status = s.wait_exit()
    check(status == 0, f"Escape ended the game with status {status}")


def test():
    with P.Session("no_sound") as s:
        prefix, launcher = s.install(sys.argv[1])

        s.start([launcher], cwd=s.elsewhere(), extra_env={"SDL_AUDIODRIVER": "nosuchdriver"})
        s.skip_intro()
        play_a_little(s)
        errors = s.stderr().splitlines()
        check(len(errors) == 1 and errors[0].startswith("brikkastravok: No sound: ")
              and len(errors[0]) > len("brikkastravok: No sound: "),
              f"standard error is not the one line with its reason: {errors}")
        check("SDL Mixer initialized..." not in s.stdout(), "the mixer said it was initialised")
        check("Mix_Play" not in s.stdout(), "playing without a device was reported")
        check("EVERYTHING working..." in s.stdout(), "start-up did not finish")

        os.remove(os.path.join(prefix, P.GAME_DATA, MISSING_SOUND))
        s.start([launcher], cwd=s.elsewhere())
        s.skip_intro()
        play_a_little(s)
        errors = s.stderr().splitlines()
        missing = [line for line in errors if line.startswith("Couldn't load Sound: ")]
        check(len(missing) == 1, f"expected one sound load failure, got {errors}")
        # Each gravity step plays the missing sound: the refusal is reported and play goes on.
        check("Mix_PlayChannel: " in s.stdout(), "playing the missing sound was not reported")
        check("SDL Mixer initialized..." in s.stdout(), "the mixer did not open")


if __name__ == "__main__":
    sys.exit(P.main(test))
