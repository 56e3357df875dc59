#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
# The real program where it cannot start, as a newcomer meets it: started from a folder without
# data/, with no display, a display that is not there or refuses it, a font missing. Each case
# runs the game on a terminal of its own (script(1)), started by a path through other folders as
# the launcher starts it, and checks that it ends within the time limit with status 1, that all
# it printed is the one expected line on standard error (no control bytes: a text-mode screen
# would draw with them), and that no save file was written. Only the missing font comes after
# the window, as the fonts are opened once it is there.
#
#   start_up_failures.sh GAME REPOSITORY_ROOT
set -u
game="$1" root="$2"
dir=$(mktemp -d)
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT
failures=0

# By a long path with a ".." in it, as /usr/games/../libexec/brikkastravok/ is.
mkdir -p "$dir/bin/libexec/brikkastravok" "$dir/bin/games"
ln -s "$(readlink -f "$game")" "$dir/bin/libexec/brikkastravok/brikkastravok"
started="$dir/bin/games/../libexec/brikkastravok/brikkastravok"

# A private X server that asks for a cookie, which a client without it is refused by.
mcookie_value=$(mcookie)
xauth -f "$dir/cookie" add :0 . "$mcookie_value" 2>/dev/null
exec 3>"$dir/display"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset -auth "$dir/cookie" >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.1; done
server=":$(cat "$dir/display")"
xauth -f "$dir/cookie" add "$server" . "$mcookie_value" 2>/dev/null
touch "$dir/no-cookie"

# A data folder with everything but the screen font.
mkdir -p "$dir/no-font"
cp -r "$root/data" "$dir/no-font/data"
rm "$dir/no-font/data/fonts/Rovire_Screen_Font.font"
mkdir -p "$dir/empty"

# name | working folder | environment (env(1) words) | the one line on standard error (a grep -E)
# clang-format has no say here; the columns line up by hand.
cases=(
    "no data/|$dir/empty|DISPLAY=$server XAUTHORITY=$dir/cookie|^brikkastravok: No data folder in $dir/empty: start the game with its launcher \(brikkastravok, /usr/games/brikkastravok once installed\) or from the folder that holds data/ \(the repository root\)$"
    "DISPLAY unset|$root|-u DISPLAY|^brikkastravok: No display: DISPLAY is not set$"
    "DISPLAY empty|$root|DISPLAY=|^brikkastravok: No display: DISPLAY is not set$"
    "no server there|$root|DISPLAY=:4711|^brikkastravok: No display: cannot open the display :4711: no X server answers there$"
    "server refuses|$root|DISPLAY=$server XAUTHORITY=$dir/no-cookie|^brikkastravok: No display: cannot open the display $server: .+$"
    "a font missing|$dir/no-font|DISPLAY=$server XAUTHORITY=$dir/cookie SDL_AUDIODRIVER=dummy|^TTF_OpenFont: .+$"
)

for row in "${cases[@]}"; do
    IFS='|' read -r name cwd environment line <<<"$row"
    rm -rf "$dir/home" "$dir/out" "$dir/err" "$dir/terminal"
    mkdir -p "$dir/home"
    # shellcheck disable=SC2086 # the environment column is a list of env(1) words
    command="cd '$cwd' && exec env -u SDL_VIDEODRIVER $environment HOME='$dir/home' XDG_CONFIG_HOME='$dir/home/cfg' \
XDG_DATA_HOME='$dir/home/dat' XDG_STATE_HOME='$dir/home/state' timeout 30 '$started' >'$dir/out' 2>'$dir/err'"
    # On a terminal of its own, whose every byte is kept: a driver that took it over would show.
    script -qec "$command" "$dir/terminal" </dev/null >/dev/null 2>&1
    status=$?
    reasons=""
    [ "$status" -eq 1 ] || reasons="$reasons; status $status"
    [ "$(wc -l <"$dir/err")" -eq 1 ] && grep -Eq -- "$line" "$dir/err" || reasons="$reasons; standard error is not the one line"
    if [ "$name" = "a font missing" ]; then
        grep -q "^SDL SetVideoMode initialized" "$dir/out" || reasons="$reasons; the start-up did not get as far as the fonts"
    else
        [ ! -s "$dir/out" ] || reasons="$reasons; standard output is not empty"
    fi
    LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f]' "$dir/err" "$dir/out" "$dir/terminal" && reasons="$reasons; control bytes written"
    [ -z "$(find "$dir/home" -type f)" ] || reasons="$reasons; a file was written: $(find "$dir/home" -type f)"
    if [ -z "$reasons" ]; then
        echo "PASS  $name: $(cat "$dir/err")"
    else
        echo "FAIL  $name$reasons"
        head -c 2000 "$dir/out" | cat -v | sed 's/^/      stdout: /'
        head -c 2000 "$dir/err" | cat -v | sed 's/^/      stderr: /'
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ]
