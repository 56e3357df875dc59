#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
# Every module must load in openmpt123 as a 4-channel module with a length,
# and the opening track must pass ogginfo. Exits non-zero on any fault.
cd "$(dirname "$0")/../.." || exit 1
status=0
count=0
for f in data/music/*.mod; do
    [ -e "$f" ] || { echo "no modules in data/music"; exit 1; }
    count=$((count + 1))
    info=$(openmpt123 --info "$f" 2>&1) || { echo "FAIL $f: openmpt123 error"; status=1; continue; }
    chans=$(echo "$info" | awk -F': ' '/^Channels/ {print $2}')
    dur=$(echo "$info" | awk -F': ' '/^Duration/ {print $2}')
    type=$(echo "$info" | awk -F': ' '/^Type/ {print $2}')
    case "$type" in
        *M.K.*) ;;
        *) echo "FAIL $f: type '$type'"; status=1; continue ;;
    esac
    if [ "$chans" != "4" ] || [ -z "$dur" ] || [ "$dur" = "00:00.000" ]; then
        echo "FAIL $f: channels '$chans', duration '$dur'"; status=1; continue
    fi
    echo "ok   $f  $dur"
done
# the sixteen modules the game loads must all be there
for name in Title_Screen_Music Brikka_Music Final_Countdown_Music \
        In-Game_Music_03 In-Game_Music_04 In-Game_Music_05 In-Game_Music_06 In-Game_Music_07 \
        In-Game_Music_08 In-Game_Music_09 In-Game_Music_10 High_Scores_Screen_Display \
        NewNumber1Score NewHighScore2nd-5th StravokMode_Level_7 Staff_Screen; do
    [ -e "data/music/$name.mod" ] || { echo "FAIL data/music/$name.mod is missing"; status=1; }
done
ogg=data/music/Opening_Music.ogg
if out=$(ogginfo "$ogg" 2>&1) && ! echo "$out" | grep -qi -e warning -e error; then
    echo "ok   $ogg  $(echo "$out" | awk '/Playback length/ {print $3}')"
else
    echo "FAIL $ogg"; echo "$out"; status=1
fi
echo "$count modules checked"
exit $status
