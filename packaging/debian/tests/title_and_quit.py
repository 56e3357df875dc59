#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
"""The installed game, started by its command from a folder of its own on the X display it is
given (xvfb-run's), with a window manager: the intro skipped, the title reached, Escape ends it
with status 0 and the high-score tables saved.

    title_and_quit.py LAUNCHER
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "player"))
import player as P  # noqa: E402
from player import check  # noqa: E402


def test():
    check("DISPLAY" in os.environ, "no X display: run under xvfb-run")
    with P.Session("title_and_quit", display=os.environ["DISPLAY"]) as s:
        s.start([sys.argv[1]], cwd=s.elsewhere())
        s.skip_intro()
        s.press("Escape")
        status = s.wait_exit()
        check(status == 0, f"Escape ended the game with status {status}")
        # Without a build there are no table sizes to read: a whole number of entries (name,
        # level, lines, score) it is.
        with open(s.scores_path, encoding="latin-1") as f:
            lines = f.read().split("\n")
        check(len(lines) > 4 and (len(lines) - 1) % 4 == 0 and lines[-1] == "",
              f"the game saved no high-score tables ({len(lines)} parts)")


if __name__ == "__main__":
    sys.exit(P.main(test))
