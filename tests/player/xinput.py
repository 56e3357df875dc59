# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
"""Input at a player's own timing for the input tests: xdotool command chains (one process, so
the gaps between keys are xdotool's own sleeps, not process start-ups), key events through the X
test extension with the moment each was sent, a mouse flooding a window, and the flip probe's
record of the game's polls and pictures.
"""

import ctypes
import os
import subprocess
import time

from player import check


def xdo_chain(session, commands):
    """Runs one xdotool with the chained commands (a list of lists of words)."""
    words = [word for command in commands for word in command]
    subprocess.run(["xdotool", *words], env=session.env, check=True, capture_output=True)


def tap_commands(key, count, hold, period):
    """count taps of key, each held hold seconds, one every period seconds."""
    commands = []
    for n in range(count):
        commands += [["keydown", key], ["sleep", f"{hold:.3f}"], ["keyup", key]]
        if n < count - 1:
            commands.append(["sleep", f"{period - hold:.3f}"])
    return commands


class XTest:
    """Key events sent straight through the X test extension, each with the monotonic time the
    server had it (the same clock as the flip probe's)."""

    def __init__(self, display):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(display.encode())
        check(self.display, f"cannot open display {display}")

    def key(self, name, down):
        """Sends the key's press or release; returns the time the server had taken it (the
        middle of a round trip that makes sure it has)."""
        code = self.x11.XKeysymToKeycode(self.display, self.x11.XStringToKeysym(name.encode()))
        return self.physical_key(code, down)

    def physical_key(self, code, down):
        """As key, for the physical key with this X keycode, whatever the layout makes of it."""
        before = time.monotonic()
        self.xtst.XTestFakeKeyEvent(self.display, code, 1 if down else 0, 0)
        self.x11.XSync(self.display, 0)
        return (before + time.monotonic()) / 2

    def tap(self, code, hold=0.05, after=0.1):
        """A physical key pressed for a moment, as a finger does."""
        self.physical_key(code, True)
        time.sleep(hold)
        self.physical_key(code, False)
        time.sleep(after)

    def close(self):
        self.x11.XCloseDisplay(self.display)


def set_layout(session, layout):
    """The keyboard layout of the display, as setxkbmap sets it: on the core keyboard and on
    every input device, the XTest keyboard the tests type on among them (it has a keymap of its
    own, which the server takes over at its first key)."""
    subprocess.run(["setxkbmap", layout], env=session.env, check=True, capture_output=True)
    for device in range(2, 16):
        subprocess.run(["setxkbmap", "-device", str(device), layout], env=session.env,
                       capture_output=True)


def window_origin(session):
    """The window's top-left corner on the screen."""
    out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", session.window],
                         env=session.env, check=True, capture_output=True, text=True).stdout
    values = dict(line.split("=", 1) for line in out.split())
    return int(values["X"]), int(values["Y"])


class MotionFlood:
    """The pointer moved to and fro inside the window by one xdotool, a pause of gap seconds
    after each move, until stopped or count moves are made."""

    def __init__(self, session, gap, count):
        x, y = window_origin(session)
        self.session = session
        self.count = count
        self.words = []
        for n in range(count):
            self.words += ["mousemove", str(x + 200 + (n % 2) * 40), str(y + 300)]
            if gap > 0:
                self.words += ["sleep", f"{gap:.4f}"]
        self.proc = None

    def start(self):
        self.proc = subprocess.Popen(["xdotool", *self.words], env=self.session.env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def run(self):
        """Runs to the end; returns the moves a second made."""
        began = time.monotonic()
        self.start()
        self.proc.wait()
        return self.count / (time.monotonic() - began)

    def stop(self):
        if self.proc and self.proc.poll() is None:
            self.proc.terminate()
            self.proc.wait()


def flood_gap(session, rate):
    """The longest pause after a move (xdotool's sleep costs more than it sleeps) with which a
    flood reaches rate moves a second on this machine; returns it and the rate it reached."""
    for gap in (0.0007, 0.0006, 0.0005, 0.0004, 0.0003, 0.0002, 0.0001, 0.0):
        reached = MotionFlood(session, gap, rate // 2).run()
        if reached >= rate:
            return gap, reached
    # Without a pause the flood is as fast as xdotool goes; on a busy machine a burst of other
    # work can slow one try, so the fastest of a few tries a moment apart is the machine's rate.
    for _ in range(3):
        time.sleep(1.0)
        reached = max(reached, MotionFlood(session, 0.0, rate // 2).run())
        if reached >= rate:
            break
    return 0.0, reached


class FlipProbe:
    """The game's polls and pictures as the probe (tests/player/flip_probe.c) wrote them."""

    def __init__(self, build_dir, root, name="flip-probe"):
        self.library = os.path.join(build_dir, "flip_probe.so")
        check(os.path.exists(self.library), f"no flip probe at {self.library}")
        self.path = os.path.join(root, name + ".log")

    def env(self):
        return {"LD_PRELOAD": self.library, "BRIKKA_FLIP_PROBE": self.path}

    def read(self):
        """The times of the polls, of the pictures, and of the shut-down's release of SDL."""
        polls, flips, quits = [], [], []
        with open(self.path) as f:
            for line in f:
                kind, _, when = line.partition(" ")
                {"poll": polls, "flip": flips, "quit": quits}[kind].append(float(when))
        return polls, flips, quits
