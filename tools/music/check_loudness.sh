#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
# Renders every module (or the ones named) with openmpt123 and prints its
# length and RMS, so that tracks can be balanced against each other.
# usage: tools/music/check_loudness.sh [FILE.mod ...]   (default: data/music/*.mod)
set -e
cd "$(dirname "$0")/../.."
[ $# -gt 0 ] || set -- data/music/*.mod
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
printf '%-40s %9s %9s %9s\n' track length_s rms_dB peak_dB
for f in "$@"; do
    cp "$f" "$tmp/t.mod"
    openmpt123 -q --render --force --no-float "$tmp/t.mod" >/dev/null 2>&1
    stats=$(sox "$tmp/t.mod.wav" -n stats 2>&1)
    len=$(echo "$stats" | awk '/^Length s/ {print $3}')
    rms=$(echo "$stats" | awk '/^RMS lev dB/ {print $4}')
    pk=$(echo "$stats" | awk '/^Pk lev dB/ {print $4}')
    printf '%-40s %9s %9s %9s\n' "$(basename "$f")" "$len" "$rms" "$pk"
done
