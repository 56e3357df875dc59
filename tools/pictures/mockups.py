#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
"""Mock-ups of the screens the pictures are made for, to judge them together
before the game draws them itself.

    tools/pictures/mockups.py DATADIR OUTDIR

Writes title.png, playing.png, music.png, sdl.png and maker.png into OUTDIR.
Texts are stand-ins in Liberation Sans Narrow Bold at 33 px with the game's
3-pixel black outline; their rows and positions are the game's.
"""

import os
import random
import sys

from PIL import Image, ImageFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from common import FONT_NARROW_BOLD, KEY_BLACK, KEY_GREEN, KEY_LOGO  # noqa: E402
from make_sheet import keyed  # noqa: E402

FONT = ImageFont.truetype(FONT_NARROW_BOLD, 33)
YELLOW, WHITE = (255, 255, 0), (255, 255, 255)


def text(screen, s, colour, x, y, justify=0):
    """Outlined text as the game draws it: 49 black copies, then the face."""
    w = int(FONT.getlength(s))
    left = x if justify == 0 else (640 - w) // 2 if justify == 1 else 640 - w - x
    mask = Image.new("L", (w + 8, 48), 0)
    from PIL import ImageDraw
    ImageDraw.Draw(mask).text((0, 0), s, font=FONT, fill=255)
    solid = mask.point(lambda v: 255 if v >= 128 else 0)
    for dy in range(-3, 4):
        for dx in range(-3, 4):
            screen.paste((0, 0, 0), (left + dx, y + dy), solid)
    screen.paste(colour, (left, y), mask)


def sprite(screen, pics, name, x, y, alpha=255):
    img = pics[name]
    if alpha != 255:
        a = img.getchannel("A").point(lambda v: v * alpha // 255)
        img = img.copy()
        img.putalpha(a)
    screen.paste(img, (x, y), img)


def load(datadir):
    keys = {"Brikka_Logo.gif": KEY_LOGO, "Stravok_Logo.gif": KEY_LOGO,
            "100Dizoduz_Logo.gif": KEY_LOGO, "Orvelle_Logo.gif": KEY_GREEN,
            "Orvelle_Logo_Text.gif": KEY_BLACK}
    pics = {}
    for name in os.listdir(os.path.join(datadir, "visuals")):
        key = keys.get(name, KEY_GREEN if name.startswith("Button_") else None)
        pics[name] = keyed(os.path.join(datadir, "visuals", name), key)
    return pics


def darken(screen, alpha):
    screen.paste(Image.blend(screen, Image.new("RGB", screen.size, 0), alpha / 255.0))


def title_parts(screen, pics):
    sprite(screen, pics, "Brikka_Logo.gif", 2, 20)
    sprite(screen, pics, "Stravok_Logo.gif", 253, 2)
    text(screen, "TM", WHITE, 4, 8, 2)
    sprite(screen, pics, "100Dizoduz_Logo.gif", 464, 128)
    text(screen, "5.9 Remix", YELLOW, 4, 184, 2)
    text(screen, "WWWWWWWWWW", WHITE, 0, 130, 1)
    text(screen, "1234567", WHITE, 0, 180, 1)
    text(screen, "An Orvelle game, free to share", WHITE, 0, 522, 1)
    text(screen, "www.orvelle.example.org", YELLOW, 0, 560, 1)
    text(screen, "Falling-block idea by its inventor", WHITE, 0, 599, 1)


def title(pics):
    screen = Image.new("RGB", (640, 640))
    screen.paste(pics["Kremlin_Background.gif"].convert("RGB"))
    title_parts(screen, pics)
    for i, b in enumerate(("Start", "Options", "High_Scores", "How_To_Play", "History",
                           "Exit")):
        name = f"Button_{b}_Selected.gif" if i == 1 else f"Button_{b}.gif"
        img = pics[f"Button_{b}.gif"]
        sprite(screen, pics, name, 320 - img.width // 2, 230 + 50 * i, 200 if i != 1 else 255)
    text(screen, "=>", YELLOW, 150, 230, 0)
    text(screen, "<=", YELLOW, 150, 230, 2)
    return screen


def music(pics):
    screen = Image.new("RGB", (640, 640))
    screen.paste(pics["Kremlin_Background.gif"].convert("RGB"))
    darken(screen, 128)
    title_parts(screen, pics)
    darken(screen, 128)
    text(screen, "SELECT IN GAME MUSIC:", YELLOW, 0, 270, 1)
    text(screen, "Music Track #1", WHITE, 0, 390, 1)
    return screen


def playing(pics):
    rnd = random.Random(5)
    screen = Image.new("RGB", (640, 640))
    screen.paste(pics["Kremlin_Background.gif"].convert("RGB"))
    names = ["Red", "Orange", "Aqua", "Yellow", "Green", "Blue", "Purple"]
    for r in range(20):
        for c in range(1, 13):
            x, y = 32 * c - 17, 32 * r - 15
            if c in (1, 12) or r == 19:
                sprite(screen, pics, "Box_Border.gif", x, y)
            elif r > 12 and rnd.random() < 0.7:
                sprite(screen, pics, f"Box_{rnd.choice(names)}.gif", x, y)
            else:
                sprite(screen, pics, "Box_Black.gif", x, y, 128)
    for (c, r) in ((5, 3), (6, 3), (7, 3), (6, 4)):      # falling piece
        sprite(screen, pics, "Box_Purple.gif", 32 * c - 17, 32 * r - 15)
    for (c, r) in ((5, 11), (6, 11), (7, 11), (6, 12)):  # its shadow
        sprite(screen, pics, "Box_White.gif", 32 * c - 17, 32 * r - 15, 100)
    text(screen, "Hi-Score:", WHITE, 420, 110)
    text(screen, "123456", WHITE, 420, 140)
    text(screen, "Score:", WHITE, 420, 190)
    text(screen, "4520", WHITE, 420, 220)
    text(screen, "Lines:", WHITE, 420, 290)
    text(screen, "12", WHITE, 520, 290)
    text(screen, "Level:", WHITE, 420, 350)
    text(screen, "1", WHITE, 520, 350)
    text(screen, "Time:", WHITE, 420, 410)
    text(screen, "29", WHITE, 520, 410)
    for q in range(4):
        for p in range(6):
            x, y = 420 + 32 * p, 497 + 32 * q
            if q in (0, 3) or p in (0, 5):
                sprite(screen, pics, "Box_Border.gif", x, y)
            elif (q, p) in ((1, 1), (1, 2), (2, 2), (2, 3)):
                sprite(screen, pics, "Box_Green.gif", x, y)
            else:
                sprite(screen, pics, "Box_Black.gif", x, y, 128)
    text(screen, "NEXT", WHITE, 467, 480)
    return screen


def logo_screens(pics):
    sdl = Image.new("RGB", (640, 640), (173, 214, 255))
    sprite(sdl, pics, "Simple_Directmedia_Layer_Logo.gif", 150, 200)
    text(sdl, "www.libsdl.org", WHITE, 0, 500, 1)
    maker = Image.new("RGB", (640, 640), (0, 0, 0))
    sprite(maker, pics, "Orvelle_Logo.gif", 0, 200)
    sprite(maker, pics, "Orvelle_Logo_Text.gif", 18, 466)
    text(maker, "www.orvelle.example.org", YELLOW, 0, 560, 1)
    return sdl, maker


def main(argv):
    pics = load(argv[1])
    os.makedirs(argv[2], exist_ok=True)
    title(pics).save(os.path.join(argv[2], "title.png"))
    playing(pics).save(os.path.join(argv[2], "playing.png"))
    music(pics).save(os.path.join(argv[2], "music.png"))
    sdl, maker = logo_screens(pics)
    sdl.save(os.path.join(argv[2], "sdl.png"))
    maker.save(os.path.join(argv[2], "maker.png"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
