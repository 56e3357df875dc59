#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
"""Three copies of the game at once, as players on one machine run them, and nothing any of them
saved is lost whatever the order they end in:

- copy I is started first and left idle on the title;
- copy A plays a game, names its score "anna", lowers the music volume on the options screen;
- copy B plays a game, names its score "bert", starts another game and is hung up mid-game
  (SIGHUP, as a closed terminal sends);
- A ends with Escape after B ("home") or before B's hang-up ("shared"), and last the idle copy I
  ends with Escape.

Afterwards both named entries are in the table, the music volume is A's, and every copy ended
with status 0. "home": all three copies share one HOME. "shared": the scores live in the shared
folder /var/games/brikkastravok (group-writable, as the README's recipe makes it), A and I are
one player and B another (setpriv); the test runs itself in a private mount namespace with a
tmpfs over /var/games, so the machine's own folder is never touched.

    two_copies.py BUILD_DIR home|shared
"""

import os
import signal
import subprocess
import sys
import time

import player as P
from player import check

ORIGINAL = 0
MUSIC_LOW = 32
PLAYER_1, PLAYER_2, SCORE_GROUP = 50001, 50002, 50000
SHARED_FILE = "/var/games/brikkastravok/BK100_02.cfg"
# Scores so low that any game places; PressingUp "Instant Piece Drop", so a game ends quickly.
LOW_TABLE = [(name, 0, 0, 0) for name in ["Ilse", "Marek", "Tova", "Ruben", "Anouk"]]
DEFAULT_TABLE = [("Orvelle", 10 - p, 100 - 10 * p, 5000 - 1000 * p) for p in range(5)]
SETTINGS = "0\n0\n0\n1\n0\n0\n1\n64\n64\n"


def private_var_games():
    """Runs this script again in a mount namespace of its own, where /var shows as it is but
    writes go to a tmpfs, and /var/games is an empty tmpfs."""
    if os.environ.get("BRIKKA_PRIVATE_VAR_GAMES") == "1":
        return
    if os.geteuid() != 0 or subprocess.run(["unshare", "-m", "true"]).returncode != 0:
        P.log("the shared-folder case needs root and mount namespaces (two users, a private "
              "/var/games); skipped")
        sys.exit(P.SKIP)
    # A system that refuses the mounts skips the test rather than touch the real /var/games.
    setup = ("mount --make-rprivate / && t=$(mktemp -d) && mount -t tmpfs tmpfs \"$t\" && "
             "mkdir \"$t/u\" \"$t/w\" && "
             "mount -t overlay overlay -o lowerdir=/var,upperdir=\"$t/u\",workdir=\"$t/w\" /var && "
             "mkdir -p /var/games && mount -t tmpfs -o mode=0755 tmpfs /var/games || exit 77; "
             "exec \"$@\"")
    env = dict(os.environ, BRIKKA_PRIVATE_VAR_GAMES="1")
    result = subprocess.run(["unshare", "-m", "--", "sh", "-c", setup, "sh", sys.executable,
                             *sys.argv], env=env)
    sys.exit(result.returncode)


class Copy:
    """One running copy: its process, its window, and who it runs as."""

    def __init__(self, s, name, launcher, uid=None, home=None):
        self.s, self.name = s, name
        command = [launcher]
        env = {}
        if uid is not None:
            command = ["setpriv", f"--reuid={uid}", f"--regid={uid}", f"--groups={SCORE_GROUP}",
                       "--inh-caps=-all", "--"] + command
        if home is not None:
            env = {"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config"),
                   "XDG_DATA_HOME": os.path.join(home, ".local/share")}
        s.run_count += 1
        self.number = s.run_count
        out = open(os.path.join(s.root, f"game-{self.number}.stdout"), "w")
        err = open(os.path.join(s.root, f"game-{self.number}.stderr"), "w")
        P.log(f"start copy {name}: {' '.join(command)}")
        self.proc = subprocess.Popen(command, cwd=s.elsewhere(), env=dict(s.env, **env),
                                     stdout=out, stderr=err)
        out.close()
        err.close()
        self.window = None
        s.wait_until(self._find_window, 30, f"the window of copy {name}")
        self.use()

    def _find_window(self):
        check(self.proc.poll() is None, f"copy {self.name} ended with {self.proc.returncode}")
        found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.proc.pid),
                                "--name", "BrikkaStravok"], env=self.s.env, capture_output=True,
                               text=True).stdout.split()
        if found:
            self.window = found[0]
        return bool(found)

    def use(self):
        """Makes this copy the one the session's keys, pictures and waits go to."""
        self.s.game, self.s.window = self.proc, self.window
        self.s.run_count = self.number
        self.s.xdo("windowactivate", "--sync", self.window)
        self.s.xdo("mousemove", "--window", self.window, "320", "636")
        time.sleep(0.3)

    def stderr(self):
        with open(os.path.join(self.s.root, f"game-{self.number}.stderr"), errors="replace") as f:
            return f.read()


def play_until_name_entry(s):
    """From the title: Start, a track, and pieces dropped at once until the well is full; the
    low tables place whatever the game scored."""
    s.press_until("Return", P.is_music_selection, "the music selection")
    s.press("z")
    s.wait_screen(P.is_playing, 15, "the playing screen")
    deadline = time.time() + 60
    while not P.is_name_entry(s.shot()):
        check(time.time() < deadline, "the game did not end with a full well")
        if P.is_playing(s.last_shot):
            s.press("Up", hold=0.1, after=0.25)
        else:
            time.sleep(0.3)
    P.log("on screen: the name entry")


def enter_name(s, name):
    before = s.shot()
    for letter in name:
        s.press(letter)
        before = s.wait_screen(lambda img: P.differing_pixels(img, before, P.NAME_BAND) > 0, 5,
                               f"the name after {letter}")
    s.press("Return")
    s.wait_screen(P.is_high_scores, 20, "the high-score tables")


def write_text(path, text, uid=None):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="latin-1") as f:
        f.write(text)
    if uid is not None:
        for folder in (path, os.path.dirname(path), os.path.dirname(os.path.dirname(path))):
            os.chown(folder, uid, uid)


def tables_text(tables):
    return "".join(f"{n}\n{lv}\n{ln}\n{sc}\n" for table in tables for n, lv, ln, sc in table)


def test():
    shared = sys.argv[2] == "shared"
    if shared:
        private_var_games()
    with P.Session("two_copies_" + sys.argv[2]) as s:
        _, launcher = s.install(sys.argv[1])
        tables = [list(DEFAULT_TABLE) for _ in range(s.counts["game_modes"])]
        tables[ORIGINAL] = list(LOW_TABLE)
        if shared:
            # Everything the two players need to reach: the installed game, their homes.
            os.chmod(s.root, 0o755)
            homes = {}
            for uid in (PLAYER_1, PLAYER_2):
                homes[uid] = os.path.join(s.root, f"home-{uid}")
                write_text(os.path.join(homes[uid], ".config/brikkastravok/BK100_01.cfg"), SETTINGS,
                           uid)
                os.chown(homes[uid], uid, uid)
            os.makedirs("/var/games/brikkastravok")
            os.chown("/var/games/brikkastravok", 0, SCORE_GROUP)
            os.chmod("/var/games/brikkastravok", 0o2775)
            write_text(SHARED_FILE, tables_text(tables))
            os.chown(SHARED_FILE, PLAYER_1, SCORE_GROUP)
            scores_path = SHARED_FILE
            settings_path = os.path.join(homes[PLAYER_1], ".config/brikkastravok/BK100_01.cfg")
            as_player = lambda uid: dict(uid=uid, home=homes[uid])
        else:
            s.write_scores(tables)
            write_text(s.settings_path, SETTINGS)
            scores_path, settings_path = s.scores_path, s.settings_path
            as_player = lambda uid: {}

        idle = Copy(s, "I", launcher, **as_player(PLAYER_1))
        s.skip_intro()

        a = Copy(s, "A", launcher, **as_player(PLAYER_1))
        s.skip_intro()
        play_until_name_entry(s)
        enter_name(s, "anna")
        s.press("Return")
        s.wait_screen(P.is_title, 20, "the title of copy A")
        s.open_options()
        s.options_change([(7, "Left", 1)])
        s.wait_screen(P.is_title, 15, "the title after Back")

        b = Copy(s, "B", launcher, **as_player(PLAYER_2))
        s.skip_intro()
        play_until_name_entry(s)
        enter_name(s, "bert")
        s.press("Return")
        s.wait_screen(P.is_title, 20, "the title of copy B")
        s.press_until("Return", P.is_music_selection, "the music selection")
        s.press("z")
        s.wait_screen(P.is_playing, 15, "copy B's second game")

        def end_a():
            a.use()
            s.press("Escape")
            return s.wait_exit()

        # The two orders: at home B ends before A, in the shared folder A before B.
        status_a = end_a() if shared else None
        b.use()
        time.sleep(1)
        b.proc.send_signal(signal.SIGHUP)
        status_b = s.wait_exit()
        P.log(f"copy B ended with {status_b} after SIGHUP")
        names = [e[0] for e in P.read_tables(scores_path, s.counts)[ORIGINAL]]
        P.log(f"table after B: {names}")
        # Every finding is gathered, so that one run tells all that went wrong.
        problems = []
        if status_b is None or "bert" not in names:
            problems.append(f"B's entry is not on disk after the hang-up: {names}")
        if shared and os.stat(scores_path).st_uid != PLAYER_2:
            problems.append("copy B did not save the shared table as its own player")

        if not shared:
            status_a = end_a()
        idle.use()
        s.press("Escape")
        status_idle = s.wait_exit()

        saved = P.read_tables(scores_path, s.counts)
        names = [e[0] for e in saved[ORIGINAL]]
        settings = [int(v) for v in open(settings_path).read().split()]
        P.log(f"statuses A {status_a}, B {status_b}, I {status_idle}; table {names}; "
              f"settings {settings}")
        for copy in (idle, a, b):
            if "Couldn't" in copy.stderr():
                problems.append(f"copy {copy.name} reported: {copy.stderr()}")
        if status_b != 0:
            problems.append(f"the hang-up ended copy B with status {status_b}")
        if status_a != 0 or status_idle != 0:
            problems.append(f"Escape ended A with {status_a}, I with {status_idle}")
        if "anna" not in names or "bert" not in names:
            problems.append(f"an entry was lost: {names}")
        if any(saved[m] != DEFAULT_TABLE for m in range(s.counts["game_modes"]) if m != ORIGINAL):
            problems.append("another mode's table changed")
        if settings[7] != MUSIC_LOW:
            problems.append(f"the idle copy undid the volume: {settings}")
        check(not problems, "; ".join(problems))


if __name__ == "__main__":
    sys.exit(P.main(test))
