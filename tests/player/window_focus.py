#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
"""The window among others: covered by another window and uncovered, it shows its picture again
with not one stale pixel; mid-game, the player turns to another window: "GAME PAUSED" shows and
the music stops; back in the game it stays paused until Space, and then the game goes on;
minimised and shown again, the game is paused.

    window_focus.py BUILD_DIR
"""

import os
import subprocess
import sys
import time

from PIL import Image

import player as P
from pause import PAUSE_TEXT, Speaker
from player import check

MAGENTA = (255, 0, 255)


class OtherWindow:
    """Another program's window (ImageMagick's display showing one flat colour) at a place
    of the screen; the window manager gives it the focus."""

    def __init__(self, session, name, size, place):
        self.s = session
        path = os.path.join(session.root, f"{name}.png")
        Image.new("RGB", size, MAGENTA).save(path)
        self.proc = subprocess.Popen(
            ["display", "-title", name, "-geometry", f"+{place[0]}+{place[1]}", path],
            env=session.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        found = []

        def shown():
            out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{name}$"],
                                 env=session.env, capture_output=True, text=True).stdout.split()
            found.extend(out)
            return bool(out)

        session.wait_until(shown, 15, f"the window {name}")
        self.window = found[0]
        session.xdo("windowactivate", "--sync", self.window)

    def close(self):
        self.proc.terminate()
        self.proc.wait(10)


def game_window_place(s):
    """Where the game's picture lies on the screen."""
    out = subprocess.run(["xwininfo", "-id", s.window], env=s.env, capture_output=True,
                         text=True).stdout
    values = {k.strip(): v.strip() for k, _, v in (line.partition(":") for line in out.splitlines())}
    return int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])


def on_screen(s, place):
    """The game's picture as the screen shows it (with whatever lies over it)."""
    x, y = place
    return s.raw_shot("root").crop((x, y, x + 640, y + 640))


def check_library(s):
    """The suite's run on the compatibility layer must really load it."""
    if "sdl12-compat" in os.environ.get("LD_LIBRARY_PATH", ""):
        with open(f"/proc/{s.game.pid}/maps") as f:
            check("sdl12-compat" in f.read(), "the game did not load the compatibility layer")


def test():
    with P.Session("window_focus") as s:
        _, launcher = s.install(sys.argv[1])
        speaker = Speaker(os.path.join(s.root, "speaker.raw"))
        s.start([launcher], cwd=s.elsewhere(),
                extra_env={"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": speaker.path,
                           "SDL_DISKAUDIODELAY": "20"})
        check_library(s)
        s.skip_intro()
        time.sleep(1.0)
        place = game_window_place(s)
        title = on_screen(s, place)
        check(P.is_title(title), "the screen does not show the title where the window is")

        # Covered over most of its picture, then uncovered.
        x, y = place
        cover = OtherWindow(s, "cover", (560, 560), (x + 40, y + 40))
        s.wait_until(lambda: P.count_colour(on_screen(s, place), (60, 60, 600, 600), MAGENTA, 4)
                     > 250000, 10, "the other window over the game")
        cover.close()
        s.xdo("windowactivate", "--sync", s.window)
        s.wait_until(lambda: P.differing_pixels(on_screen(s, place), title, (0, 0, 640, 640), 0)
                     == 0, 10, "the title whole again")
        time.sleep(1.0)
        stale = P.differing_pixels(on_screen(s, place), title, (0, 0, 640, 640), 0)
        check(stale == 0, f"{stale} stale pixels after the other window went")

        # A game, then the player looks at another window beside it.
        s.press("Return")
        s.wait_screen(P.is_music_selection, 15, "the music selection")
        s.press("z")
        s.wait_screen(P.is_playing, 15, "the playing screen")
        speaker.wait_for(False, 15, "the music of the game")
        beside = OtherWindow(s, "beside", (120, 120), (x + 660, y))
        s.wait_screen(lambda img: P.count_colour(img, PAUSE_TEXT, P.WHITE, 30) > 600, 10,
                      "GAME PAUSED after looking away")
        speaker.wait_for(True, 15, "the music to stop")

        # Back in the game window: still paused, until Space.
        s.xdo("windowactivate", "--sync", s.window)
        time.sleep(1.5)
        paused = s.shot()
        check(P.count_colour(paused, PAUSE_TEXT, P.WHITE, 30) > 600, "the pause ended by itself")
        loud, written = speaker.listen(1.0)
        check(written > 0 and loud == 0, f"music while still paused (loudest sample {loud})")
        s.press("space")
        speaker.wait_for(False, 15, "the music after Space")
        s.wait_screen(lambda img: P.differing_pixels(img, paused, (48, 0, 368, 608)) > 0, 10,
                      "the piece falling again")
        beside.close()

        # Minimised mid-game: shown again, it is paused.
        s.xdo("windowactivate", "--sync", s.window)
        s.xdo("windowminimize", "--sync", s.window)
        time.sleep(1.0)
        s.xdo("windowactivate", s.window)
        s.wait_until(lambda: "IsViewable" in subprocess.run(
            ["xwininfo", "-id", s.window], env=s.env, capture_output=True, text=True).stdout, 10,
            "the window shown again")
        s.wait_until(lambda: s.raw_shot().size == P.WINDOW_SIZE, 10,
                     "the whole window on the screen again")
        s.wait_screen(lambda img: P.count_colour(img, PAUSE_TEXT, P.WHITE, 30) > 600, 10,
                      "GAME PAUSED after the window was minimised")
        speaker.wait_for(True, 15, "the music to stop after minimising")
        s.press("Escape")
        check(s.wait_exit() == 0, "Escape did not end the game with status 0")


if __name__ == "__main__":
    sys.exit(P.main(test))
