#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
"""A quit is never lost to a busy mouse: while the pointer floods the window with about 1000
motion events a second (xdotool), Escape, the window manager's close or a terminate signal is
sent, in turn, to a fresh game, ten times each; each time the frame loop takes the quit within 100 ms of the frame
after it was sent (a frame is 47 ms), and the game ends with status 0. The flip probe
(tests/player/flip_probe.c) tells which poll took the quit: the frame loop's last before the
shut-down closes SDL. How long the shut-down then takes (saving the files) is reported.

    quit_flood.py BUILD_DIR
"""

import random
import signal
import statistics
import subprocess
import sys
import time

import player as P
import xinput as X
from player import check

KINDS = ("Escape", "the close", "a terminate signal")
ROUNDS = 10 * len(KINDS)
FRAME_MS = 47
LIMIT_MS = FRAME_MS + 100
FLOOD_RATE = 1000


def wait_end(game, seconds):
    """The monotonic time the process ended, or None if it is still running after seconds."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if game.poll() is not None:
            return time.monotonic()
        time.sleep(0.001)
    return None


def test():
    with P.Session("quit_flood") as s:
        _, launcher = s.install(sys.argv[1])
        random.seed(12)
        times, shut_downs, lost, unorderly, statuses = [], [], 0, 0, []
        gap = None
        for round_ in range(ROUNDS):
            probe = X.FlipProbe(sys.argv[1], s.root, f"round-{round_ + 1}")
            game = s.start([launcher], cwd=s.elsewhere(), extra_env=probe.env())
            if gap is None:
                gap, rate = X.flood_gap(s, FLOOD_RATE)
                P.log(f"the flood moves the pointer {rate:.0f} times a second (a pause of "
                      f"{gap * 1000:.1f} ms after each move)")
                check(rate >= FLOOD_RATE, f"the flood reaches only {rate:.0f} moves a second")
            flood = X.MotionFlood(s, gap, 3 * FLOOD_RATE)  # outlasts the round
            flood.start()
            # Into the flood, at a different point of the frame each time.
            time.sleep(0.6 + random.random() * 0.3)
            what = KINDS[round_ % len(KINDS)]
            if what == "Escape":
                xt = X.XTest(s.env["DISPLAY"])
                sent = xt.key("Escape", True)
                xt.key("Escape", False)
                xt.close()
            elif what == "the close":
                sent = time.monotonic()
                subprocess.run(["wmctrl", "-i", "-c", s.window], env=s.env, check=True)
            else:
                sent = time.monotonic()
                game.send_signal(signal.SIGTERM)
            ended = wait_end(game, 5)
            flood.stop()
            if ended is None:
                lost += 1
                P.log(f"round {round_ + 1}: {what} lost")
                game.kill()
                game.wait()
                continue
            statuses.append(game.returncode)
            polls, _, quits = probe.read()
            if not quits:
                unorderly += 1
                P.log(f"round {round_ + 1}: {what} ended the game without its shut-down, "
                      f"status {game.returncode}")
                continue
            # The last poll of the frame loop took the quit (SDL polls once more as it closes).
            taken = max(p for p in polls if p < quits[0])
            times.append(1000 * (taken - sent))
            shut_downs.append(1000 * (ended - taken))
            P.log(f"round {round_ + 1}: {what} taken by the poll {times[-1]:.0f} ms after it "
                  f"was sent; the shut-down (files saved, SDL closed) took {shut_downs[-1]:.0f} "
                  f"ms more; status {game.returncode}")
        late = [t for t in times if t > LIMIT_MS]
        P.log(f"{len(times) - len(late)} of {ROUNDS} quits taken within {LIMIT_MS} ms; {lost} "
              f"lost; {unorderly} without the shut-down; {len(late)} late" + (f"; taken after {statistics.mean(times):.0f} ms on "
                                           f"average, at most {max(times):.0f} ms; the shut-down "
                                           f"took {statistics.mean(shut_downs):.0f} ms on "
                                           f"average, at most {max(shut_downs):.0f} ms"
                                           if times else ""))
        check(lost == 0, f"{lost} of {ROUNDS} quits were lost")
        check(unorderly == 0, f"{unorderly} quits ended the game without its shut-down")
        check(not late, f"{len(late)} quits took longer than {LIMIT_MS} ms: {late}")
        check(all(status == 0 for status in statuses), f"exit statuses {statuses}")


if __name__ == "__main__":
    sys.exit(P.main(test))
