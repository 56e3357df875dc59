#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
"""The Debian package as a distribution builds it and a player's machine gets it: the package
that tests/release/debian_package.sh built from the release tarball (its first build), with the
right control fields and every hardening feature, installed with apt-get, started from its menu
entry in another folder, its autopkgtest passed, and removed and purged again without a trace.
It changes the machine, so it runs only when asked for (BRIKKA_SYSTEM_TESTS=1, which
scripts/test sets), only as root, and never over a brikkastravok installed by someone else; a
watchdog outside the test's process group purges the package even if the test is killed.

    package_install.py PACKAGE_DIR BUILD_DIR    (the .deb, .dsc and .changes of scripts/package;
                                                 the build whose table sizes the scores have)
"""

import configparser
import filecmp
import glob
import os
import re
import shlex
import signal
import stat
import subprocess
import sys

import player as P
from player import check

PACKAGE = "brikkastravok"
ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SDL_RUNTIME = ("libsdl1.2debian", "libsdl-image1.2", "libsdl-mixer1.2", "libsdl-ttf2.0-0")
PROGRAM = "/usr/libexec/brikkastravok/brikkastravok"
LAUNCHER = "/usr/games/brikkastravok"
DATA = "/usr/share/games/brikkastravok/data"
DOC = "/usr/share/doc/brikkastravok"
DESKTOP = "/usr/share/applications/org.example.brikkastravok.desktop"
METAINFO = "/usr/share/metainfo/org.example.brikkastravok.metainfo.xml"
MAN_PAGE = "/usr/share/man/man6/brikkastravok.6.gz"
EXPECTED = [
    LAUNCHER,
    PROGRAM,
    f"{DATA}/visuals/icon.bmp",
    f"{DOC}/copyright",
    f"{DOC}/changelog.gz",
    DESKTOP,
    METAINFO,
    MAN_PAGE,
    "/usr/share/icons/hicolor/scalable/apps/brikkastravok.svg",
] + [f"/usr/share/icons/hicolor/{n}x{n}/apps/brikkastravok.png" for n in (32, 48, 64, 128, 256)]
# Each font link, and the package whose file it must reach.
FONTS = {"Game_Font.font": "fonts-liberation", "Rovire_Screen_Font.font": "fonts-roboto-unhinted"}
# What hardening-check must find in the program. Control-flow protection is not among
# Debian 12's default flags, so it is not asked for.
HARDENING = ("Position Independent Executable", "Stack protected", "Fortify Source functions",
             "Read-only relocations", "Immediate binding")


def run(*command, **kwargs):
    result = subprocess.run(command, capture_output=True, text=True, **kwargs)
    check(result.returncode == 0, f"{' '.join(command)} failed:\n{result.stdout}{result.stderr}")
    return result.stdout


def installed():
    status = subprocess.run(["dpkg-query", "-W", "-f=${db:Status-Abbrev}", PACKAGE],
                            capture_output=True, text=True).stdout
    return status.strip() or "not known"


def gone():
    return installed() in ("not known", "un")


APT = {"DEBIAN_FRONTEND": "noninteractive"}

WATCHDOG = """
while kill -0 {pid} 2>/dev/null; do sleep 1; done
if dpkg-query -W -f='${{db:Status-Abbrev}}' {package} 2>/dev/null | grep -q '^.[ic]'; then
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -q {package} >/dev/null 2>&1
fi
"""


def check_control(deb):
    fields = {}
    for line in run("dpkg-deb", "-f", deb).splitlines():
        if line[:1] not in (" ", "\t") and ":" in line:
            key, value = line.split(":", 1)
            fields[key] = value.strip()
    check(fields.get("Section") == "games", f"section {fields.get('Section')}")
    check(fields.get("Priority") == "optional", f"priority {fields.get('Priority')}")
    check("Homepage" not in fields, f"a Homepage that does not exist: {fields.get('Homepage')}")
    depends = [d.strip().split()[0] for d in fields["Depends"].replace("|", ",").split(",")]
    for runtime in SDL_RUNTIME + tuple(FONTS.values()):
        check(runtime in depends, f"the package does not depend on {runtime}: {depends}")
    for line in run("dpkg-deb", "-c", deb).splitlines():
        check("s" not in line.split()[0] and "S" not in line.split()[0],
              f"installed set-id: {line}")


def check_hardening(deb, where):
    """The program as the package has it, not as the build folder has it."""
    run("dpkg-deb", "-x", deb, where)
    program = where + PROGRAM
    result = subprocess.run(["hardening-check", "--nocfprotection", program],
                            capture_output=True, text=True)
    P.log("hardening-check:\n" + result.stdout.rstrip())
    for feature in HARDENING:
        check(re.search(rf"^ {re.escape(feature)}: yes", result.stdout, re.M),
              f"hardening-check: no {feature}")
    check(result.returncode == 0, f"hardening-check failed:\n{result.stdout}{result.stderr}")


def check_fonts():
    """Each font is a relative link into its font package's own file, the same bytes as the
    repository's copy, so the package shows what a checkout shows."""
    for font, package in FONTS.items():
        link = os.path.join(DATA, "fonts", font)
        check(os.path.islink(link), f"{link} is no link")
        target = os.readlink(link)
        check(not os.path.isabs(target), f"{link} points to the absolute {target}")
        real = os.path.realpath(link)
        check(os.path.isfile(real), f"{link} -> {target} does not resolve")
        owner = run("dpkg-query", "-S", real).split(":")[0]
        check(owner == package, f"{link} reaches {real}, which is {owner}'s, not {package}'s")
        check(filecmp.cmp(real, os.path.join(ROOT, "data", "fonts", font), shallow=False),
              f"{real} differs from the repository's {font}")
    check(not glob.glob(os.path.join(DATA, "fonts", "LICENSE*")), "font licences among the data")


def check_nothing_left(files, when):
    check(gone(), f"after {when} dpkg says {installed()}")
    left = []
    for path in files:
        if not os.path.lexists(path):
            continue
        # A folder stays only while another package has it too.
        if os.path.isdir(path) and not os.path.islink(path):
            owners = subprocess.run(["dpkg-query", "-S", path], capture_output=True, text=True)
            if owners.returncode == 0:
                continue
        left.append(path)
    check(not left, f"left behind after {when}: {left}")
    check(not glob.glob(f"/var/lib/dpkg/info/{PACKAGE}.*"), f"dpkg still keeps {PACKAGE}'s lists")


def run_autopkgtest(deb, dsc, where):
    """The package's own test (debian/tests/), as autopkgtest runs it on the machine itself."""
    result = subprocess.run(["autopkgtest", "--no-built-binaries", "--output-dir", where, deb, dsc,
                             "--", "null"], capture_output=True, text=True,
                            env={**os.environ, **APT})
    summary = os.path.join(where, "summary")
    text = open(summary).read() if os.path.exists(summary) else "(no summary)"
    P.log("autopkgtest:\n" + text.rstrip())
    check(result.returncode == 0 and re.search(r"^title-and-quit +PASS", text, re.M),
          f"autopkgtest failed (status {result.returncode}):\n{result.stdout[-3000:]}"
          f"{result.stderr[-3000:]}")


def test():
    if os.environ.get("BRIKKA_SYSTEM_TESTS") != "1":
        P.log("skipped: it installs the package on this machine; set BRIKKA_SYSTEM_TESTS=1 to "
              "run it (scripts/test does)")
        sys.exit(P.SKIP)
    if os.geteuid() != 0:
        P.log("not root: the package is not installed on this machine; skipped")
        sys.exit(P.SKIP)
    if not gone():
        P.log(f"{PACKAGE} is already on this machine ({installed()}); skipped")
        sys.exit(P.SKIP)
    built = glob.glob(os.path.join(os.path.abspath(sys.argv[1]), f"{PACKAGE}_*.deb"))
    dscs = glob.glob(os.path.join(os.path.abspath(sys.argv[1]), f"{PACKAGE}_*.dsc"))
    check(len(built) == 1 and len(dscs) == 1, f"no one package in {sys.argv[1]}: {built} {dscs}")

    with P.Session("package_install") as s:
        s.counts = P.table_counts(sys.argv[2])
        os.chmod(s.root, 0o755)  # apt's download user reads the package from here
        deb = os.path.join(s.root, os.path.basename(built[0]))
        run("cp", built[0], deb)
        os.chmod(deb, 0o644)

        check_control(deb)
        check_hardening(deb, os.path.join(s.root, "unpacked"))

        # The watchdog is no child of this process (the shell that starts it ends at once), so
        # whatever ends this process and its children leaves the watchdog to clean up.
        started = subprocess.run(
            ["sh", "-c", 'setsid sh -c "$0" </dev/null >/dev/null 2>&1 & echo $!',
             WATCHDOG.format(pid=os.getpid(), package=PACKAGE)],
            capture_output=True, text=True, check=True)
        watchdog = int(started.stdout)
        try:
            P.log(f"apt-get install {os.path.basename(deb)}")
            run("apt-get", "install", "-y", "-q", deb, env={**os.environ, **APT})
            check(installed() == "ii", f"after the install dpkg says {installed()}")
            # Less "/.", the root, which dpkg lists first.
            files = [f for f in run("dpkg", "-L", PACKAGE).splitlines() if f not in ("/", "/.")]
            for path in EXPECTED:
                check(path in files and os.path.isfile(path), f"{path} is not installed")
            for path in files:
                mode = os.lstat(path).st_mode
                check(not mode & (stat.S_ISUID | stat.S_ISGID), f"{path} is set-id")
            check_fonts()
            run("desktop-file-validate", DESKTOP)
            run("appstreamcli", "validate", "--pedantic", "--no-net", METAINFO)
            # `man brikkastravok` finds the page in section 6, and it renders without a warning.
            page = run("man", "-w", PACKAGE).strip()
            check(page == MAN_PAGE, f"man finds {page!r}, not {MAN_PAGE}")
            rendered = subprocess.run(["man", "--warnings", "-l", MAN_PAGE], capture_output=True,
                                      text=True, env={**os.environ, "LC_ALL": "C.UTF-8"})
            check(rendered.returncode == 0 and not rendered.stderr and "ENVIRONMENT" in rendered.stdout,
                  f"man --warnings -l {MAN_PAGE}:\n{rendered.stderr}")

            # Started as the menu starts it: the entry's command, from wherever the menu
            # happens to be.
            entry = configparser.ConfigParser(interpolation=None)
            entry.read(DESKTOP)
            command = shlex.split(entry["Desktop Entry"]["Exec"])
            check(command == [LAUNCHER], f"the menu entry runs {command}")
            s.start(command, cwd=s.elsewhere())
            title = s.skip_intro()
            s.keep(title, "package-title.png")
            s.press("Escape")
            status = s.wait_exit()
            check(status == 0, f"the installed game ended with status {status}")
            check(len(s.scores()) == s.counts["game_modes"], "the installed game saved no high scores")
            run_autopkgtest(deb, dscs[0], os.path.join(s.root, "autopkgtest"))

            P.log(f"apt-get remove {PACKAGE}")
            run("apt-get", "remove", "-y", "-q", PACKAGE, env={**os.environ, **APT})
            check_nothing_left(files, "the removal")
            # With no configuration files the removal leaves dpkg nothing to purge, and apt
            # knows a package from a file no more once it is removed: dpkg purges.
            P.log(f"dpkg --purge {PACKAGE}")
            run("dpkg", "--purge", PACKAGE)
            check_nothing_left(files, "the purge")
            for folder in (DATA, os.path.dirname(PROGRAM), DOC):
                check(not os.path.exists(folder), f"{folder} left behind")
            # The player's own files are theirs: the package never touches them.
            check(len(s.scores()) == s.counts["game_modes"], "the removal took the player's high scores")
        finally:
            if not gone():
                subprocess.run(["apt-get", "purge", "-y", "-q", PACKAGE], env={**os.environ, **APT},
                               capture_output=True)
            try:
                os.kill(watchdog, signal.SIGTERM)
            except ProcessLookupError:
                pass


if __name__ == "__main__":
    sys.exit(P.main(test))
