#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
# The real program's command line, without a display: --help prints the usage on standard
# output and ends with 0, --version the name and version; an unknown option, a value given to an
# option that takes none or a bad scale print the reason (named "brikkastravok:" whatever path
# started it, the option in plain text) and the usage on standard error with status 2. None of
# them opens a window or writes a file, and none prints a control byte.
# Usage: command_line.sh GAME
set -u
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failed=0
# Started by a long path with a ".." in it, as the launcher starts the installed game.
mkdir -p "$dir/libexec/brikkastravok" "$dir/games"
ln -s "$(readlink -f "$1")" "$dir/libexec/brikkastravok/brikkastravok"
game="$dir/games/../libexec/brikkastravok/brikkastravok"

# run EXPECTED_STATUS WHERE(out|err) PATTERN ARGS...
run() {
    local want="$1" where="$2" pattern="$3"
    shift 3
    env -u DISPLAY XDG_CONFIG_HOME="$dir/cfg" XDG_DATA_HOME="$dir/dat" "$game" "$@" >"$dir/out" 2>"$dir/err"
    local status=$?
    local other=err
    [ "$where" = err ] && other=out
    if [ "$status" -ne "$want" ] || ! head -1 "$dir/$where" | grep -q -- "$pattern" || [ -s "$dir/$other" ] ||
        LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f]' "$dir/out" "$dir/err" || [ "$(tr -d '\000' <"$dir/$where" | wc -c)" -ne "$(wc -c <"$dir/$where")" ]; then
        echo "FAILED: $(printf '%q ' "$@")gave status $status"
        echo "--- out"; cat -v "$dir/out"; echo "--- err"; cat -v "$dir/err"
        failed=1
    fi
}

run 0 out '^brikkastravok (BrikkaStravok 100%) [0-9][0-9.]*$' --version
grep -q '^There is NO WARRANTY, to the extent permitted by law\.$' "$dir/out" || { echo "FAILED: --version has no warranty line"; failed=1; }
run 0 out '^Usage: brikkastravok \[OPTION\]' --help
grep -q '^      --scale=N' "$dir/out" || { echo "FAILED: --help does not list --scale"; failed=1; }
run 2 err '^brikkastravok: ' --frobnicate
grep -q '^Usage: brikkastravok' "$dir/err" || { echo "FAILED: no usage after a wrong option"; failed=1; }
# Each reason is the first line on standard error, in plain text. (pattern | argument)
while IFS='|' read -r pattern argument; do
    run 2 err "^brikkastravok: $pattern\$" "$argument"
done <<'EOF'
unknown option '--frobnicate'|--frobnicate
unknown option '--frobnicate'|--frobnicate=1
unknown option '-q'|-q
option '--fullscreen' takes no value|--fullscreen=1
option '--window' takes no value|--window=x
option '--help' takes no value|--help=x
option '--version' takes no value|--version=x
option '--scale' needs a value|--scale
--scale takes a whole number from 1 to 8, not '9'|--scale=9
unexpected argument 'now'|now
EOF
# Bytes that would move the terminal about are shown as \xNN.
run 2 err "^brikkastravok: unknown option '--fr\\\\x1b\\\\x01ob'\$" $'--fr\x1b\x01ob'
run 2 err "^brikkastravok: --scale takes a whole number from 1 to 8, not '2\\\\x07'\$" $'--scale=2\x07'
if [ -e "$dir/cfg" ] || [ -e "$dir/dat" ]; then echo "FAILED: a save folder was made"; failed=1; fi
exit $failed
