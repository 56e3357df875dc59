#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
# The real program's command line, without a display: --help prints the usage on standard
# output and ends with 0, --version the name and version, an unknown option or a bad scale the
# usage on standard error with status 2; none of them opens a window or writes a file.
# Usage: command_line.sh GAME
set -u
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failed=0

# run EXPECTED_STATUS WHERE(out|err) PATTERN ARGS...
run() {
    local want="$1" where="$2" pattern="$3"
    shift 3
    env -u DISPLAY XDG_CONFIG_HOME="$dir/cfg" XDG_DATA_HOME="$dir/dat" "$game" "$@" >"$dir/out" 2>"$dir/err"
    local status=$?
    local other=err
    [ "$where" = err ] && other=out
    if [ "$status" -ne "$want" ] || ! grep -q -- "$pattern" "$dir/$where" || [ -s "$dir/$other" ]; then
        echo "FAILED: $* gave status $status"
        echo "--- out"; cat "$dir/out"; echo "--- err"; cat "$dir/err"
        failed=1
    fi
}

run 0 out '^Usage: brikkastravok \[OPTION\]' --help
run 0 out '^      --scale=N' --help
run 0 out '^BrikkaStravok 100% Version 5.9 Remix$' --version
run 2 err "unknown option '--frobnicate'" --frobnicate
run 2 err '^Usage: brikkastravok' --frobnicate
run 2 err "not '9'" --scale=9
run 2 err "unexpected argument 'now'" now
if [ -e "$dir/cfg" ] || [ -e "$dir/dat" ]; then echo "FAILED: a save folder was made"; failed=1; fi
exit $failed
