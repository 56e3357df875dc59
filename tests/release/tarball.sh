#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
# The release tarball, made twice into two folders, the second time under another umask and time
# zone: the same bytes; it holds the tracked files, each once, under brikkastravok-VERSION/,
# owned by 0/0 and dated SOURCE_DATE_EPOCH (the Debian change log's date).
#   tarball.sh SOURCE_DIR OUTDIR
set -euo pipefail
src="$1" out="$2"
git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
    { echo "skipped: $src is no git checkout, so its tracked files are not known"; exit 77; }
rm -rf "$out" && mkdir -p "$out"
first=$("$src/scripts/release-tarball" "$out/first" 2>/dev/null | tail -1)
second=$(umask 077 && TZ=Pacific/Kiritimati "$src/scripts/release-tarball" "$out/second" 2>/dev/null | tail -1)
sha256sum "$first" "$second"
cmp "$first" "$second" || { echo "FAILED: two tarballs of one tree differ"; exit 1; }

name=$(basename "$first" .tar.xz)
tar -tJf "$first" >"$out/listed"
(cd "$src" && git ls-files) | sed "s,^,$name/," | LC_ALL=C sort >"$out/tracked"
echo "$(grep -c . "$out/listed") entries in the tarball, $(grep -c . "$out/tracked") tracked files"
diff "$out/tracked" "$out/listed" || { echo "FAILED: the tarball is not the tracked files (< tracked, > in the tarball)"; exit 1; }

stamp=$(sed -n 's/^ -- .*>  //p' "$src/packaging/debian/changelog" | head -1)
when=$(TZ=UTC date -d "$stamp" '+%Y-%m-%d %H:%M')
odd=$(TZ=UTC tar -tvJf "$first" --numeric-owner | grep -v "^-rw[-x]r-[-x]r-[-x] 0/0 .* $when $name/" || true)
[ -z "$odd" ] || { echo "FAILED: entries not 0644/0755, 0/0, $when:"; echo "$odd"; exit 1; }
echo "every entry a file of 0/0, dated $when UTC"
