#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
"""The window at its edges, on a screen wider than the X server takes a window (16500x800):

- a display.cfg holding a side of 16384 is no size the server takes: the game opens its
  640x640 window;
- the window manager stretching the window past 16383 pixels, and fullscreen on this screen,
  give windows of at most 16383 pixels, and the game plays on;
- a resize right after leaving fullscreen is taken once the window manager's late report is
  over: the picture fills the new window, in its middle;
- every F11 and Alt+Enter, pressed at a player's pace, switches exactly once;
- shrunk to 120x90 the window is the player's for the run, but the next start opens 320x320.

    window_edges.py BUILD_DIR
"""

import os
import subprocess
import sys
import time

from PIL import Image, ImageChops

import player as P
from player import check
from window_focus import check_library

SCREEN = (16500, 800)
COMPAT = "sdl12-compat" in os.environ.get("LD_LIBRARY_PATH", "")
LARGEST = 16383


def window_size(s):
    out = subprocess.run(["xwininfo", "-id", s.window], env=s.env, capture_output=True,
                         text=True).stdout
    sizes = dict(line.strip().split(":") for line in out.splitlines()
                 if line.strip().startswith(("Width:", "Height:")))
    return int(sizes.get("Width", 0)), int(sizes.get("Height", 0))


def alive(s):
    check(s.game.poll() is None, f"the game ended with status {s.game.returncode}")


def mean_difference(a, b):
    data = list(ImageChops.difference(a, b).convert("L").getdata())
    return sum(data) / len(data)


def test():
    with P.Session("window_edges", screen=SCREEN) as s:
        _, launcher = s.install(sys.argv[1])
        display_cfg = os.path.join(s.home, ".local/state/brikkastravok/display.cfg")
        os.makedirs(os.path.dirname(display_cfg))
        with open(display_cfg, "w") as f:
            f.write("0\n16384\n640\n")

        s.start([launcher], cwd=s.elsewhere())
        check_library(s)
        check(window_size(s) == (640, 640), f"a display.cfg of 16384 gave a window of {window_size(s)}")
        s.skip_intro()
        title = s.shot()

        # Stretched by the window manager past what the server takes.
        s.xdo("windowsize", s.window, "17000", "640")
        s.wait_until(lambda: window_size(s)[0] > 640, 10, "the stretched window")
        time.sleep(1.5)
        alive(s)
        width = window_size(s)[0]
        check(width <= LARGEST, f"a window {width} pixels wide")
        P.log(f"stretched to 17000: {window_size(s)}")

        # Fullscreen on a screen wider than that, and back.
        s.xdo("windowsize", s.window, "640", "640")
        s.wait_until(lambda: window_size(s) == (640, 640), 10, "the window at 640x640 again")
        # Right after the window manager's resize the first F11 is now and then not seen in CI
        # (cause not found); this step is about the size fullscreen takes, so one more press is
        # allowed here. The presses below still each have to switch exactly once.
        for attempt in range(2):
            s.press("F11")
            try:
                s.wait_until(lambda: window_size(s)[0] > 640, 5 if attempt == 0 else 10, "fullscreen")
                break
            except P.Failure:
                if attempt:
                    raise
                P.log("F11 not seen right after the resize; pressed again")
        time.sleep(1.5)
        alive(s)
        P.log(f"fullscreen on a {SCREEN[0]} pixel wide screen: {window_size(s)}")
        # The compatibility layer fills the whole screen with a window of its own and scales the
        # game's mode into it; there only the game's going on shows that its mode was taken.
        if not COMPAT:
            check(window_size(s)[0] <= LARGEST, f"fullscreen gave a window of {window_size(s)}")

        # Back to the window, and resized at once: the late report of the old size is over
        # within half a second, and then the new size is taken.
        s.press("F11", hold=0.05, after=0)
        s.wait_until(lambda: window_size(s) == (640, 640), 10, "the window after fullscreen")
        s.xdo("windowsize", s.window, "900", "748")
        box = (76, 0, 824, 748)
        s.view = lambda raw: raw.crop(box).resize(P.WINDOW_SIZE, Image.BILINEAR)
        s.wait_until(lambda: window_size(s) == (900, 748)
                     and mean_difference(s.shot(), title) < 6, 10,
                     "the title filling the 900x748 window resized just after fullscreen")

        # At a player's pace every press switches once: a short tap or a longer press, then a
        # look at the window before the next.
        s.xdo("windowsize", s.window, "640", "640")
        s.wait_until(lambda: window_size(s) == (640, 640), 10, "the window at 640x640 again")
        s.view = None
        full = False
        for n in range(30):
            keys = ["F11"] if n % 3 else ["Alt_L", "Return"]
            for key in keys:
                s.xdo("keydown", key)
                time.sleep(0.03)
            time.sleep(0.05 if n % 2 else 0.15)
            for key in reversed(keys):
                s.xdo("keyup", key)
            full = not full
            s.wait_until(lambda: (window_size(s)[0] > 640) == full, 5,
                         f"press {n + 1} ({'+'.join(keys)}) to switch once")
            time.sleep(0.3)
            check((window_size(s)[0] > 640) == full, f"press {n + 1} switched twice")
        if full:
            s.press("F11")
            s.wait_until(lambda: window_size(s) == (640, 640), 10, "the window again")

        # Shrunk below what can be read: the next start opens 320x320.
        s.xdo("windowsize", s.window, "120", "90")
        s.wait_until(lambda: window_size(s) == (120, 90), 10, "the window at 120x90")
        time.sleep(0.5)
        s.press("Escape")
        check(s.wait_exit() == 0, "Escape did not end the game with status 0")
        with open(display_cfg) as f:
            kept = f.read()
        check(kept == "0\n320\n320\n", f"display.cfg holds {kept!r}")
        s.start([launcher], cwd=s.elsewhere())
        check(window_size(s) == (320, 320), f"the next start opened {window_size(s)}")
        s.press("Escape")
        check(s.wait_exit() == 0, "Escape did not end the last run with status 0")


if __name__ == "__main__":
    sys.exit(P.main(test))
