#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
"""The start-up logos: our emblem for the media library screen (drawn at
(150, 200) on a light-blue screen, 173/214/255) and the maker's logo and
name lettering (drawn at (0, 200) and (18, 466) on black; the web address
follows at y 560)."""

import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from common import (FONT_SANS_BOLD, FONT_SANS_CONDENSED_BOLD, GOLD, GOLD_DEEP, GOLD_LIGHT,
                    GOLD_PALE, INK, KEY_BLACK, KEY_GREEN, NIGHT_MID, darken,
                    dilate, flatten, gold_lettering, lighten, paint, save_gif,
                    text_mask, vertical_gradient)

S = 4
SDL_SCREEN = (173, 214, 255)


# ------------------------------------------------------------ media library --
def sdl_emblem():
    """Three stacked slabs (the layers of the name) under the big letters
    SDL, and the full name beneath a thin rule. 340 x 250."""
    w, h = 340 * S, 250 * S
    img = Image.new("RGBA", (w, h), SDL_SCREEN + (255,))
    d = ImageDraw.Draw(img)
    slabs = [(0, (58, 98, 178)), (1, (86, 136, 214)), (2, (130, 178, 240))]
    for i, colour in slabs:
        y = (150 - i * 26) * S
        x0, x1, dx, th = 30 * S, 310 * S, 28 * S, 14 * S
        top = [(x0 + dx, y - 18 * S), (x1 + dx, y - 18 * S), (x1, y), (x0, y)]
        d.polygon(top, fill=lighten(colour, 0.25))
        d.polygon([(x0, y), (x1, y), (x1, y + th), (x0, y + th)], fill=colour)
        d.polygon([(x1, y), (x1 + dx, y - 18 * S), (x1 + dx, y - 18 * S + th), (x1, y + th)],
                  fill=darken(colour, 0.25))
    # The letters stand on the top slab.
    letters = text_mask("SDL", FONT_SANS_BOLD, 118 * S)
    lx = (w - letters.width) // 2
    ly = 98 * S - letters.height
    body = Image.new("L", (w, h), 0)
    body.paste(letters, (lx, ly))
    shadow = body.filter(ImageFilter.GaussianBlur(3 * S))
    paint(img, (40, 70, 130), ImageChops.multiply(
        Image.new("L", (w, h), 130), shadow.transform(
            (w, h), Image.AFFINE, (1, 0, -6 * S, 0, 1, -4 * S))))
    paint(img, (16, 34, 86), dilate(body, 2 * S))
    fill = vertical_gradient((w, h), [(0, (255, 255, 255)), (0.45, (226, 240, 255)),
                                      (1, (150, 196, 246))], ly, ly + letters.height)
    paint(img, fill, body)
    # A gold spark on the dot of the emblem, the one warm note.
    cx, cy = 300 * S, 38 * S
    star = []
    for k in range(8):
        a = -math.pi / 2 + k * math.pi / 4
        r = (16 if k % 2 == 0 else 4) * S
        star.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d.polygon(star, fill=GOLD)
    # The full name.
    d.rectangle([30 * S, 186 * S, 338 * S, 188 * S], fill=(58, 98, 178))
    name = text_mask("Simple DirectMedia Layer", FONT_SANS_CONDENSED_BOLD, 25 * S)
    nx = (w - name.width) // 2
    paint(img, (24, 48, 110), _at(name, (nx, 202 * S), (w, h)))
    return img.convert("RGB").resize((340, 250), Image.LANCZOS)


def _at(mask, pos, size):
    out = Image.new("L", size, 0)
    out.paste(mask, pos)
    return out


# -------------------------------------------------------------------- maker --
def orvelle_emblem():
    """A gold ring holding a night sky with a crescent and three stars,
    with beams of light running out to both sides. 640 x 250, on black."""
    w, h = 640 * S, 250 * S
    cx, cy, r = 320 * S, 125 * S, 108 * S
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    # Beams: tapered bars of gold, fading into the black screen.
    for dy, thick in ((0, 5), (-14, 2), (14, 2)):
        beam = Image.new("L", (w, h), 0)
        bd = ImageDraw.Draw(beam)
        t = thick * S
        bd.polygon([(10 * S, cy + dy * S), (cx, cy + dy * S - t), (w - 10 * S, cy + dy * S),
                    (cx, cy + dy * S + t)], fill=255)
        fade = Image.new("L", (w, 1))
        fade.putdata([int(255 * (1 - abs(x - cx) / (cx - 10 * S)) ** 0.8)
                      if abs(x - cx) < cx - 10 * S else 0 for x in range(w)])
        beam = ImageChops.multiply(beam, fade.resize((w, h)))
        paint(img, GOLD_LIGHT if thick > 3 else GOLD, beam)
        img.putalpha(ImageChops.lighter(img.getchannel("A"), beam))
    disc = Image.new("L", (w, h), 0)
    ImageDraw.Draw(disc).ellipse([cx - r, cy - r, cx + r, cy + r], fill=255)
    ring_in = Image.new("L", (w, h), 0)
    ImageDraw.Draw(ring_in).ellipse([cx - r + 14 * S, cy - r + 14 * S, cx + r - 14 * S,
                                     cy + r - 14 * S], fill=255)
    outer = dilate(disc, 3 * S)
    paint(img, INK, outer)
    ring_fill = vertical_gradient((w, h), [(0, GOLD_PALE), (0.35, GOLD_LIGHT), (0.6, GOLD),
                                           (1, GOLD_DEEP)], cy - r, cy + r)
    paint(img, ring_fill, disc)
    # A groove round the middle of the ring.
    groove = ImageChops.subtract(dilate(ring_in, 5 * S), dilate(ring_in, 3 * S))
    paint(img, GOLD_DEEP, groove)
    paint(img, INK, dilate(ring_in, S))
    sky = vertical_gradient((w, h), [(0, (10, 8, 34)), (0.6, NIGHT_MID), (1, (70, 44, 112))],
                            cy - r, cy + r)
    paint(img, sky, ring_in)
    # Crescent moon.
    moon = Image.new("L", (w, h), 0)
    md = ImageDraw.Draw(moon)
    mr = 54 * S
    md.ellipse([cx - mr - 12 * S, cy - mr, cx + mr - 12 * S, cy + mr], fill=255)
    md.ellipse([cx - mr + 14 * S, cy - mr - 12 * S, cx + mr + 14 * S, cy + mr - 12 * S],
               fill=0)
    moon = ImageChops.multiply(moon, ring_in)
    paint(img, vertical_gradient((w, h), [(0, (255, 250, 224)), (1, GOLD_LIGHT)],
                                 cy - mr, cy + mr), moon)
    for (sx, sy, sr) in ((40, -36, 13), (58, 8, 8), (26, 36, 6)):
        pts = []
        for k in range(10):
            a = -math.pi / 2 + k * math.pi / 5
            rr = sr if k % 2 == 0 else sr * 0.42
            pts.append((cx + (sx + rr * math.cos(a)) * S, cy + (sy + rr * math.sin(a)) * S))
        ImageDraw.Draw(img).polygon(pts, fill=GOLD_PALE + (255,))
    img.putalpha(ImageChops.lighter(img.getchannel("A"), outer))
    return img.resize((640, 250), Image.LANCZOS)


def orvelle_name():
    """ORVELLE in the house lettering, widely spaced, with gold rules."""
    letters = gold_lettering("ORVELLE", 58, tracking=0.22, scale_x=1.0, outline=3, extrude=3)
    w, h = 604, letters.height + 18
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    img.alpha_composite(letters, ((w - letters.width) // 2, 0))
    d = ImageDraw.Draw(img)
    y = h - 8
    for x0, x1 in ((40, w // 2 - 40), (w // 2 + 40, w - 40)):
        d.rectangle([x0 - 1, y - 2, x1 + 1, y + 2], fill=INK + (255,))
        d.rectangle([x0, y - 1, x1, y + 1], fill=GOLD + (255,))
    for x in (w // 2 - 24, w // 2, w // 2 + 24):
        d.polygon([(x, y - 5), (x + 5, y), (x, y + 5), (x - 5, y)], fill=GOLD_LIGHT + (255,),
                  outline=INK + (255,))
    return img


def write_all(visuals):
    save_gif(f"{visuals}/Simple_Directmedia_Layer_Logo.gif", sdl_emblem())
    rgb, opaque = flatten(orvelle_emblem(), (0, 0, 0), KEY_GREEN)
    save_gif(f"{visuals}/Orvelle_Logo.gif", rgb, key=KEY_GREEN, opaque=opaque)
    rgb, opaque = flatten(orvelle_name(), (0, 0, 0), KEY_BLACK)
    save_gif(f"{visuals}/Orvelle_Logo_Text.gif", rgb, key=KEY_BLACK, opaque=opaque)
