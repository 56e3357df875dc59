#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
# Copies the game's two TrueType faces out of Debian's font packages into
# OUTDIR/fonts/ under the names the game opens, with each face's licence
# beside it. The copies are byte for byte, so running it twice gives the
# same files.
#
#   Game_Font.font          Liberation Sans Narrow Bold (fonts-liberation),
#                           opened at 33 points for the panel, menus and
#                           the paged help text: narrow enough that the
#                           longest help line fits the 640 px window.
#   Rovire_Screen_Font.font Roboto Condensed Bold (fonts-roboto-unhinted),
#                           opened at 38 points for the first message and
#                           the maker's story: a second, rounder face that
#                           still fits its longest centred line.
#
# Needs: apt-get install fonts-liberation fonts-roboto-unhinted
set -eu

if [ $# -ne 1 ]; then
    echo "usage: $0 OUTDIR" >&2
    exit 2
fi
out="$1/fonts"

game_ttf=/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Bold.ttf
game_doc=/usr/share/doc/fonts-liberation/copyright
game_licence=/usr/share/common-licenses/GPL-2
screen_ttf=/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf
screen_doc=/usr/share/doc/fonts-roboto-unhinted/copyright
screen_licence=/usr/share/common-licenses/Apache-2.0

for f in "$game_ttf" "$game_doc" "$game_licence" \
         "$screen_ttf" "$screen_doc" "$screen_licence"; do
    if [ ! -f "$f" ]; then
        echo "$0: missing $f (install fonts-liberation and fonts-roboto-unhinted)" >&2
        exit 1
    fi
done

mkdir -p "$out"
cp "$game_ttf" "$out/Game_Font.font"
cp "$screen_ttf" "$out/Rovire_Screen_Font.font"

# Each licence file: which of our files it covers, the face's own copyright
# lines (from its name table), the package's copyright notice, then the full
# licence text that notice refers to.
write_licence() {
    target="$1"; ours="$2"; face="$3"; pkg="$4"; doc="$5"; licence="$6"; ttf="$7"
    {
        echo "$ours is $face, copied unchanged from the Debian package $pkg."
        echo
        echo "=== The face's own notice (its name table) ==="
        echo
        python3 "$(dirname "$0")/font_notice.py" "$ttf"
        echo
        echo "=== Copyright notice ($doc) ==="
        echo
        cat "$doc"
        echo
        echo "=== Licence text ($licence) ==="
        echo
        cat "$licence"
    } > "$target"
}

write_licence "$out/LICENSE-LiberationSansNarrow.txt" "Game_Font.font" \
    "Liberation Sans Narrow Bold" fonts-liberation "$game_doc" "$game_licence" "$game_ttf"
write_licence "$out/LICENSE-RobotoCondensed.txt" "Rovire_Screen_Font.font" \
    "Roboto Condensed Bold" fonts-roboto-unhinted "$screen_doc" "$screen_licence" "$screen_ttf"
