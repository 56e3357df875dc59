#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
"""Launched through the installed launcher from another folder, the intro skipped with Space, Z
and X, "Display Background:" set Off on the options screen, quit with Escape; started again, the
settings file and the black menu backdrop show that the change was kept. A missing font ends
the start-up, and the launcher hands the game's status back.

    launch_and_options.py BUILD_DIR
"""

import os
import sys

import player as P
from player import check

DEFAULT_SETTINGS = [0, 0, 0, 1, 0, 0, 0, 64, 64]
BACKGROUND_OFF = [0, 0, 0, 1, 0, 1, 0, 64, 64]


def test():
    with P.Session("launch_and_options") as s:
        prefix, launcher = s.install(sys.argv[1])
        os.chmod(s.elsewhere(), 0o755)
        check(not os.path.exists(s.settings_path), "a settings file before the first start")

        s.start([launcher], cwd=s.elsewhere())
        title = s.skip_intro()
        check(not P.backdrop_is_black(title), "the first title shows no background picture")
        s.keep(title, "title.png")

        options = s.open_options()
        s.keep(options, "options.png")
        changed = s.options_change([(5, "Right", 1)])
        check(P.backdrop_is_black(changed), "the options backdrop stays after Background Off")
        back = s.wait_screen(P.is_title, 15, "the title after Back")
        check(P.backdrop_is_black(back), "the title keeps its picture after Background Off")

        s.press("Escape")
        status = s.wait_exit()
        check(status == 0, f"Escape ended the game with status {status}")
        check(s.settings() == BACKGROUND_OFF, f"settings saved as {s.settings()}")
        check(len(s.scores()) == s.counts["game_modes"], "no high-score tables saved")
        for line in ("SDL (everything) initialized...", "SDL Mixer initialized...",
                     "EVERYTHING working..."):
            check(line in s.stdout().splitlines(), f"no log line {line!r}")

        # Again: the kept setting paints the menus black from the first title on.
        s.start([launcher], cwd=s.elsewhere())
        title = s.skip_intro()
        check(P.backdrop_is_black(title), "the restarted title shows the background picture")
        s.press("Escape")
        check(s.wait_exit() == 0, "the second run did not end with status 0")
        check(s.settings() == BACKGROUND_OFF, f"settings saved as {s.settings()}")

        # Without its screen font the game cannot start; the launcher passes its status 1 through.
        os.remove(os.path.join(prefix, P.GAME_DATA, "fonts/Rovire_Screen_Font.font"))
        run = P.subprocess.run([launcher], cwd=s.elsewhere(), env=s.env, capture_output=True,
                               text=True, timeout=30)
        check(run.returncode == 1, f"a failed start-up gave status {run.returncode}")
        check(run.stderr.startswith("TTF_OpenFont: "), f"start-up failure said {run.stderr!r}")


if __name__ == "__main__":
    sys.exit(P.main(test))
