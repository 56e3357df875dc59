#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
"""make_music.py OUTDIR

Turns every score under tools/music/scores/ into OUTDIR/music/<name>.mod and
renders tools/music/opening/Opening_Music.score with our own mixer into
OUTDIR/music/Opening_Music.ogg. Output is the same byte for byte on every run.
"""

import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import score  # noqa: E402

OGG_SERIAL = 20260101
OGG_QUALITY = "5"


def make_opening(music_dir):
    import mixer
    src = os.path.join(HERE, "opening", "Opening_Music.score")
    if not os.path.exists(src):
        return
    song = score.parse(src)
    samples, patterns, orders, _ = score.compile_song(song)
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "opening.wav")
        seconds = mixer.render_wav(wav, samples, patterns, orders)
        out = os.path.join(music_dir, "Opening_Music.ogg")
        subprocess.run(["oggenc", "-Q", "-q", OGG_QUALITY, "-s", str(OGG_SERIAL),
                        "--discard-comments", "-o", out, wav], check=True)
    print("%-40s %6.1f s" % ("Opening_Music.ogg", seconds))


def main(argv):
    args = [a for a in argv[1:] if not a.startswith("--")]
    if len(args) != 1:
        print("usage: make_music.py [--no-ogg] OUTDIR", file=sys.stderr)
        return 2
    music_dir = os.path.join(args[0], "music")
    os.makedirs(music_dir, exist_ok=True)
    score_dir = os.path.join(HERE, "scores")
    failed = False
    for name in sorted(os.listdir(score_dir)):
        if not name.endswith(".score"):
            continue
        base = name[:-len(".score")]
        out = os.path.join(music_dir, base + ".mod")
        try:
            _, size, n_orders, n_patterns = score.build(os.path.join(score_dir, name), out)
        except score.ScoreError as e:
            print("error: %s" % e, file=sys.stderr)
            failed = True
            continue
        print("%-40s %6d bytes, %2d orders, %2d patterns" % (base + ".mod", size,
                                                             n_orders, n_patterns))
    if "--no-ogg" not in argv:
        make_opening(music_dir)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
