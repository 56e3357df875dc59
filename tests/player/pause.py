#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
"""Space during play pauses: "GAME PAUSED" shows over the unchanged playfield and the music
stops; Space again plays on with the music. SDL's disk audio driver writes what the mixer
plays to a file, so the test hears the game.

    pause.py BUILD_DIR
"""

import array
import os
import sys
import time

import player as P
from player import check

PAUSE_TEXT = (80, 284, 330, 360)   # "GAME PAUSED" and "Press [SPACE] To Play" below it


class Speaker:
    """Reads back what the mixer has written to the disk driver's file."""

    def __init__(self, path):
        self.path = path

    def mark(self):
        return os.path.getsize(self.path) if os.path.exists(self.path) else 0

    def loudest(self, since, until):
        """The largest sample written between two marks."""
        with open(self.path, "rb") as f:
            f.seek(since & ~1)
            samples = array.array("h", f.read((until - since) & ~1))
        return max((abs(v) for v in samples), default=0)

    def listen(self, seconds):
        """The loudest sample of the next few seconds, and how many bytes they gave."""
        since = self.mark()
        time.sleep(seconds)
        until = self.mark()
        return self.loudest(since, until), until - since

    def wait_for(self, silent, timeout, what):
        """Listens a second at a time until one is silent (or, with silent False, one is
        not): the driver writes a little behind the game, and the sound that marks the pause
        has to end first."""
        deadline = time.time() + timeout
        while True:
            loud, written = self.listen(1.0)
            if written > 0 and (loud == 0) == silent:
                return
            check(time.time() < deadline, f"timed out after {timeout} s waiting for {what} "
                  f"(loudest sample {loud})")


def test():
    with P.Session("pause") as s:
        _, launcher = s.install(sys.argv[1])
        speaker = Speaker(os.path.join(s.root, "speaker.raw"))
        s.start([launcher], cwd=s.elsewhere(),
                extra_env={"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": speaker.path,
                           "SDL_DISKAUDIODELAY": "20"})
        s.skip_intro()
        s.press("Return")
        s.wait_screen(P.is_music_selection, 15, "the music selection")
        loud, written = speaker.listen(2.0)
        check(written > 0, "the disk audio driver writes nothing")
        check(loud > 500, f"no music on the music selection (loudest sample {loud})")
        s.press("z")
        playing = s.wait_screen(P.is_playing, 15, "the playing screen")
        check(P.count_colour(playing, PAUSE_TEXT, P.WHITE, 30) < 50, "pause text before pausing")

        s.press("space")
        paused = s.wait_screen(lambda img: P.count_colour(img, PAUSE_TEXT, P.WHITE, 30) > 600,
                               10, "GAME PAUSED")
        # Only the pause texts changed: the well and the panel are as they were.
        check(P.differing_pixels(paused, playing, (0, 0, 640, 280)) == 0,
              "the picture above the pause texts changed")
        speaker.wait_for(True, 15, "the music to stop")
        loud, written = speaker.listen(3.0)
        check(written > 0, "the mixer stopped writing while paused")
        check(loud == 0, f"sound while paused (loudest sample {loud})")
        still = s.shot()
        check(P.differing_pixels(still, paused, (0, 0, 640, 640)) == 0,
              "the game moved on while paused")

        s.press("space")
        speaker.wait_for(False, 15, "the music after playing on")
        s.wait_screen(lambda img: P.differing_pixels(img, still, (48, 0, 368, 608)) > 0, 10,
                      "the piece falling again")
        s.press("Escape")
        check(s.wait_exit() == 0, "Escape did not end the game with status 0")


if __name__ == "__main__":
    sys.exit(P.main(test))
