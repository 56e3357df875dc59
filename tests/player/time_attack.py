#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
"""A whole "Time Attack 30" game as a player has it: the mode and "Instant Piece Drop" chosen on
the options screen, the game played with real key presses (moves, turns, soft and instant drops)
until the time runs out, a ten-character name typed with Shift and Backspace, the tables with
the new row blinking, back to the title, Exit clicked with the mouse, and the entry in the
high-score file.

    time_attack.py BUILD_DIR
"""

import sys
import time

import player as P
from player import check

TIME_ATTACK_30 = 2
# The game's fresh tables, and low ones for Time Attack 30 so that a beginner's game places.
DEFAULT_TABLE = [("Orvelle", 10 - p, 100 - 10 * p, 5000 - 1000 * p) for p in range(5)]
LOW_TABLE = [(name, 0, 1, 50 - 10 * p) for p, name in enumerate(["Ilse", "Marek", "Tova", "Ruben", "Anouk"])]

# What the player types, and the name that results: K a t x <erase> y a space N o v a, and an
# eleventh letter that the full name refuses.
TYPING = [("K", True), ("a", False), ("t", False), ("x", False), ("BackSpace", False),
          ("y", False), ("a", False), ("space", False), ("N", True), ("o", False), ("v", False),
          ("a", False)]
NAME = "Katya Nova"

PLAY_FRAMES = 3000        # the mode's time, in 47 ms frames
FRAME_SECONDS = 0.047


def name_pixels(img):
    """How much of the name shows: its yellow pixels."""
    return P.count_colour(img, P.NAME_BAND, P.YELLOW, 40)


def test():
    with P.Session("time_attack") as s:
        _, launcher = s.install(sys.argv[1])
        tables = [list(DEFAULT_TABLE) for _ in range(s.counts["game_modes"])]
        tables[TIME_ATTACK_30] = list(LOW_TABLE)
        s.write_scores(tables)

        s.start([launcher], cwd=s.elsewhere())
        s.skip_intro()
        s.open_options()
        # Game mode: Original -> 25 Line Challenge -> Time Attack 30; Pressing [UP]: Off ->
        # Instant Piece Drop.
        s.options_change([(0, "Right", 2), (6, "Right", 1)])
        s.wait_screen(P.is_title, 15, "the title after Back")
        s.press("Return")
        s.wait_screen(P.is_music_selection, 15, "the music selection")
        s.press("z")
        s.wait_screen(P.is_playing, 15, "the playing screen")
        began = time.time()

        # Play until shortly before the time can have run out, then let it run out.
        bot = P.Bot(s)
        minimum = PLAY_FRAMES * FRAME_SECONDS
        bot.play(minimum - 4)
        check(bot.picture is not None, "no picture of the game in play")
        s.keep(bot.picture, "game.png")
        P.log(f"{bot.pieces} pieces placed with {bot.keys}")
        check(bot.pieces >= 15, f"only {bot.pieces} pieces in the game")
        s.wait_screen(P.shows_game_over, 120, "GAME OVER")
        ended = time.time() - began
        P.log(f"GAME OVER after {ended:.1f} s of play")
        # The words start 55 frames after the end; a full well would have ended it sooner.
        check(ended >= minimum, f"the game ended after {ended:.1f} s, before its time was up")

        before = s.wait_screen(P.is_name_entry, 30, "the name entry")
        check(name_pixels(before) == 0, "the name entry opens with a name")
        # Each key shows: the centred name changes (a space moves it by half a space).
        for key, shifted in TYPING:
            if shifted:
                s.press_shifted(key.lower())
            else:
                s.press(key)
            before = s.wait_screen(lambda img: P.differing_pixels(img, before, P.NAME_BAND) > 0,
                                   5, f"the name after {key}")
        s.press("q")
        time.sleep(1.0)
        check(P.differing_pixels(s.shot(), before, P.NAME_BAND) == 0,
              "an eleventh character changed the name")
        s.press("Return")

        s.wait_screen(P.is_high_scores, 20, "the high-score tables")
        lit = s.wait_screen(lambda img: P.red_row(img) is not None, 5, "the red row")
        place = P.red_row(lit)
        s.keep(lit, "tables.png")
        s.wait_screen(lambda img: P.is_high_scores(img) and P.red_row(img) is None, 5,
                      "the row yellow again")
        s.wait_screen(lambda img: P.red_row(img) == place, 5, "the row red again")

        s.press("Return")
        s.wait_screen(P.is_title, 20, "the title")
        s.click(320, 500)  # Exit, the sixth button
        status = s.wait_exit()
        check(status == 0, f"Exit ended the game with status {status}")

        saved = s.scores()
        entry = saved[TIME_ATTACK_30][place]
        P.log(f"saved at place {place + 1}: {entry}")
        check(entry[0] == NAME, f"the new entry is named {entry[0]!r}")
        check(entry[3] >= LOW_TABLE[min(place, 4)][3], "the entry is out of order")
        others = [e for i, e in enumerate(saved[TIME_ATTACK_30]) if i != place]
        check(others == LOW_TABLE[:4], f"the older entries became {others}")
        check(all(saved[m] == DEFAULT_TABLE for m in range(s.counts["game_modes"]) if m != TIME_ATTACK_30),
              "another mode's table changed")
        check(s.settings()[0] == TIME_ATTACK_30 and s.settings()[6] == 1,
              f"settings saved as {s.settings()}")


if __name__ == "__main__":
    sys.exit(P.main(test))
