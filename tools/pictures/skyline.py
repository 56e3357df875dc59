#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
"""The 640x640 night backdrop: a fortress city under a starry sky.

The picture sits behind the playfield (well at x 15..399, darkened by
half-transparent black boxes) and the score panel (x 404..640), and behind
the title menu. So the sky is a quiet gradient, the silhouettes are dark
and low in contrast, and the bright things (moon, gold tips, windows) are
small. The crenellated wall fills the bottom third.
"""

import math
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from common import (CITY_FAR, CITY_MID, CITY_NEAR, GOLD, GOLD_LIGHT, NIGHT_GLOW, NIGHT_HIGH,
                    NIGHT_HORIZON, NIGHT_MID, NIGHT_ZENITH, darken, lighten, mix, quantise, remap,
                    vertical_gradient, write_gif)

W = H = 640
S = 2  # drawn at twice the size and averaged down, for smooth outlines

WALL_TOP = 548
MOON = (600, 88, 23)   # centre x, centre y, radius
PANEL_X = 404          # the score panel's left edge: its numbers stand on this part of the sky
PANEL_CALM_TOP = 96    # from here down the panel is kept free of bright detail


class Canvas:
    """Drawing in window pixels on the supersampled picture."""

    def __init__(self, image):
        self.image = image
        self.draw = ImageDraw.Draw(image)

    def poly(self, points, fill):
        self.draw.polygon([(x * S, y * S) for x, y in points], fill=fill)

    def rect(self, x0, y0, x1, y1, fill):
        self.draw.rectangle([x0 * S, y0 * S, x1 * S - 1, y1 * S - 1], fill=fill)

    def ellipse(self, x0, y0, x1, y1, fill):
        self.draw.ellipse([x0 * S, y0 * S, x1 * S, y1 * S], fill=fill)


# ------------------------------------------------------------------ shapes --
def onion(c, cx, base_y, radius, height, fill, rim, tip=GOLD, stripes=0):
    """An onion dome: a short neck, a bulb that overhangs its drum and an
    S-curved top drawn out to a spike, with a thin moonlit rim on the right,
    faint spiral bands and a gold finial."""
    profile = []
    steps = 48
    for i in range(steps + 1):
        t = i / steps
        if t < 0.06:
            f = 0.56
        elif t < 0.4:
            f = 0.56 + 0.44 * math.sin((t - 0.06) / 0.34 * math.pi / 2)
        else:
            u = (t - 0.4) / 0.6
            f = 0.5 * (1 + math.cos(math.pi * u)) * (1 - 0.04 * u)
        profile.append((f, base_y - t * height))
    outline = [(cx + radius * f, y) for f, y in profile] + \
              [(cx - radius * f, y) for f, y in profile[::-1]]
    c.poly(outline, rim)
    # The face is the same bulb shifted left: the moon lights the right edge.
    c.poly([(x - 1.3, y + 0.4) for x, y in outline], fill)
    band = mix(fill, rim, 0.5)
    for k in range(stripes):
        pts = []
        for i, (f, y) in enumerate(profile[3:-6]):
            t = (base_y - y) / height
            phase = 2 * math.pi * k / stripes + 2.4 * t
            if math.cos(phase) > 0.15:
                pts.append((cx + radius * f * 0.96 * math.sin(phase) - 0.6, y))
            elif len(pts) > 1:
                c.draw.line([(x * S, y * S) for x, y in pts], fill=band, width=S)
                pts = []
            else:
                pts = []
        if len(pts) > 1:
            c.draw.line([(x * S, y * S) for x, y in pts], fill=band, width=S)
    top = base_y - height
    c.rect(cx - 0.6, top - radius * 0.7 - 4, cx + 0.7, top + 2, darken(tip, 0.25))
    c.ellipse(cx - 2.0, top - 1.8, cx + 2.0, top + 2.2, tip)
    # A small cross-bar on the finial.
    bar = top - radius * 0.5 - 2
    c.rect(cx - 3.0, bar, cx + 3.0, bar + 1.2, darken(tip, 0.12))


def drum(c, cx, top_y, bottom_y, half_w, fill, rim, windows=(), lit=None):
    c.rect(cx - half_w, top_y, cx + half_w, bottom_y, fill)
    c.rect(cx + half_w - 1, top_y, cx + half_w, bottom_y, rim)
    c.rect(cx - half_w - 1.5, top_y, cx + half_w + 1.5, top_y + 2, rim)
    for i, (wx, wy) in enumerate(windows):
        colour = lit if lit and i % 2 == 0 else darken(fill, 0.5)
        c.rect(cx + wx - 1, top_y + wy, cx + wx + 1, top_y + wy + 5, colour)


def tent_tower(c, cx, base_y, half_w, shaft_h, roof_h, fill, rim, tip=GOLD, tiers=2,
               lit=None, rnd=None):
    """A square tower with a tall pointed roof, in tiers that step in."""
    y = base_y
    w = half_w
    for tier in range(tiers):
        h = shaft_h * (0.62 if tier == 0 else 0.38 / max(1, tiers - 1))
        c.rect(cx - w, y - h, cx + w, y, fill)
        c.rect(cx + w - 1.2, y - h, cx + w, y, rim)
        # Cornice with little merlons.
        c.rect(cx - w - 2, y - h - 2, cx + w + 2, y - h, rim)
        n = max(2, int(w // 3))
        for k in range(n + 1):
            mx = cx - w - 2 + k * (2 * w + 4) / n
            c.rect(mx - 0.8, y - h - 4.5, mx + 0.8, y - h - 2, rim)
        # Windows: narrow arches, some lit.
        if rnd is not None:
            for k in range(int(h // 26)):
                wy = y - h + 10 + k * 26
                for wx in (-w * 0.45, w * 0.45) if w > 7 else (0,):
                    colour = lit if lit and rnd.random() < 0.2 else darken(fill, 0.4)
                    c.rect(cx + wx - 1.2, wy, cx + wx + 1.2, wy + 6, colour)
        y -= h + 4.5
        w *= 0.72
    c.poly([(cx - w - 2.5, y), (cx + w + 2.5, y), (cx, y - roof_h)], rim)
    c.poly([(cx - w - 2.5, y), (cx + w + 1.2, y), (cx - 0.4, y - roof_h + 1.5)], fill)
    c.rect(cx - 0.5, y - roof_h - 7, cx + 0.6, y - roof_h + 1, darken(tip, 0.25))
    star(c, cx, y - roof_h - 9, 3.6, tip)


def star(c, cx, cy, r, fill):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.42
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    c.poly(pts, fill)


def block_row(c, rnd, y_base, x0, x1, min_h, max_h, fill, rim, lit, lit_odds):
    """A row of plain roofs (houses, halls) between x0 and x1."""
    x = x0
    while x < x1:
        w = rnd.randint(14, 34)
        h = rnd.randint(min_h, max_h)
        c.rect(x, y_base - h, x + w, y_base, fill)
        c.rect(x, y_base - h, x + w, y_base - h + 1, rim)
        if rnd.random() < 0.45:     # gabled roof
            c.poly([(x - 1, y_base - h), (x + w + 1, y_base - h),
                    (x + w / 2, y_base - h - w * 0.45)], fill)
        for k in range(rnd.randint(0, 2)):
            if rnd.random() < lit_odds:
                wx = x + rnd.randint(3, max(3, w - 5))
                wy = y_base - h + rnd.randint(4, max(4, h - 8))
                c.rect(wx, wy, wx + 2, wy + 3, lit)
        x += w + rnd.randint(-3, 2)


# ------------------------------------------------------------------- layers --
def sky(rnd):
    img = vertical_gradient((W * S, H * S),
                            [(0.0, NIGHT_ZENITH), (0.3, NIGHT_HIGH), (0.58, NIGHT_MID),
                             (0.76, NIGHT_HORIZON), (0.86, NIGHT_GLOW), (1.0, NIGHT_GLOW)])
    # Faint bands of cloud: long soft streaks, barely lighter than the sky.
    clouds = Image.new("L", img.size, 0)
    d = ImageDraw.Draw(clouds)
    for _ in range(14):
        y = rnd.uniform(150, 430)
        x = rnd.uniform(-100, 640)
        L = rnd.uniform(120, 320)
        t = rnd.uniform(3, 8)
        d.ellipse([x * S, (y - t) * S, (x + L) * S, (y + t) * S], fill=rnd.randint(20, 40))
    clouds = clouds.filter(ImageFilter.GaussianBlur(7 * S))
    img.paste(Image.new("RGB", img.size, (120, 90, 160)), (0, 0), clouds)
    return img


def stars(img, rnd, calm=False):
    c = Canvas(img)
    mx, my, mr = MOON
    for _ in range(260):
        x = rnd.uniform(0, W)
        # Denser near the top, thinning towards the glow of the horizon.
        y = (rnd.random() ** 1.6) * 420
        if (x - mx) ** 2 + (y - my) ** 2 < (mr + 30) ** 2:
            continue
        bright = rnd.random() ** 2.2
        tint = rnd.choice([(200, 210, 255), (255, 240, 220), (230, 230, 255)])
        colour = mix(mix(NIGHT_MID, NIGHT_HIGH, y / 420), tint, 0.25 + 0.7 * bright)
        size = 0.5 + bright * 0.8
        if calm and x >= PANEL_X - 8 and y >= PANEL_CALM_TOP:
            continue  # after every draw of the random stream, so the other stars stay put
        c.ellipse(x - size, y - size, x + size, y + size, colour)
        if bright > 0.8:        # a few twinkle with a small cross of light
            arm = 2.5 + bright * 3
            c.rect(x - arm, y - 0.25, x + arm, y + 0.25, mix(colour, NIGHT_HIGH, 0.45))
            c.rect(x - 0.25, y - arm, x + 0.25, y + arm, mix(colour, NIGHT_HIGH, 0.45))


def moon(img):
    mx, my, mr = MOON
    halo = Image.new("L", img.size, 0)
    ImageDraw.Draw(halo).ellipse([(mx - mr * 2.4) * S, (my - mr * 2.4) * S,
                                  (mx + mr * 2.4) * S, (my + mr * 2.4) * S], fill=70)
    halo = halo.filter(ImageFilter.GaussianBlur(14 * S))
    img.paste(Image.new("RGB", img.size, (150, 130, 200)), (0, 0), halo)
    disc = Image.new("L", img.size, 0)
    dd = ImageDraw.Draw(disc)
    dd.ellipse([(mx - mr) * S, (my - mr) * S, (mx + mr) * S, (my + mr) * S], fill=255)
    # A waxing crescent: cut by a second disc from the upper left.
    cut = Image.new("L", img.size, 0)
    ImageDraw.Draw(cut).ellipse([(mx - mr - 11) * S, (my - mr - 5) * S,
                                 (mx + mr - 11) * S, (my + mr - 5) * S], fill=255)
    lit = ImageChops.subtract(disc, cut)
    earthshine = ImageChops.multiply(disc, cut).point(lambda v: v * 22 // 255)
    img.paste(Image.new("RGB", img.size, (140, 130, 190)), (0, 0), earthshine)
    face = vertical_gradient(img.size, [(0, (255, 250, 226)), (1, (236, 220, 184))],
                             (my - mr) * S, (my + mr) * S)
    img.paste(face, (0, 0), lit)
    craters = Image.new("L", img.size, 0)
    cd = ImageDraw.Draw(craters)
    for (dx, dy, r) in ((10, 6, 3.5), (14, -6, 2.5), (4, 14, 2.2), (16, 8, 1.6)):
        cd.ellipse([(mx + dx - r) * S, (my + dy - r) * S, (mx + dx + r) * S,
                    (my + dy + r) * S], fill=60)
    img.paste(Image.new("RGB", img.size, (190, 170, 140)), (0, 0),
              ImageChops.multiply(craters, lit))


def far_city(img, rnd, calm=False):
    """Distant roofs and spires, just darker than the glowing horizon. Calm, the spires behind
    the panel have dim tips."""
    c = Canvas(img)
    fill, rim = CITY_FAR, lighten(CITY_FAR, 0.08)
    block_row(c, rnd, 520, -10, 650, 22, 60, fill, rim, darken(GOLD, 0.35), 0.25)
    for x, h in ((90, 150), (205, 130), (300, 110), (455, 140), (560, 120)):
        tip = darken(GOLD, 0.7) if calm and x >= PANEL_X else darken(GOLD, 0.3)
        tent_tower(c, x, 520, 6, h * 0.55, h * 0.32, fill, rim, tip=tip, tiers=1)


def cathedral(img, rnd):
    """Clustered onion domes on slender drums, the heart of the city, left of
    the middle: the tallest in the centre, four smaller ones round it."""
    c = Canvas(img)
    fill, rim = CITY_MID, lighten(CITY_MID, 0.22)
    lit = mix(GOLD, CITY_MID, 0.3)
    base = 520
    c.rect(140, 468, 340, base + 2, fill)          # the church body
    c.rect(140, 466, 340, 469, rim)
    for gx in range(150, 336, 26):                 # gables along its roof line
        c.poly([(gx, 467), (gx + 13, 455), (gx + 26, 467)], fill)
        c.draw.line([((gx + 13) * S, 455 * S), ((gx + 26) * S, 467 * S)], fill=rim, width=S)
    domes = [  # cx, drum top, dome radius, dome height, spiral bands
        (164, 436, 13, 40, 4),
        (318, 432, 14, 42, 4),
        (198, 398, 18, 54, 5),
        (284, 392, 19, 56, 5),
        (241, 346, 26, 80, 6),
    ]
    for wx in range(156, 330, 22):                 # tall arched windows, two of them lit
        colour = lit if wx in (200, 266) else darken(fill, 0.4)
        c.rect(wx, 482, wx + 4, 500, colour)
        c.ellipse(wx, 479, wx + 4, 485, colour)
    for cx, top, r, h, bands in domes:
        drum(c, cx, top, 466, r * 0.6, fill, rim,
             windows=((-r * 0.28, 10), (r * 0.28, 10)) if r > 15 else ((0, 8),), lit=lit)
        onion(c, cx, top + 1, r, h, lighten(CITY_MID, 0.06), rim, stripes=bands)


def towers(img, rnd, calm=False):
    """Wall towers with tall pointed roofs, and the great gate tower on the right. Calm, the
    gate tower (behind the panel's numbers) has dark windows, a dim tip and no clock face."""
    c = Canvas(img)
    fill, rim = darken(CITY_MID, 0.18), lighten(CITY_MID, 0.18)
    lit = mix(GOLD_LIGHT, CITY_MID, 0.15)
    tent_tower(c, 60, WALL_TOP, 16, 150, 64, fill, rim, lit=lit, rnd=rnd)
    tent_tower(c, 372, WALL_TOP, 14, 120, 54, fill, rim, lit=lit, rnd=rnd)
    # The same random windows either way, so what follows is drawn alike.
    tent_tower(c, 548, WALL_TOP, 20, 200, 80, fill, rim, tiers=3,
               lit=darken(fill, 0.4) if calm else lit, tip=darken(GOLD, 0.7) if calm else GOLD, rnd=rnd)
    if not calm:
        # A clock face on the gate tower, dim gold.
        c.ellipse(548 - 7, 430 - 7, 548 + 7, 430 + 7, darken(GOLD, 0.45))
        c.ellipse(548 - 5, 430 - 5, 548 + 5, 430 + 5, darken(GOLD, 0.62))
        c.rect(547.6, 425.5, 548.6, 430.5, darken(GOLD, 0.3))
        c.rect(547.6, 429.5, 552, 430.5, darken(GOLD, 0.3))
    # Low halls between the towers on the right.
    block_row(c, rnd, WALL_TOP, 400, 640, 18, 42, fill, rim, lit, 0.35)
    block_row(c, rnd, WALL_TOP, 80, 150, 20, 40, fill, rim, lit, 0.35)


def wall(img, rnd):
    """The crenellated fortress wall: swallow-tail merlons on top, courses of
    brick faintly marked, a few loopholes."""
    c = Canvas(img)
    face = CITY_NEAR
    rim = lighten(CITY_NEAR, 0.16)
    joint = lighten(CITY_NEAR, 0.05)
    c.rect(0, WALL_TOP, W, H, face)
    c.rect(0, WALL_TOP, W, WALL_TOP + 2, rim)
    x = -4
    while x < W:
        # Swallow-tail merlon: 14 wide, 17 tall, with a V notch on top.
        c.poly([(x, WALL_TOP), (x, WALL_TOP - 17), (x + 7, WALL_TOP - 11),
                (x + 14, WALL_TOP - 17), (x + 14, WALL_TOP)], face)
        c.rect(x + 13, WALL_TOP - 17, x + 14, WALL_TOP, rim)
        c.draw.line([((x + 7) * S, (WALL_TOP - 11) * S), ((x + 14) * S, (WALL_TOP - 17) * S)],
                    fill=rim, width=S)
        x += 24
    for row, y in enumerate(range(WALL_TOP + 10, H, 11)):
        c.rect(0, y, W, y + 1, joint)
        off = 0 if row % 2 == 0 else 13
        for jx in range(off - 26, W, 26):
            c.rect(jx, y - 10, jx + 1, y, joint)
    for lx in range(34, W, 96):
        c.rect(lx, WALL_TOP + 20, lx + 2, WALL_TOP + 34, darken(face, 0.6))
    # A dim band of mist where the wall meets the city, to seat it.
    mist = Image.new("L", img.size, 0)
    ImageDraw.Draw(mist).rectangle([0, (WALL_TOP - 24) * S, W * S, (WALL_TOP + 2) * S],
                                   fill=40)
    mist = mist.filter(ImageFilter.GaussianBlur(8 * S))
    img.paste(Image.new("RGB", img.size, NIGHT_GLOW), (0, 0), mist)


def scene(calm):
    rnd = random.Random(2468)
    img = sky(rnd)
    stars(img, rnd, calm)
    moon(img)
    far_city(img, rnd, calm)
    cathedral(img, rnd)
    towers(img, rnd, calm)
    wall(img, rnd)
    return img.resize((W, H), Image.BOX)


def background():
    """The scene in 256 colours. The panel's part is the calm drawing, in the palette of the
    whole scene, so that every pixel left of the panel keeps its colour: the bright stars, the
    lit windows, the gold tips and the clock face that sat beside the panel's texts are left out
    there."""
    idx, palette = quantise(scene(calm=False), 256, True)
    calm = remap(scene(calm=True), palette, True)
    idx.paste(calm.crop((PANEL_X, 0, W, H)), (PANEL_X, 0))
    return idx, palette


def write_all(visuals):
    idx, palette = background()
    write_gif(f"{visuals}/Kremlin_Background.gif", idx, palette)
