#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
# The music and sounds as the game plays them: every track and sound is rendered once through
# SDL_mixer with the game's settings (brikka_render), and the renders are measured
# (brikka_audiostat):
#   - every looping track starts again seamlessly where the mixer ends its first pass;
#   - the staff track, played once, is silent or only decaying from 127 s on (the roll's end);
#   - the sixteen tracks are within 1.5 LU of each other, and none peaks above the bound the game
#     shares the sounds' headroom by (MusicPeakAtFullVolume in audio/headroom.h);
#   - every sound keeps its loudness through a 200 Hz high-pass (at most 3 LU lost);
#   - at the default volumes (64/64) every sound stands at least 3 dB over the looping tracks'
#     mean in its strongest octave band (brikka_audiostat bands says how that is measured);
#   - the loudest moment of every track with every sound over it, both at full volume, never
#     reaches full scale.
# usage: check_game_audio.sh BRIKKA_RENDER BRIKKA_AUDIOSTAT [KEEP_DIR]
# Run from the repository root. With KEEP_DIR the renders are kept there.
set -uo pipefail
render=$1
stat=$2
if [ $# -ge 3 ]; then
    out=$3
    mkdir -p "$out"
else
    out=$(mktemp -d)
    trap 'rm -rf "$out"' EXIT
fi
status=0
fail() { echo "FAIL $*"; status=1; }

tracks="Title_Screen_Music Brikka_Music Final_Countdown_Music In-Game_Music_03 In-Game_Music_04
    In-Game_Music_05 In-Game_Music_06 In-Game_Music_07 In-Game_Music_08 In-Game_Music_09
    In-Game_Music_10 High_Scores_Screen_Display NewNumber1Score NewHighScore2nd-5th
    StravokMode_Level_7 Staff_Screen"
sounds="Move_Piece Piece_Rotate Piece_Drop Piece_Collision Line_Cleared Stakkor_Cleared Level_Up
    Incoming_Line Game_Over New_Top_High_Score Danger"
# What the sounds playing at once leave to the music (the game shares the rest between them).
music_peak=$(awk '/MusicPeakAtFullVolume = / {sub(/[^0-9]*/, ""); print $1 + 0}' audio/headroom.h)
[ -n "$music_peak" ] || { echo "FAIL no MusicPeakAtFullVolume in audio/headroom.h"; exit 1; }
# The roll lasts 1266 frames of at least 100 ms.
roll_end=127

printf '%-28s %8s %8s %6s %s\n' track pass_s lufs peak seam
lufs_all=""
for t in $tracks; do
    if [ "$t" = Staff_Screen ]; then loops=1; else loops=-1; fi
    # Music at full volume: the clipping check needs it, and loudness is compared between tracks.
    if ! log=$("$render" --volume 128 --loops $loops --pass --after 8 --seconds 400 \
            music "data/music/$t.mod" "$out/$t.wav" 2>"$out/$t.err"); then
        fail "$t: render: $(cat "$out/$t.err")"
        continue
    fi
    pass=$(echo "$log" | awk '/^pass/ {print $2}')
    # Loudness of one pass, which is what the player hears over and over.
    "$render" --volume 128 --loops 1 music "data/music/$t.mod" "$out/$t.once.wav" >/dev/null 2>&1
    lufs=$("$stat" stats "$out/$t.once.wav" | awk '{print $8}')
    peak=$("$stat" stats "$out/$t.once.wav" | awk '{print $6}')
    [ "$peak" -le "$music_peak" ] || fail "$t peaks at $peak at volume 128, above the $music_peak the sounds leave it"
    lufs_all="$lufs_all $lufs"
    if [ "$t" = Staff_Screen ]; then
        seam=$("$stat" tail "$out/$t.wav" $roll_end) || fail "$t: not silent or decaying by $roll_end s: $seam"
    else
        seam=$("$stat" seam "$out/$t.wav" "$pass") || fail "$t: loop seam: $seam"
    fi
    printf '%-28s %8s %8s %6s %s\n' "$t" "$(awk -v p="$pass" 'BEGIN {printf "%.2f", p / 22050}')" "$lufs" "$peak" "$seam"
done
spread=$(echo "$lufs_all" | tr ' ' '\n' | awk 'NF {if (min == "" || $1 < min) min = $1; if (max == "" || $1 > max) max = $1}
    END {printf "%.2f", max - min}')
echo "loudness spread of the tracks: $spread LU"
awk -v s="$spread" 'BEGIN {exit !(s <= 1.5)}' || fail "the tracks' loudness spreads over $spread LU (at most 1.5)"

printf '%-22s %8s %s\n' sound length hploss
wavs=""
for s in $sounds; do
    if ! "$render" --volume 128 sound "data/sounds/$s.wav" "$out/$s.wav" >/dev/null 2>"$out/$s.err"; then
        fail "$s: render: $(cat "$out/$s.err")"
        continue
    fi
    wavs="$wavs $out/$s.wav"
    loss=$("$stat" hploss "$out/$s.wav" | awk '{print $6}')
    printf '%-22s %8s %s LU\n' "$s" "$("$stat" stats "$out/$s.wav" | awk '{print $2}')" "$loss"
    awk -v l="$loss" 'BEGIN {exit !(l <= 3.0)}' || fail "$s loses $loss LU through a 200 Hz high-pass (at most 3)"
done

# The default volumes, as a player first hears the cues over the music.
looping=""
for t in $tracks; do
    [ "$t" = Staff_Screen ] && continue
    "$render" --volume 64 --loops 1 music "data/music/$t.mod" "$out/$t.64.wav" >/dev/null 2>&1 ||
        fail "$t: render at volume 64"
    looping="$looping $out/$t.64.wav"
done
printf '%-22s %s\n' sound "strongest octave band at 64/64"
for s in $sounds; do
    "$render" --volume 64 sound "data/sounds/$s.wav" "$out/$s.64.wav" >/dev/null 2>&1 || fail "$s: render at volume 64"
    # shellcheck disable=SC2086
    bands=$("$stat" bands "$out/$s.64.wav" $looping) || fail "$s stands under 3 dB over the music: $(echo "$bands" | tail -1)"
    printf '%-22s %s\n' "$s" "$(echo "$bands" | tail -1)"
done

for t in $tracks; do
    [ -e "$out/$t.wav" ] || continue
    # shellcheck disable=SC2086
    mix=$("$stat" mix "$out/$t.wav" $wavs) || fail "$t with a sound clips: $(echo "$mix" | grep FAIL)"
    echo "$t: loudest sum $(echo "$mix" | awk '{print $4}' | sort -n | tail -1) of 32767"
done
[ $status -eq 0 ] && echo "all audio checks passed"
exit $status
