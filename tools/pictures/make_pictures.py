#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
"""Draws every picture of the game into OUTDIR/visuals/.

    tools/pictures/make_pictures.py OUTDIR

Run with OUTDIR = data to refresh the committed pictures. The output
depends only on this code, Pillow and the Debian fonts it names, so a
second run writes the same bytes.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import boxes      # noqa: E402
import lettering  # noqa: E402
import logos      # noqa: E402
import skyline    # noqa: E402


def main(argv):
    if len(argv) != 2:
        sys.stderr.write("usage: make_pictures.py OUTDIR\n")
        return 2
    visuals = os.path.join(argv[1], "visuals")
    os.makedirs(visuals, exist_ok=True)
    for part in (boxes, skyline, lettering, logos):
        part.write_all(visuals)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
