#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
"""What the player tests share: a private X display with a small window manager, the real game
started as a player starts it, real key presses and mouse clicks through the X test extension,
and screenshots whose pixels say which screen is up.

Every wait polls what the window shows (or the process, or a file) and gives up after a bound;
a failing test saves its last screenshot among the kept ones ($BRIKKA_PLAYER_ARTIFACTS, the build
folder's player-screenshots/ under ctest) and prints the game's output.
"""

import io
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from PIL import Image

CAPTION = "BrikkaStravok 100% Version 5.9 Remix"
WINDOW_SIZE = (640, 640)

# The folder every machine-wide high-score file goes to when it exists; a run of these tests
# must not read or write the scores of the machine's players.
SHARED_SCORES = "/var/games/brikkastravok"

SKIP = 77  # ctest's SKIP_RETURN_CODE for these tests
# The installed game under its prefix (cmake/Install.cmake): the launcher, the data folder.
LAUNCHER = "games/brikkastravok"
GAME_DATA = "share/games/brikkastravok/data"


class Failure(Exception):
    pass


def log(text):
    print(f"[{time.strftime('%H:%M:%S')}] {text}", flush=True)


def check(condition, message):
    if not condition:
        raise Failure(message)


# ---------------------------------------------------------------------------------------------
# Pixels

def colour_near(a, b, tolerance=12):
    return all(abs(int(x) - int(y)) <= tolerance for x, y in zip(a[:3], b[:3]))


def count_colour(img, box, colour, tolerance=12):
    """How many pixels of box (x0, y0, x1, y1, exclusive ends) are near colour."""
    crop = img.crop(box).convert("RGB")
    return sum(1 for p in crop.getdata() if colour_near(p, colour, tolerance))


def fraction_colour(img, box, colour, tolerance=12):
    w, h = box[2] - box[0], box[3] - box[1]
    return count_colour(img, box, colour, tolerance) / float(w * h)


def mean_brightness(img, box):
    crop = img.crop(box).convert("L")
    data = list(crop.getdata())
    return sum(data) / float(len(data))


def differing_pixels(a, b, box, tolerance=24):
    pa = a.crop(box).convert("RGB").getdata()
    pb = b.crop(box).convert("RGB").getdata()
    return sum(1 for x, y in zip(pa, pb) if not colour_near(x, y, tolerance))


YELLOW = (255, 255, 0)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
RED = (255, 0, 0)


# What the screens show, as pixel tests on a 640x640 screenshot of the window.

def is_first_message(img):
    # Plain grey (60, 60, 60) on both edges of the text column.
    return (fraction_colour(img, (0, 250, 20, 290), (60, 60, 60), 3) > 0.95
            and fraction_colour(img, (620, 250, 640, 290), (60, 60, 60), 3) > 0.95)


def is_sdl_logo(img):
    return fraction_colour(img, (0, 0, 640, 150), (173, 214, 255), 3) > 0.95


def is_maker_logo(img):
    # Black above the logo, the logo picture itself below y 200.
    return (fraction_colour(img, (0, 0, 640, 190), BLACK, 3) > 0.98
            and mean_brightness(img, (0, 200, 640, 460)) > 8)


def cursor_marks(img, y, left_x, right_x):
    """Yellow "=>" at left_x and "<=" ending right_x pixels from the right edge, on the text
    line at y: both show a run of yellow pixels."""
    left = count_colour(img, (left_x, y + 4, left_x + 40, y + 36), YELLOW, 40)
    right = count_colour(img, (640 - right_x - 40, y + 4, 640 - right_x, y + 36), YELLOW, 40)
    return left > 20 and right > 20


def is_title(img, cursor=0):
    """The title hub with the marks beside button `cursor` and the yellow "5.9 Remix"."""
    return (cursor_marks(img, 230 + 50 * cursor, 150, 150)
            and count_colour(img, (470, 186, 636, 220), YELLOW, 40) > 60)


def backdrop_is_black(img):
    """Nothing but black along the right edge, where the backdrop picture shows its night sky
    and towers otherwise (on the title, and on the options screen with the cursor on Back, no
    text reaches there)."""
    return fraction_colour(img, (600, 240, 640, 500), BLACK, 2) > 0.99


def is_music_selection(img):
    """"SELECT IN GAME MUSIC:" in yellow over the darkened title."""
    return count_colour(img, (150, 272, 490, 300), YELLOW, 40) > 300


def is_name_entry(img):
    """"HIGH SCORES" at the top and "Congratulations..." below it."""
    return (count_colour(img, (220, 6, 420, 36), YELLOW, 40) > 200
            and count_colour(img, (200, 100, 440, 124), YELLOW, 40) > 300)


NAME_BAND = (0, 332, 640, 372)  # where the name being typed shows


def is_high_scores(img):
    """"HIGH SCORES" at the top and the column heads "Name" and "Score"."""
    return (count_colour(img, (220, 6, 420, 36), YELLOW, 40) > 200
            and count_colour(img, (40, 126, 115, 156), YELLOW, 40) > 150
            and count_colour(img, (470, 126, 548, 156), YELLOW, 40) > 150)


def table_row_box(place):
    y = 170 + 80 * place
    return (40, y + 4, 600, y + 36)


def red_row(img):
    """The place whose row is drawn red (the last game's, in its lit phase), or None."""
    for place in range(5):
        if count_colour(img, table_row_box(place), RED, 40) > 150:
            return place
    return None


def table_counts(build_dir):
    """The sizes of the game's tables as the build has them (tests/table_counts): game_modes,
    high_score_places, settings_lines, score_entry_lines and score_lines."""
    out = subprocess.run([os.path.join(build_dir, "tests", "brikka_table_counts")], capture_output=True,
                         text=True, check=True).stdout
    return {name: int(value) for name, value in (line.split("=") for line in out.split())}


def read_tables(path, counts):
    """A high-score file as a table of (name, level, lines, score) entries per mode."""
    with open(path, encoding="latin-1") as f:
        lines = f.read().split("\n")
    check(len(lines) == counts["score_lines"] + 1 and lines[-1] == "", f"{path} has {len(lines)} parts")
    entries = [(lines[i], int(lines[i + 1]), int(lines[i + 2]), int(lines[i + 3]))
               for i in range(0, counts["score_lines"], counts["score_entry_lines"])]
    places = counts["high_score_places"]
    return [entries[m * places:(m + 1) * places] for m in range(counts["game_modes"])]


def is_options(img, row):
    ys = (53, 157, 211, 265, 319, 373, 427, 500, 545)
    if row == 9:
        return cursor_marks(img, 596, 150, 150)
    return cursor_marks(img, ys[row], 1, 1)


# ---------------------------------------------------------------------------------------------
# The session: display, window manager, the game

# What a session runs besides the game: the X server (unless it is given one), the window
# manager, the X input and window tools, ImageMagick's screenshot. Without any of them the
# tests cannot see or drive the game, and skip.
TOOLS = {"Xvfb": "xvfb", "openbox": "openbox", "xdotool": "xdotool", "xprop": "x11-utils",
         "import": "imagemagick"}


def missing_tools(own_display=True):
    """The tools of TOOLS not on PATH, as "tool (package)"."""
    return [f"{tool} ({package})" for tool, package in TOOLS.items()
            if (own_display or tool != "Xvfb") and shutil.which(tool) is None]


class Session:
    def __init__(self, name, artifacts=None, screen=(1024, 768), display=None):
        """display: an X display to use (as under xvfb-run) instead of a private Xvfb."""
        self.name = name
        self.screen = screen
        self.display = display
        # Turns a screenshot of the window into the 640x640 picture the screen tests read; None
        # while the window is the picture.
        self.view = None
        self.root = tempfile.mkdtemp(prefix=f"brikka-{name}-")
        self.home = os.path.join(self.root, "home")
        os.makedirs(self.home)
        self.artifacts = artifacts or os.environ.get("BRIKKA_PLAYER_ARTIFACTS") or os.path.join(
            self.root, "artifacts")
        os.makedirs(self.artifacts, exist_ok=True)
        self.xvfb = None
        self.wm = None
        self.game = None
        self.window = None
        self.run_count = 0
        self.last_shot = None
        self.env = None
        self.counts = None  # the game's table sizes, once installed

    # -- set-up and tear-down ----------------------------------------------------------------

    def __enter__(self):
        missing = missing_tools(own_display=self.display is None)
        if missing:
            log(f"skipped: not installed: {', '.join(missing)}; the player tests drive the real "
                "game on an X display with a window manager")
            self.cleanup()
            sys.exit(SKIP)
        if os.path.isdir(SHARED_SCORES):
            log(f"{SHARED_SCORES} exists on this machine: the game would share its scores with "
                "this run; skipped")
            self.cleanup()
            sys.exit(SKIP)
        self._start_display()
        return self

    def __exit__(self, kind, value, tb):
        if kind is not None:
            self.save_failure_shot()
            for out in ("stdout", "stderr"):
                path = os.path.join(self.root, f"game-{self.run_count}.{out}")
                if os.path.exists(path):
                    with open(path, errors="replace") as f:
                        sys.stdout.write(f"--- game {out} ---\n{f.read()}")
        self.cleanup()
        return False

    def cleanup(self):
        for proc in (self.game, self.wm, self.xvfb):
            if proc and proc.poll() is None:
                proc.terminate()
                try:
                    proc.wait(5)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    proc.wait()
        shutil.rmtree(self.root, ignore_errors=True)

    def _start_display(self):
        self.env = dict(os.environ)
        self.env.update({
            "HOME": self.home,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_DATA_HOME": os.path.join(self.home, ".local/share"),
            "SDL_AUDIODRIVER": "dummy",
        })
        if self.display is None:
            self.env["DISPLAY"] = self._start_xvfb()
            self.env.pop("XAUTHORITY", None)
        else:
            self.env["DISPLAY"] = self.display
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.wait_until(lambda: self._wm_ready(), 20, "the window manager to take the screen")

    def _start_xvfb(self):
        """A private X server; returns its display name."""
        # -displayfd lets the server pick a free display itself, so that parallel runs never
        # race for the same number.
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
             f"{self.screen[0]}x{self.screen[1]}x24", "-nolisten",
             "tcp"], pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        deadline = time.time() + 20
        while not number.endswith(b"\n"):
            check(time.time() < deadline, "Xvfb did not start")
            chunk = os.read(read_end, 16)
            check(chunk, "Xvfb ended before it gave its display number")
            number += chunk
        os.close(read_end)
        return ":" + number.decode().strip()

    def _wm_ready(self):
        out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                             capture_output=True, text=True).stdout
        return "window id" in out

    # -- the files the game keeps ------------------------------------------------------------

    @property
    def settings_path(self):
        return os.path.join(self.home, ".config/brikkastravok/BK100_01.cfg")

    @property
    def scores_path(self):
        return os.path.join(self.home, ".local/share/brikkastravok/BK100_02.cfg")

    def settings(self):
        with open(self.settings_path) as f:
            return [int(line) for line in f.read().splitlines()]

    def scores(self):
        """The high-score file as a table of (name, level, lines, score) entries per mode."""
        return read_tables(self.scores_path, self.counts)

    def write_scores(self, tables):
        os.makedirs(os.path.dirname(self.scores_path), exist_ok=True)
        with open(self.scores_path, "w", encoding="latin-1") as f:
            for table in tables:
                for name, level, lines, score in table:
                    f.write(f"{name}\n{level}\n{lines}\n{score}\n")

    # -- the game ----------------------------------------------------------------------------

    def install(self, build_dir, where="installed game"):
        """Installs the built game as a package would, into a folder of this session whose
        path has spaces; returns the launcher."""
        prefix = os.path.join(self.root, where, "usr")
        result = subprocess.run(["cmake", "--install", build_dir, "--prefix", prefix],
                                capture_output=True, text=True)
        check(result.returncode == 0, f"cmake --install failed:\n{result.stdout}{result.stderr}")
        self.counts = table_counts(build_dir)
        return prefix, os.path.join(prefix, LAUNCHER)

    def elsewhere(self):
        """A working folder away from the game (with a space in its name, as players have)."""
        path = os.path.join(self.root, "My Documents")
        os.makedirs(path, exist_ok=True)
        return path

    def start(self, command, cwd, extra_env=None):
        self.run_count += 1
        env = dict(self.env)
        env.update(extra_env or {})
        out = open(os.path.join(self.root, f"game-{self.run_count}.stdout"), "w")
        err = open(os.path.join(self.root, f"game-{self.run_count}.stderr"), "w")
        log(f"start {' '.join(command)} in {cwd}")
        self.game = subprocess.Popen(command, cwd=cwd, env=env, stdout=out, stderr=err)
        out.close()
        err.close()
        self.window = None
        self.wait_until(self._find_window, 30, "the game window")
        # Keys go to the focused window, as on a desktop where the player clicked into it.
        self.xdo("windowactivate", "--sync", self.window)
        self.xdo("mousemove", "--window", self.window, "320", "636")
        return self.game

    def _find_window(self):
        if self.game.poll() is not None:
            raise Failure(f"the game ended with status {self.game.returncode} before its window "
                          "showed")
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + CAPTION
                              .replace("%", ".") + "$"], env=self.env, capture_output=True,
                             text=True).stdout.split()
        if out:
            self.window = out[0]
        return bool(out)

    def stdout(self):
        with open(os.path.join(self.root, f"game-{self.run_count}.stdout"), errors="replace") as f:
            return f.read()

    def stderr(self):
        with open(os.path.join(self.root, f"game-{self.run_count}.stderr"), errors="replace") as f:
            return f.read()

    def wait_exit(self, timeout=20):
        try:
            return self.game.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"the game did not end within {timeout} s")

    # -- input -------------------------------------------------------------------------------

    def xdo(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True, capture_output=True)

    def press(self, key, hold=0.12, after=0.15):
        """A key pressed and held for a little longer than a frame, as an unhurried finger does
        (a shorter tap counts as well: see presses.py)."""
        self.xdo("keydown", key)
        time.sleep(hold)
        self.xdo("keyup", key)
        time.sleep(after)

    def press_shifted(self, key):
        """Shift held well before and after the letter, as a careful typist does (the letter's
        own event says whether Shift was down: see name_capitals.py for quick typing)."""
        self.xdo("keydown", "Shift_L")
        time.sleep(0.15)
        self.press(key)
        time.sleep(0.4)
        self.xdo("keyup", "Shift_L")
        time.sleep(0.15)

    def press_until(self, key, condition, what, tries=3, wait=2.5):
        """Presses key until the screen shows condition. A held key is seen only by a frame
        that polls while it is down, and a busy machine can stretch a frame past a press; the
        next press is made only once the screen has had time to show the last one."""
        for attempt in range(tries):
            self.press(key)
            try:
                return self.wait_screen(condition, wait, what)
            except Failure:
                if attempt == tries - 1:
                    raise
                log(f"{key} not seen yet; pressed again")

    def click(self, x, y):
        self.xdo("mousemove", "--window", self.window, str(x), str(y))
        time.sleep(0.1)
        self.xdo("mousedown", "1")
        time.sleep(0.12)
        self.xdo("mouseup", "1")
        time.sleep(0.1)

    # -- the screen --------------------------------------------------------------------------

    def raw_shot(self, window=None):
        """What the window (or "root": the whole screen) shows, at its own size."""
        # A window being mapped again (after a minimise) gives no picture for a moment.
        for attempt in range(20):
            png = subprocess.run(["import", "-window", window or self.window, "png:-"],
                                 env=self.env, capture_output=True).stdout
            try:
                img = Image.open(io.BytesIO(png)).convert("RGB")
                break
            except OSError:
                check(attempt < 19, "no screenshot of the window can be had")
                time.sleep(0.1)
        self.last_shot = img
        return img

    def shot(self):
        img = self.raw_shot()
        if self.view is not None:
            img = self.view(img)
        check(img.size == WINDOW_SIZE, f"the window is {img.size}, not 640x640")
        self.last_shot = img
        return img

    def save_failure_shot(self):
        if self.last_shot is not None:
            path = os.path.join(self.artifacts, f"{self.name}-failure.png")
            self.last_shot.save(path)
            log(f"last screenshot: {path}")

    def wait_until(self, condition, timeout, what, interval=0.1):
        deadline = time.time() + timeout
        while True:
            if condition():
                return
            if time.time() > deadline:
                raise Failure(f"timed out after {timeout} s waiting for {what}")
            time.sleep(interval)

    def wait_screen(self, condition, timeout, what):
        """Polls screenshots until condition(picture) holds; returns that picture."""
        found = []

        def test():
            if self.game is not None and self.game.poll() is not None:
                raise Failure(f"the game ended with status {self.game.returncode} while waiting "
                              f"for {what}")
            img = self.shot()
            if condition(img):
                found.append(img)
                return True
            return False

        self.wait_until(test, timeout, what, interval=0.05)
        log(f"on screen: {what}")
        return found[0]

    def keep(self, img, name):
        """A screenshot for the README gallery, written to the artifacts folder."""
        path = os.path.join(self.artifacts, name)
        img.save(path, optimize=True)
        log(f"kept {path}")

    # -- common journeys ---------------------------------------------------------------------

    def open_options(self):
        """From the title with Start highlighted: Down to Options, Enter."""
        self.press_until("Down", lambda img: is_title(img, 1), "Options highlighted")
        self.press("Return")
        return self.wait_screen(lambda img: is_options(img, 0), 15, "the options screen")

    def options_change(self, changes):
        """On the options screen from its first row: for each (row, key, times) in row order,
        Down to the row and press key that many times; then Down to Back and Enter. Returns the
        last picture of the options screen before leaving."""
        row = 0
        ys = (53, 157, 211, 265, 319, 373, 427, 500, 545)
        for target, key, times in changes:
            while row < target:
                row += 1
                self.press_until("Down", lambda img: is_options(img, row), f"options row {row}")
            for n in range(times):
                # The value at the right of the row (or below it, for the game mode) changes.
                band = (320, ys[row], 600, ys[row] + 75 if row == 0 else ys[row] + 38)
                before = self.shot()
                self.press_until(key, lambda img: differing_pixels(img, before, band) > 0,
                                 f"row {row} changed {n + 1} time(s)")
        while row < 9:
            row += 1
            self.press_until("Down", lambda img: is_options(img, row), f"options row {row}")
        time.sleep(0.3)
        last = self.shot()
        self.press("Return")
        return last

    def skip_intro(self):
        """From start-up to the title: Space on the first message, Z on the SDL logo, X on the
        maker's logo, each once its screen has faded in."""
        self.wait_screen(is_first_message, 30, "the first message")
        self.press("space")
        self.wait_screen(is_sdl_logo, 20, "the SDL logo")
        self.press("z")
        self.wait_screen(is_maker_logo, 20, "the maker's logo")
        self.press("x")
        return self.wait_screen(is_title, 20, "the title")


def main(test):
    """Runs test(), printing how long it took; the exit status is ctest's verdict. A test
    stopped from outside (ctest's time limit) still tears its session down."""
    def stopped(number, frame):
        raise Failure(f"stopped by signal {number}")

    signal.signal(signal.SIGTERM, stopped)
    signal.signal(signal.SIGINT, stopped)
    began = time.time()
    try:
        test()
    except Failure as failure:
        log(f"FAILED: {failure}")
        return 1
    log(f"passed in {time.time() - began:.1f} s")
    return 0


# ---------------------------------------------------------------------------------------------
# Playing: reading the well from the screen and placing pieces with real key presses

WELL_COLUMNS = range(2, 12)   # playfield columns inside the walls
WELL_ROWS = range(0, 19)
SPAWN_ROWS = 5                # rows 0..4: where a new piece shows; the stack is kept below them


def cell_box(column, row):
    x, y = 32 * column - 17, 32 * row - 15
    return (x + 3, max(0, y + 3), x + 10, y + 29)


def read_well(img):
    """The set of (column, row) cells that show a block: a lit strip on the cell's left side
    (an empty cell shows the dimmed backdrop through its dark box)."""
    cells = set()
    for row in WELL_ROWS:
        for column in WELL_COLUMNS:
            if mean_brightness(img, cell_box(column, row)) > 60:
                cells.add((column, row))
    return cells


def is_playing(img):
    """The playing screen: the stone walls either side of the well and the white "NEXT"."""
    left_wall = mean_brightness(img, (18, 100, 44, 500))
    right_wall = mean_brightness(img, (370, 100, 396, 500))
    return left_wall > 60 and right_wall > 60 and count_colour(img, (460, 484, 545, 516), WHITE,
                                                               30) > 80


def shows_game_over(img):
    """"GAME OVER" in white over the well, at (105, 300); not a flashing full row, which would
    be white left of the words too."""
    return (is_playing(img) and count_colour(img, (105, 300, 345, 340), WHITE, 30) > 400
            and count_colour(img, (50, 300, 100, 340), WHITE, 30) < 100)


class Bot:
    """Plays one piece after another the way a careful beginner does: looks at the piece at the
    top, tries its turns with X, turns back with Z to the best, walks it with Left and Right,
    soft-drops with Down and drops it with Up (set to "Instant Piece Drop")."""

    def __init__(self, session, seconds_per_piece=5.5):
        self.s = session
        self.seconds_per_piece = seconds_per_piece
        self.pieces = 0
        self.picture_at = 12   # a picture of the game in play, taken before this piece drops
        self.picture = None
        self.keys = {"Left": 0, "Right": 0, "Up": 0, "Down": 0, "z": 0, "x": 0}

    def key(self, name, hold=0.09, after=0.12):
        self.keys[name] += 1
        self.s.press(name, hold, after)

    def next_piece_up(self, timeout=15):
        """The well once a new piece shows at the top and two looks in a row agree (never in
        the middle of a line flash or a level-up, which draw the well without the piece)."""
        seen = []

        def settled():
            img = self.s.shot()
            if not is_playing(img):
                raise Failure("the playing screen went away")
            well = read_well(img)
            seen.append(well)
            top = [cell for cell in well if cell[1] < SPAWN_ROWS]
            return len(seen) > 1 and seen[-1] == seen[-2] and len(top) == 4

        self.s.wait_until(settled, timeout, "a new piece at the top of the well", interval=0.05)
        return seen[-1]

    def piece(self, stack, timeout=3):
        """The falling piece: what the well shows beyond the stack."""
        found = []

        def look():
            cells = read_well(self.s.shot()) - stack
            if 1 <= len(cells) <= 4:
                found.append(cells)
                return len(cells) == 4
            return False

        try:
            self.s.wait_until(look, timeout, "the falling piece", interval=0.05)
        except Failure:
            if not found:
                raise
        return found[-1]

    @staticmethod
    def landing(stack, piece, dx):
        """Where piece, moved dx columns, comes to rest; None when it does not fit there."""
        cells = {(c + dx, r) for c, r in piece}
        if any(c not in WELL_COLUMNS for c, _ in cells) or cells & stack:
            return None
        while True:
            lower = {(c, r + 1) for c, r in cells}
            if any(r > 18 for _, r in lower) or lower & stack:
                return cells
            cells = lower

    @staticmethod
    def rating(stack, landed):
        grid = stack | landed
        full = [r for r in WELL_ROWS if all((c, r) in grid for c in WELL_COLUMNS)]
        for r in full:
            grid = {(c, rr + (1 if rr < r else 0)) for c, rr in grid if rr != r}
        heights, holes = [], 0
        for c in WELL_COLUMNS:
            rows = [r for cc, r in grid if cc == c]
            top = min(rows) if rows else 19
            heights.append(19 - top)
            holes += sum(1 for r in range(top, 19) if (c, r) not in grid)
        bumps = sum(abs(a - b) for a, b in zip(heights, heights[1:]))
        return 8 * len(full) - 5 * holes - 1.5 * max(heights) - 0.5 * bumps - 0.2 * sum(heights)

    def best_move(self, stack, piece):
        best = None
        for dx in range(-10, 11):
            landed = self.landing(stack, piece, dx)
            if landed is not None:
                score = self.rating(stack, landed)
                if best is None or score > best[0]:
                    best = (score, dx, landed)
        return best

    def play_piece(self, stack, first_piece):
        began = time.time()
        shapes = [first_piece]
        # Look at each turn of the piece: X turns it clockwise.
        for _ in range(3):
            self.key("x")
            shapes.append(self.piece(stack))
        plans = [(self.best_move(stack, shape), turn) for turn, shape in enumerate(shapes)]
        plans = [(plan, turn) for plan, turn in plans if plan is not None]
        check(plans, "the piece fits nowhere")
        turn = max(plans, key=lambda p: p[0][0])[1]
        # Three turns made; Z turns back to the best one.
        for _ in range((3 - turn) % 4):
            self.key("z")
        # Planned again from what the well shows, in case a press went astray.
        current = self.piece(stack)
        plan = self.best_move(stack, current)
        check(plan is not None, "the piece fits nowhere")
        target_left = min(c for c, _ in current) + plan[1]
        # One column per press; look after each and make up for a press that moved two.
        for _ in range(16):
            left = min(c for c, _ in current)
            if left == target_left:
                break
            self.key("Left" if left > target_left else "Right")
            current = self.piece(stack)
        # Unhurried: the pieces fall by themselves meanwhile, and the well must last the game.
        rest = self.seconds_per_piece - (time.time() - began)
        if rest > 0:
            time.sleep(rest)
        # A short soft drop while there is room, then the instant drop.
        current = self.piece(stack)
        if self.pieces == self.picture_at:
            self.picture = self.s.last_shot
        landed = self.landing(stack, current, 0)
        if landed and max(r for _, r in landed) - max(r for _, r in current) > 5:
            self.key("Down", hold=0.15)
        # The drop shows at once: the piece lies where it lands, or (when it completed lines)
        # is gone from where it hung and from the row below, where gravity would have put it.
        for attempt in range(3):
            hanging = self.piece(stack)
            landed = self.landing(stack, hanging, 0) or set()
            lower = {(c, r + 1) for c, r in hanging}

            def dropped():
                well = read_well(self.s.shot())
                return landed <= well or not (hanging <= well or lower <= well)

            self.key("Up")
            try:
                self.s.wait_until(dropped, 2.5, "the piece to drop", interval=0.05)
                break
            except Failure:
                check(attempt < 2, "Up never dropped the piece")
                log("Up not seen yet; pressed again")
        self.pieces += 1

    def play(self, seconds):
        """Plays until seconds have passed since the call; returns the number of pieces."""
        began = time.time()
        while time.time() - began < seconds - self.seconds_per_piece:
            well = self.next_piece_up()
            stack = {(c, r) for c, r in well if r >= SPAWN_ROWS}
            piece = {(c, r) for c, r in well if r < SPAWN_ROWS}
            self.play_piece(stack, piece)
        return self.pieces
