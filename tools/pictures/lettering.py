#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
"""The title word logos and the fourteen menu buttons, all in the house
lettering (bold condensed capitals, gold to orange, dark outline).

Title layout they are sized for (window pixels): "BRIKKA" at (2, 20) and
"STRAVOK" at (253, 2) share one baseline; the "TM" text sits right of
STRAVOK from x 594; the best name (centred, up to ten letters) is drawn from
y 130 and the best score from y 180, so both words end above y 125; "100%"
at (464, 128) ends above the "5.9 Remix" text at y 184; buttons from y 230.
"""

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from common import (GOLD, GOLD_DEEP, GOLD_LIGHT, GOLD_PALE, INK, KEY_GREEN, KEY_LOGO,
                    LIT_STOPS, darken, flatten, gold_lettering, paint, save_gif,
                    vertical_gradient)

# Colour the keyed edges are blended with: the night sky behind the title.
TITLE_MATTE = (16, 12, 44)
S = 4


def fit_lettering(text, max_w, max_h, **kw):
    """The largest lettering of `text` that fits max_w x max_h."""
    lo, hi = 6, max_h          # lo always fits, hi + 1 never does
    best = gold_lettering(text, lo, **kw)
    while lo < hi:
        mid = (lo + hi + 1) // 2
        img = gold_lettering(text, mid, **kw)
        if img.width <= max_w and img.height <= max_h:
            lo, best = mid, img
        else:
            hi = mid - 1
    return best, lo


def title_words():
    """BRIKKA and STRAVOK at one cap height, on one baseline in the window."""
    kw = dict(outline=3, extrude=4, scale_x=0.9, tracking=0.03)
    brikka, cap_b = fit_lettering("BRIKKA", 248, 110, **kw)
    stravok, cap_s = fit_lettering("STRAVOK", 336, 110, **kw)
    cap = min(cap_b, cap_s)
    brikka = gold_lettering("BRIKKA", cap, **kw)
    stravok = gold_lettering("STRAVOK", cap, **kw)
    # STRAVOK is drawn 18 pixels higher than BRIKKA: a transparent band on
    # top puts both on the same line.
    raised = Image.new("RGBA", (stravok.width, stravok.height + 18), (0, 0, 0, 0))
    raised.paste(stravok, (0, 18))
    return brikka, raised


def hundred_percent():
    img, _ = fit_lettering("100%", 170, 54, outline=3, extrude=3, scale_x=0.94,
                           tracking=0.02)
    return img


def save_keyed(path, rgba, key, matte=TITLE_MATTE):
    rgb, opaque = flatten(rgba, matte, key)
    save_gif(path, rgb, key=key, opaque=opaque)


# ---------------------------------------------------------------- buttons --
BUTTON_W, BUTTON_H = 240, 44
BUTTONS = [("Start", "START"), ("Options", "OPTIONS"), ("High_Scores", "HIGH SCORES"),
           ("How_To_Play", "HOW TO PLAY"), ("History", "HISTORY"), ("Exit", "EXIT"),
           ("Back", "BACK")]


def _rounded(size, inset, radius):
    m = Image.new("L", size, 0)
    w, h = size
    ImageDraw.Draw(m).rounded_rectangle([inset, inset, w - 1 - inset, h - 1 - inset],
                                        radius=max(1, radius - inset), fill=255)
    return m


def button(word, lit):
    """A night-glass plate with a gold rim and the word in gold; the lit
    picture has a bright violet plate, a pale rim and a glow behind the word."""
    w, h = BUTTON_W * S, BUTTON_H * S
    r = 14 * S
    plate = Image.new("RGBA", (w, h), INK + (0,))
    outer = _rounded((w, h), 0, r)
    rim = _rounded((w, h), 2 * S, r)
    seam = _rounded((w, h), 4 * S, r)
    inner = _rounded((w, h), 5 * S, r)
    paint(plate, INK, outer)
    if lit:
        rim_fill = vertical_gradient((w, h), [(0, (255, 255, 236)), (0.5, GOLD_PALE),
                                              (1, GOLD_LIGHT)])
        glass = vertical_gradient((w, h), [(0, (150, 108, 226)), (0.48, (104, 70, 186)),
                                           (0.52, (84, 54, 164)), (1, (122, 84, 204))])
    else:
        rim_fill = vertical_gradient((w, h), [(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DEEP)])
        glass = vertical_gradient((w, h), [(0, (64, 46, 120)), (0.48, (40, 28, 86)),
                                           (0.52, (26, 18, 62)), (1, (38, 26, 80))])
    paint(plate, rim_fill, rim)
    paint(plate, darken(INK, 0.2) if not lit else (70, 40, 90), seam)
    paint(plate, glass, inner)
    # Glassy sheen on the upper half.
    sheen = Image.new("L", (w, h), 0)
    ImageDraw.Draw(sheen).rounded_rectangle([8 * S, 6 * S, w - 8 * S, h // 2 - S],
                                            radius=8 * S, fill=70 if lit else 40)
    sheen = ImageChops.multiply(sheen.filter(ImageFilter.GaussianBlur(2 * S)), inner)
    paint(plate, (255, 255, 255), sheen)
    if lit:
        halo = Image.new("L", (w, h), 0)
        ImageDraw.Draw(halo).ellipse([w * 0.18, h * 0.1, w * 0.82, h * 0.9], fill=150)
        halo = ImageChops.multiply(halo.filter(ImageFilter.GaussianBlur(8 * S)), inner)
        paint(plate, (255, 210, 120), halo)
    plate.putalpha(outer)
    plate = plate.resize((BUTTON_W, BUTTON_H), Image.LANCZOS)

    text = gold_lettering(word, 21, outline=2, scale_x=0.96, tracking=0.06,
                          stops=LIT_STOPS if lit else None, shine=not lit)
    plate.alpha_composite(text, ((BUTTON_W - text.width) // 2,
                                 (BUTTON_H - text.height) // 2 + 1))
    return plate


def write_all(visuals):
    brikka, stravok = title_words()
    save_keyed(f"{visuals}/Brikka_Logo.gif", brikka, KEY_LOGO)
    save_keyed(f"{visuals}/Stravok_Logo.gif", stravok, KEY_LOGO)
    save_keyed(f"{visuals}/100Dizoduz_Logo.gif", hundred_percent(), KEY_LOGO)
    for name, word in BUTTONS:
        save_keyed(f"{visuals}/Button_{name}.gif", button(word, False), KEY_GREEN)
        save_keyed(f"{visuals}/Button_{name}_Selected.gif", button(word, True), KEY_GREEN)
