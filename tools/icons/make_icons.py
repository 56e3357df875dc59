#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
"""Draws the desktop icons: the window icon's design (four bevelled blocks in a square on the
night-blue ground, tools/pictures/boxes.py) at every hicolor size the menus ask for.

    tools/icons/make_icons.py OUTDIR      writes OUTDIR/<n>x<n>/brikkastravok.png

Run with OUTDIR = packaging/icons to refresh the committed icons; like the game's pictures the
output depends only on this code and Pillow, so a second run writes the same bytes. At 32 pixels
the icon is the window icon itself, pixel for pixel.
"""

import os
import sys

from PIL import Image

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "pictures"))

import boxes                   # noqa: E402
from common import PIECE_COLOURS  # noqa: E402

SIZES = (32, 48, 64, 128, 256)
GROUND = (10, 8, 26)
# Colour of each quarter, left to right, top to bottom, as on the window icon.
QUARTERS = (("Red", 0, 0), ("Yellow", 1, 0), ("Aqua", 0, 1), ("Purple", 1, 1))


def icon(size):
    """The window icon's blocks at size pixels: each block half the icon wide, with a bevel
    that keeps the window icon's proportion (2 pixels in 16)."""
    half = size // 2
    img = Image.new("RGB", (size, size), GROUND)
    for name, col, row in QUARTERS:
        block = boxes.piece_box(PIECE_COLOURS[name], None, size=half, bevel=max(2, half // 8))
        img.paste(block, (col * half, row * half))
    return img


def main(argv):
    if len(argv) != 2:
        sys.stderr.write("usage: make_icons.py OUTDIR\n")
        return 2
    for size in SIZES:
        folder = os.path.join(argv[1], f"{size}x{size}")
        os.makedirs(folder, exist_ok=True)
        icon(size).save(os.path.join(folder, "brikkastravok.png"), optimize=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
