#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
# The Debian packages as a distribution builds them: scripts/package twice, each time from the
# release tarball in a new folder of its own (so at another path), with the unit tests run as
# an unprivileged user without the caller's display. Both builds give the same .deb, byte for
# byte (and the same debug symbols and source package). lintian, at every level, finds no error and no warning in the .dsc, the .changes and the
# .deb; the only overrides are the package's own (packaging/debian/), and the few lesser tags
# that remain are listed below with their reason. The first build stays in OUTDIR/a for the
# install test.
#   debian_package.sh SOURCE_DIR OUTDIR
set -uo pipefail
src="$1" out="$2"
git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
    { echo "skipped: $src is no git checkout, so there is no release tarball to build from"; exit 77; }
if ! missing=$(cd "$src" && dpkg-checkbuilddeps packaging/debian/control 2>&1); then
    echo "skipped: the build packages are not installed: $missing"
    exit 77
fi

# The tags below error and warning that stay, each for its reason; any other tag, at any level,
# fails. Because the game has no public home yet, there is no address to watch for new releases,
# to name as the upstream's metadata or as the Homepage.
NO_HOME_TAGS="debian-watch-file-is-missing upstream-metadata-file-is-missing no-homepage-field"
# The music modules and the fonts are binary files that lintian reads as text with long lines.
BINARY_DATA='^very-long-line-length-in-source-file .* \[data/(music/[^ ]*\.mod|fonts/[^ ]*\.font):[0-9]+\]$'
failed=0
fail() { echo "FAILED: $*"; failed=1; }

rm -rf "$out" && mkdir -p "$out"
for build in a b; do
    echo "== package build $build"
    BRIKKA_NO_INSTALL=1 "$src/scripts/package" "$out/$build" >"$out/$build.out" 2>&1 ||
        { cat "$out/$build.out"; echo "FAILED: package build $build"; exit 1; }
    log="$out/$build/build.log"
    grep -E "^unit tests as user|tests passed|dpkg-source: info: (using|building)" "$log"
    if [ "$(id -u)" -eq 0 ]; then
        grep -q "^unit tests as user nobody " "$log" || fail "build $build ran its tests as root"
    fi
    grep -q "^unit tests as user .*, DISPLAY not set$" "$log" || fail "build $build kept a display"
    grep -q "^100% tests passed, 0 tests failed out of [1-9]" "$log" || fail "build $build: its tests did not all pass"
done

# The .deb, and with it the debug symbols and the source package.
debs=("$out"/a/brikkastravok_*.deb "$out"/b/brikkastravok_*.deb)
for file in "${debs[0]}" "$out"/a/brikkastravok-dbgsym_*.deb "$out"/a/*.dsc "$out"/a/*.orig.tar.xz \
    "$out"/a/*.debian.tar.xz; do
    sha256sum "$file" "$out/b/$(basename "$file")"
    cmp "$file" "$out/b/$(basename "$file")" || fail "the two builds gave different $(basename "$file")"
done
cmp -s "${debs[@]}" || diff <(dpkg-deb -c "${debs[0]}") <(dpkg-deb -c "${debs[1]}")

for file in "$out"/a/*.dsc "$out"/a/*.changes "${debs[0]}"; do
    echo "== lintian $(basename "$file")"
    lintian -I -E --pedantic --show-overrides "$file" >"$out/lintian" 2>&1
    status=$?
    cat "$out/lintian"
    [ "$status" -eq 0 ] || fail "lintian ended with status $status on $file"
    # "L: PACKAGE[ TYPE]: TAG [DETAILS]"; overrides (O:) and their comments (N:) are the
    # package's own.
    while read -r level hint; do
        tag=${hint#*: }
        case "$level" in
        O: | N:) ;;
        E: | W:) fail "lintian $level $tag" ;;
        [IPX]:)
            [[ " $NO_HOME_TAGS " == *" ${tag%% *} "* ]] || [[ "$tag" =~ $BINARY_DATA ]] ||
                fail "lintian $level $tag, not among the expected" ;;
        esac
    done < <(grep -E '^[A-Z]: ' "$out/lintian")
done
[ "$failed" -eq 0 ] && echo "two builds, the same bytes; lintian: no error, no warning"
exit "$failed"
