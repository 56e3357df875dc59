#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
"""Contact sheet of the game's pictures, for review.

    tools/pictures/make_sheet.py DATADIR OUT.png

Every picture of DATADIR/visuals is shown at its own size on a checkerboard,
with the pixels of its colour key left out (so the board shows through) and
its name and size written under it.
"""

import os
import sys

from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from common import FONT_SANS, KEY_BLACK, KEY_GREEN, KEY_LOGO  # noqa: E402

# file, colour key (None = drawn opaque), in the order they are reviewed
PICTURES = [
    ("Kremlin_Background.gif", None),
    ("Brikka_Logo.gif", KEY_LOGO),
    ("Stravok_Logo.gif", KEY_LOGO),
    ("100Dizoduz_Logo.gif", KEY_LOGO),
    ("Orvelle_Logo.gif", KEY_GREEN),
    ("Orvelle_Logo_Text.gif", KEY_BLACK),
    ("Simple_Directmedia_Layer_Logo.gif", None),
    ("icon.bmp", None),
    ("FadeIn_FadeOut_Screen.bmp", None),
] + [(f"Box_{n}.gif", None) for n in ("Black", "Red", "Orange", "Aqua", "Yellow", "Green",
                                         "Blue", "Purple", "Border", "White")] + [
    (f"Button_{b}{s}.gif", KEY_GREEN)
    for b in ("Start", "Options", "High_Scores", "How_To_Play", "History", "Exit", "Back")
    for s in ("", "_Selected")
]

SHEET_W = 1320
GAP = 14
LABEL_H = 16


def checker(size, cell=8):
    w, h = size
    board = Image.new("RGB", size, (92, 92, 100))
    d = ImageDraw.Draw(board)
    for y in range(0, h, cell):
        for x in range((y // cell) % 2 * cell, w, 2 * cell):
            d.rectangle([x, y, x + cell - 1, y + cell - 1], fill=(132, 132, 140))
    return board


def keyed(path, key):
    img = Image.open(path).convert("RGB")
    if key is None:
        return img.convert("RGBA")
    alpha = Image.new("L", img.size)
    alpha.putdata([0 if p == key else 255 for p in img.getdata()])
    img = img.convert("RGBA")
    img.putalpha(alpha)
    return img


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("usage: make_sheet.py DATADIR OUT.png\n")
        return 2
    font = ImageFont.truetype(FONT_SANS, 11)
    items = [(name, keyed(os.path.join(argv[1], "visuals", name), key))
             for name, key in PICTURES]
    # Shelf packing in the listed order: a new row when the next one does not fit.
    placed, x, y, row_h = [], GAP, GAP, 0
    for name, img in items:
        label = f"{name} {img.width}x{img.height}"
        w = max(img.width, int(font.getlength(label)) + 4)
        if x + w > SHEET_W - GAP:
            x, y, row_h = GAP, y + row_h + GAP, 0
        placed.append((name, img, x, y))
        x += w + GAP
        row_h = max(row_h, img.height + LABEL_H + 4)
    sheet = Image.new("RGB", (SHEET_W, y + row_h + GAP), (34, 30, 44))
    d = ImageDraw.Draw(sheet)
    for name, img, x, y in placed:
        board = checker(img.size)
        board.paste(img, (0, 0), img)
        sheet.paste(board, (x, y))
        d.text((x, y + img.height + 3), f"{name} {img.width}x{img.height}",
               font=font, fill=(230, 226, 210))
    sheet.save(argv[2], "PNG", optimize=False)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
