# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
# Shared by scripts/play and scripts/test: package installation and the build.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

GAME_PACKAGES="build-essential cmake pkg-config libsdl1.2-dev libsdl-image1.2-dev libsdl-mixer1.2-dev libsdl-ttf2.0-dev libx11-dev"
# What scripts/package needs beyond the game's (packaging/debian/control's Build-Depends and
# the checks of the result).
PACKAGE_PACKAGES="debhelper dpkg-dev fakeroot fonts-liberation fonts-roboto-unhinted libgtest-dev xauth xvfb lintian devscripts autopkgtest"
TEST_PACKAGES="googletest clang-format libgtest-dev libbenchmark-dev xvfb xauth xdotool imagemagick openmpt123 vorbis-tools sox python3-pil libsdl1.2-compat fonts-liberation fonts-roboto-unhinted clang valgrind desktop-file-utils appstream groff-base man-db openbox wmctrl x11-utils x11-xkb-utils reuse lintian devscripts librsvg2-bin fonts-dejavu-core fonts-dejavu-extra $PACKAGE_PACKAGES"

# Installs the Debian packages that are missing, through sudo only when not root.
install_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
}

# Configures and builds into build/ (or $BUILD_DIR), passing extra CMake options.
build_game() {
    local dir="${BUILD_DIR:-$ROOT/build}"
    cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$dir" -j "$(nproc)"
}
