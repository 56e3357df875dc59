#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
"""Draws the desktop icons: the window icon's design (four bevelled blocks in a square on the
night-blue ground, tools/pictures/boxes.py) at every hicolor size the menus ask for.

    tools/icons/make_icons.py OUTDIR      writes OUTDIR/<n>x<n>/brikkastravok.png and
                                          OUTDIR/scalable/brikkastravok.svg

Run with OUTDIR = packaging/icons to refresh the committed icons; like the game's pictures the
output depends only on this code and Pillow, so a second run writes the same bytes. At 32 pixels
the icon is the window icon itself, pixel for pixel.
"""

import os
import sys

from PIL import Image

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "pictures"))

import boxes                   # noqa: E402
from common import PIECE_COLOURS, darken, lighten  # noqa: E402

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


def _hex(colour):
    return "#%02x%02x%02x" % colour


def svg():
    """The same blocks as shapes, in the proportions of the 256-pixel icon (a block 128 wide, a
    one-unit seam, a 16-unit bevel lit from the top left, a diagonal face and a soft gloss)."""
    half, seam, bevel = 128, 1, 16
    inner = seam + bevel
    parts = []
    defs = ['<filter id="soft" x="-50%" y="-50%" width="200%" height="200%">'
            '<feGaussianBlur stdDeviation="3"/></filter>']
    for name, col, row in QUARTERS:
        c = PIECE_COLOURS[name]
        x0, y0 = col * half, row * half
        o, far, b, nb = seam, half - seam, inner, half - inner

        def poly(points, colour):
            pts = " ".join(f"{x0 + x},{y0 + y}" for x, y in points)
            return f'<polygon points="{pts}" fill="{_hex(colour)}"/>'

        defs.append(f'<linearGradient id="face{name}" x1="0" y1="0" x2="1" y2="1">'
                    f'<stop offset="0" stop-color="{_hex(lighten(c, 0.16))}"/>'
                    f'<stop offset="1" stop-color="{_hex(darken(c, 0.14))}"/></linearGradient>')
        parts.append(f'<rect x="{x0}" y="{y0}" width="{half}" height="{half}" '
                     f'fill="{_hex(darken(c, 0.62))}"/>')
        parts.append(poly([(o, o), (far, o), (nb, b), (b, b)], lighten(c, 0.58)))
        parts.append(poly([(o, o), (b, b), (b, nb), (o, far)], lighten(c, 0.34)))
        parts.append(poly([(o, far), (b, nb), (nb, nb), (far, far)], darken(c, 0.42)))
        parts.append(poly([(far, o), (far, far), (nb, nb), (nb, b)], darken(c, 0.28)))
        parts.append(f'<rect x="{x0 + b}" y="{y0 + b}" width="{nb - b}" height="{nb - b}" '
                     f'fill="url(#face{name})"/>')
        # The gloss oval spans (0.2, 0.16) to (0.62, 0.42) of the block, at 110 of 255.
        parts.append(f'<ellipse cx="{x0 + half * 0.41:g}" cy="{y0 + half * 0.29:g}" '
                     f'rx="{half * 0.21:g}" ry="{half * 0.13:g}" '
                     f'fill="{_hex(lighten(c, 0.5))}" fill-opacity="0.431" filter="url(#soft)"/>')
    # REUSE-IgnoreStart (the icon's own licence lines, not this file's)
    head = ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n'
            '<!-- SPDX-FileCopyrightText: 2026 The BrikkaStravok developers -->\n')
    # REUSE-IgnoreEnd
    return (head +
            '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" '
            'viewBox="0 0 256 256">\n'
            '<defs>\n' + "\n".join(defs) + '\n</defs>\n'
            f'<rect width="256" height="256" fill="{_hex(GROUND)}"/>\n'
            + "\n".join(parts) + '\n</svg>\n')


def main(argv):
    if len(argv) != 2:
        sys.stderr.write("usage: make_icons.py OUTDIR\n")
        return 2
    for size in SIZES:
        folder = os.path.join(argv[1], f"{size}x{size}")
        os.makedirs(folder, exist_ok=True)
        icon(size).save(os.path.join(folder, "brikkastravok.png"), optimize=True)
    folder = os.path.join(argv[1], "scalable")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "brikkastravok.svg"), "w", encoding="utf-8") as f:
        f.write(svg())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
