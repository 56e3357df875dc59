#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
# The real program under the current X server: Escape on its window ends it with status 0, and
# both save files are written into the XDG folders. Usage: escape_ends_the_game.sh GAME
set -u
# The tables' counts: game_modes, high_score_places, settings_lines, score_lines, and the
# later settings' defaults.
eval "$("${BRIKKA_TABLE_COUNTS:?the brikka_table_counts program of the build}")"
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
XDG_CONFIG_HOME="$dir/cfg" XDG_DATA_HOME="$dir/dat" "$game" >"$dir/log" 2>&1 &
pid=$!
# By process and title (--all: both must match, not either): the test binary opens windows with
# the same caption meanwhile. No --sync: a search fails outright when another window vanishes
# while it looks, so try again.
win=""
for _ in $(seq 300); do
    win=$(xdotool search --all --pid "$pid" --name 'BrikkaStravok 100% Version 5.9 Remix' 2>/dev/null | head -1)
    [ -n "$win" ] && break
    sleep 0.2
done
if [ -z "$win" ]; then echo "no window"; kill "$pid"; cat "$dir/log"; exit 1; fi
sleep 1
xdotool windowfocus --sync "$win" key Escape
for _ in $(seq 150); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$pid" 2>/dev/null; then echo "still running after Escape"; kill "$pid"; cat "$dir/log"; exit 1; fi
wait "$pid"
status=$?
cat "$dir/log"
echo "status $status"
[ "$status" -eq 0 ] || exit 1
# The nine lines of the oldest settings file, then every later setting at its default.
later=""
for ((id = 9; id < settings_lines; id++)); do
    default="later_setting_default_$id"
    later+="${!default:?no default for setting $id}\n"
done
cmp <(printf '0\n0\n0\n1\n0\n0\n0\n64\n64\n'"$later") "$dir/cfg/brikkastravok/BK100_01.cfg" || exit 1
[ "$(wc -l <"$dir/dat/brikkastravok/BK100_02.cfg")" -eq "$score_lines" ] || exit 1
