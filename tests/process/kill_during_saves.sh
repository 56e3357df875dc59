#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
# kill -9 at any moment of a save, many times over: after every kill both files are whole (a
# line per setting, four lines per table entry, of the right form), and the next start, a minute
# later, leaves no temporary file behind. BRIKKA_TABLE_COUNTS: the brikka_table_counts program.
#
#   kill_during_saves.sh SAVE_LOOP [ROUNDS]
set -u
# The tables' counts: game_modes, high_score_places, settings_lines, score_lines.
eval "$("${BRIKKA_TABLE_COUNTS:?the brikka_table_counts program of the build}")"
loop="$1"
rounds="${2:-300}"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export XDG_CONFIG_HOME="$dir/cfg" XDG_DATA_HOME="$dir/dat"
settings="$dir/cfg/brikkastravok/BK100_01.cfg" scores="$dir/dat/brikkastravok/BK100_02.cfg"

whole() {
    awk -v kind="$1" -v settings_lines="$settings_lines" -v score_lines="$score_lines" '
        { lines++ }
        kind == "settings" && $0 !~ /^-?[0-9]+$/ { bad = 1 }
        kind == "scores" && lines % 4 != 1 && $0 !~ /^-?[0-9]+$/ { bad = 1 }
        END { exit (bad || lines != (kind == "settings" ? settings_lines : score_lines)) }' "$2" &&
        [ "$(tail -c 1 "$2" | od -An -c | tr -d ' ')" = '\n' ]
}

"$loop" start || { echo "$loop does not start"; exit 1; }
damaged=0
for round in $(seq "$rounds"); do
    "$loop" &
    pid=$!
    # Anywhere from before the first save to well into the loop.
    sleep "0.0$(( RANDOM % 40 ))"
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null
    for kind in settings scores; do
        file=$settings; [ $kind = scores ] && file=$scores
        if [ -e "$file" ] && ! whole $kind "$file"; then
            echo "round $round: the $kind file is damaged"
            damaged=$((damaged + 1))
        fi
    done
done
left=$(find "$dir" -name '*.tmp' | wc -l)
echo "$rounds kills, $damaged damaged files, $left temporary files left by the kills"
[ -e "$settings" ] && [ -e "$scores" ] || { echo "no save ever finished"; exit 1; }

# A minute later the next start clears what the kills left.
find "$dir" -name '*.tmp' -exec touch -d '2 minutes ago' {} +
"$loop" start
after=$(find "$dir" -name '*.tmp' | wc -l)
echo "$after temporary files after the next start"
[ "$damaged" -eq 0 ] && [ "$after" -eq 0 ]
