#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
"""Closing the window with the window manager's close (it sends WM_DELETE_WINDOW) ends the game
as Escape does: the change just made is saved, both files are written, and the status is 0.

    window_close.py BUILD_DIR
"""

import subprocess
import sys

import player as P
from player import check

MUSIC_LOW = 32  # "Music Volume:" one step left of Medium


def test():
    with P.Session("window_close") as s:
        _, launcher = s.install(sys.argv[1])
        s.start([launcher], cwd=s.elsewhere())
        s.skip_intro()
        s.open_options()
        s.options_change([(7, "Left", 1)])
        s.wait_screen(P.is_title, 15, "the title after Back")

        # The window manager's close: wmctrl asks it, and it sends the window WM_DELETE_WINDOW.
        protocols = subprocess.run(["xprop", "-id", s.window, "WM_PROTOCOLS"], env=s.env,
                                   capture_output=True, text=True).stdout
        check("WM_DELETE_WINDOW" in protocols, f"the window does not take WM_DELETE_WINDOW "
              f"({protocols.strip()})")
        subprocess.run(["wmctrl", "-i", "-c", s.window], env=s.env, check=True)
        status = s.wait_exit()
        check(status == 0, f"closing the window ended the game with status {status}")
        check(s.settings()[7] == MUSIC_LOW, f"settings saved as {s.settings()}")
        check(len(s.scores()) == s.counts["game_modes"], "no high-score tables saved")


if __name__ == "__main__":
    sys.exit(P.main(test))
