#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
# Every place that names the version names the project's: what the build made from it (the
# program's --version, the launcher, the manual page and its footer, the AppStream data) and the
# copies that have to spell it out (NEWS.md, the Debian change log, the game's own texts, which
# show "VERSION Remix"). Lists every copy that differs.
#   version_copies.sh SOURCE_DIR BUILD_DIR VERSION
set -uo pipefail
src="$1" build="$2" version="$3"
failed=0
# same WHAT FOUND: FOUND must be the version.
same() {
    if [ "$2" != "$version" ]; then
        echo "FAILED: $1 names '$2', the project $version"
        failed=1
    fi
}

same "--version" "$("$build/brikkastravok" --version | head -1 | sed 's/.* //')"
same "the launcher" "$(sed -n 's/^# Starts BrikkaStravok 100% \([^ ]*\)\. .*/\1/p' "$build/packaging/brikkastravok")"
same "the manual page's .TH" "$(sed -n 's/^\.TH .* "BrikkaStravok 100\\N.37. \([^"]*\)" .*/\1/p' "$build/packaging/brikkastravok.6")"
footer=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$build/packaging/brikkastravok.6" 2>/dev/null | tail -1)
same "the manual page's footer ($footer)" "$(echo "$footer" | sed -n 's/^BrikkaStravok 100% \([^ ]*\) .*/\1/p')"
same "the AppStream data" "$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$build/packaging/org.example.brikkastravok.metainfo.xml" | head -1)"
same "NEWS.md" "$(sed -n 's/^## \([^ ]*\) .*/\1/p' "$src/NEWS.md" | head -1)"
debian=$(dpkg-parsechangelog -l "$src/packaging/debian/changelog" -SVersion)
same "packaging/debian/changelog ($debian)" "${debian%-*}"
# The window caption, the title, the intro and the staff roll, and the player tests that look
# for the caption.
while read -r file text; do
    same "$file (\"$text\")" "${text% Remix}"
done < <(cd "$src" && grep -roE '[0-9]+(\.[0-9]+)+ Remix' app screens tests/player | sed 's/:/ /')
[ "$failed" -eq 0 ] && echo "every copy names $version"
exit "$failed"
