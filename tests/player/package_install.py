#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
"""The Debian package as a player's machine gets it: built by CPack, installed with apt-get,
started from its menu entry in another folder, and removed again without a trace. It changes the
machine, so it runs only as root, and never over a brikkastravok installed by someone else; a
watchdog outside the test's process group removes the package even if the test is killed.

    package_install.py BUILD_DIR
"""

import configparser
import glob
import os
import shlex
import signal
import stat
import subprocess
import sys

import player as P
from player import check

PACKAGE = "brikkastravok"
SDL_RUNTIME = ("libsdl1.2debian", "libsdl-image1.2", "libsdl-mixer1.2", "libsdl-ttf2.0-0")
DESKTOP = "/usr/share/applications/org.example.brikkastravok.desktop"
METAINFO = "/usr/share/metainfo/org.example.brikkastravok.metainfo.xml"
EXPECTED = [
    "/usr/bin/brikkastravok",
    "/usr/libexec/brikkastravok/brikkastravok",
    "/usr/share/brikkastravok/data/visuals/icon.bmp",
    "/usr/share/brikkastravok/data/fonts/Game_Font.font",
    DESKTOP,
    METAINFO,
    "/usr/share/man/man6/brikkastravok.6.gz",
] + [f"/usr/share/icons/hicolor/{n}x{n}/apps/brikkastravok.png" for n in (32, 48, 64, 128, 256)]


def run(*command, **kwargs):
    result = subprocess.run(command, capture_output=True, text=True, **kwargs)
    check(result.returncode == 0, f"{' '.join(command)} failed:\n{result.stdout}{result.stderr}")
    return result.stdout


def installed():
    status = subprocess.run(["dpkg-query", "-W", "-f=${db:Status-Abbrev}", PACKAGE],
                            capture_output=True, text=True).stdout
    return status.strip() or "not known"


APT = {"DEBIAN_FRONTEND": "noninteractive"}

WATCHDOG = """
while kill -0 {pid} 2>/dev/null; do sleep 1; done
if dpkg-query -W -f='${{db:Status-Abbrev}}' {package} 2>/dev/null | grep -q '^.[ic]'; then
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -q {package} >/dev/null 2>&1
fi
"""


def test():
    if os.geteuid() != 0:
        P.log("not root: the package is not installed on this machine; skipped")
        sys.exit(P.SKIP)
    if installed() not in ("not known", "un"):
        P.log(f"{PACKAGE} is already on this machine ({installed()}); skipped")
        sys.exit(P.SKIP)
    build = os.path.abspath(sys.argv[1])

    with P.Session("package_install") as s:
        packages = os.path.join(s.root, "packages")
        os.makedirs(packages)
        os.chmod(s.root, 0o755)  # apt's download user reads the package from here
        run("cpack", "-G", "DEB", "-B", packages, "--config",
            os.path.join(build, "CPackConfig.cmake"), cwd=build)
        debs = glob.glob(os.path.join(packages, "*.deb"))
        check(len(debs) == 1, f"CPack made {debs}")
        deb = debs[0]

        depends = [d.strip().split()[0] for d in
                   run("dpkg-deb", "-f", deb, "Depends").replace("|", ",").split(",")]
        for runtime in SDL_RUNTIME:
            check(runtime in depends, f"the package does not depend on {runtime}: {depends}")
        for line in run("dpkg-deb", "-c", deb).splitlines():
            check("s" not in line.split()[0] and "S" not in line.split()[0],
                  f"installed set-id: {line}")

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
            files = run("dpkg", "-L", PACKAGE).splitlines()
            for path in EXPECTED:
                check(path in files and os.path.isfile(path), f"{path} is not installed")
            for path in files:
                mode = os.lstat(path).st_mode
                check(not mode & (stat.S_ISUID | stat.S_ISGID), f"{path} is set-id")
            run("desktop-file-validate", DESKTOP)
            run("appstreamcli", "validate", "--no-net", METAINFO)

            # Started as the menu starts it: the entry's command, found on the PATH, from
            # wherever the menu happens to be.
            entry = configparser.ConfigParser(interpolation=None)
            entry.read(DESKTOP)
            command = shlex.split(entry["Desktop Entry"]["Exec"])
            s.start(command, cwd=s.elsewhere())
            s.skip_intro()
            s.press("Escape")
            status = s.wait_exit()
            check(status == 0, f"the installed game ended with status {status}")
            check(len(s.scores()) == 7, "the installed game saved no high scores")

            P.log(f"apt-get remove {PACKAGE}")
            run("apt-get", "remove", "-y", "-q", PACKAGE, env={**os.environ, **APT})
            check(installed() in ("not known", "un"), f"after the removal dpkg says {installed()}")
            left = [p for p in files if os.path.lexists(p) and not os.path.isdir(p)]
            check(not left, f"files left behind: {left}")
            for folder in ("/usr/share/brikkastravok", "/usr/libexec/brikkastravok"):
                check(not os.path.exists(folder), f"{folder} left behind")
        finally:
            if installed() not in ("not known", "un"):
                subprocess.run(["apt-get", "purge", "-y", "-q", PACKAGE], env={**os.environ, **APT},
                               capture_output=True)
            try:
                os.kill(watchdog, signal.SIGTERM)
            except ProcessLookupError:
                pass


if __name__ == "__main__":
    sys.exit(P.main(test))
