#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
"""The window at other sizes, as a player gets them: --scale=2 opens a 1280x1280 window whose
title is the 640x640 title with every pixel a 2x2 square; the window manager resizes it to
1000x900 and the picture is 900x900 in the middle with black bars, and a click on the title's
Options button where it now shows opens the options (at 2x the buttons answer at twice their
place too); F11 fills the screen with the picture in the middle, where a click on Back works and
a click on the black beside it does nothing; F11 again gives the 1000x900 window back; quit in fullscreen and the next start is
fullscreen again.

    window_sizes.py BUILD_DIR
"""

import os
import sys
import time

from PIL import Image, ImageChops

import player as P
from player import check
from window_focus import check_library

SCREEN = (1600, 1400)


def same(a, b):
    return a.size == b.size and ImageChops.difference(a, b).getbbox() is None


def settled(s, what):
    """Two screenshots in a row that agree: nothing fading or moving."""
    last = s.shot()
    for _ in range(40):
        time.sleep(0.25)
        now = s.shot()
        if same(now, last):
            return now
        last = now
    raise P.Failure(f"{what} never settled")


def picture_in(box):
    """A view of the picture that lies in box of a screenshot, back at 640x640."""
    def view(raw):
        return raw.crop(box).resize(P.WINDOW_SIZE, Image.BILINEAR)
    return view


def black_outside(raw, box):
    """Non-black pixels of raw outside box."""
    mask = Image.new("1", raw.size, 1)
    mask.paste(0, box)
    grey = raw.convert("L").point(lambda v: 255 if v > 2 else 0)
    return sum(1 for m, g in zip(mask.getdata(), grey.getdata()) if m and g)


def mean_difference(a, b):
    diff = ImageChops.difference(a, b).convert("L")
    data = list(diff.getdata())
    return sum(data) / len(data)


def test():
    with P.Session("window_sizes", screen=SCREEN) as s:
        _, launcher = s.install(sys.argv[1])
        display_cfg = os.path.join(s.home, ".local/state/brikkastravok/display.cfg")

        # The picture as it is at 1x, for what the larger windows must show.
        s.start([launcher], cwd=s.elsewhere())
        s.skip_intro()
        title = settled(s, "the 1x title")
        s.press("Escape")
        check(s.wait_exit() == 0, "Escape did not end the 1x run with status 0")
        check(not os.path.exists(display_cfg), "display.cfg written though nothing changed")

        # Twice the size, crisp.
        s.start([launcher, "--scale=2"], cwd=s.elsewhere())
        check_library(s)
        raw = s.raw_shot()
        check(raw.size == (1280, 1280), f"--scale=2 gave a window of {raw.size}")
        s.view = lambda img: img.resize(P.WINDOW_SIZE, Image.NEAREST)
        s.skip_intro()
        settled(s, "the 2x title")
        big = s.raw_shot()
        s.keep(big, "window-2x.png")
        check(same(big, title.resize((1280, 1280), Image.NEAREST)),
              "the 2x title is not the 1x title with each pixel doubled")
        # The buttons answer where they show: Options, then Back, clicked at twice their place.
        s.click(640, 600)
        s.wait_screen(lambda img: P.is_options(img, 0), 15, "the options after a click at 2x")
        s.click(640, 1224)
        s.wait_screen(P.is_title, 15, "the title after a click on Back at 2x")

        # The window manager makes it 1000x900: a 900x900 picture in the middle.
        s.xdo("windowsize", s.window, "1000", "900")
        box = (50, 0, 950, 900)
        s.view = picture_in(box)
        s.wait_until(lambda: s.raw_shot().size == (1000, 900), 10, "the window at 1000x900")
        s.wait_until(lambda: mean_difference(s.raw_shot().crop(box),
                                             title.resize((900, 900), Image.BILINEAR)) < 4,
                     10, "the title scaled to 900x900 in the middle")
        raw = s.raw_shot()
        check(black_outside(raw, box) == 0, "the bars beside the picture are not black")
        # The Options button, at (320, 300) of the picture.
        s.click(50 + 320 * 900 // 640, 300 * 900 // 640)
        s.wait_screen(lambda img: P.is_options(img, 0), 15, "the options after a click")

        # F11: the whole screen, the picture in its middle.
        side = min(SCREEN)
        full = ((SCREEN[0] - side) // 2, (SCREEN[1] - side) // 2,
                (SCREEN[0] + side) // 2, (SCREEN[1] + side) // 2)

        def fullscreen_shows_options():
            root = s.raw_shot("root")
            return (black_outside(root, full) == 0
                    and P.is_options(picture_in(full)(root), 0))

        s.press("F11")
        s.wait_until(fullscreen_shows_options, 15, "the options filling the screen")
        s.keep(s.raw_shot("root"), "fullscreen.png")
        # A click on the black beside the picture is no click; at their places on the screen,
        # Back and then the title's Options are.
        def screen_click(x, y):
            s.xdo("mousemove", str(x), str(y))
            time.sleep(0.1)
            s.xdo("mousedown", "1")
            time.sleep(0.12)
            s.xdo("mouseup", "1")
            time.sleep(0.1)

        def on_screen(x, y):
            return full[0] + x * side // 640, full[1] + y * side // 640

        screen_click(20, on_screen(320, 612)[1])
        time.sleep(0.6)
        check(P.is_options(picture_in(full)(s.raw_shot("root")), 0), "a click on the bar did something")
        screen_click(*on_screen(320, 612))
        s.wait_until(lambda: P.is_title(picture_in(full)(s.raw_shot("root"))), 15,
                     "the title after a click on Back in fullscreen")
        screen_click(*on_screen(320, 300))
        s.wait_until(fullscreen_shows_options, 15, "the options after a click in fullscreen")
        s.press("F11")
        s.wait_until(lambda: s.raw_shot().size == (1000, 900), 10, "the 1000x900 window again")
        s.wait_screen(lambda img: P.is_options(img, 0), 10, "the options in the window again")

        # Quit while fullscreen: the next start is fullscreen.
        s.press("F11")
        s.wait_until(fullscreen_shows_options, 15, "the options filling the screen again")
        s.press("Escape")
        check(s.wait_exit() == 0, "Escape did not end the fullscreen run with status 0")
        with open(display_cfg) as f:
            kept = f.read()
        check(kept == "1\n1000\n900\n", f"display.cfg holds {kept!r}")
        s.start([launcher], cwd=s.elsewhere())
        s.wait_until(lambda: black_outside(s.raw_shot("root"), full) == 0
                     and P.is_first_message(picture_in(full)(s.raw_shot("root"))), 30,
                     "the first message filling the screen")
        s.press("Escape")
        check(s.wait_exit() == 0, "Escape did not end the last run with status 0")


if __name__ == "__main__":
    sys.exit(P.main(test))
