#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
"""The playfield boxes (32x32), the window icon and the fade tile.

A piece box is a bevelled block: a one-pixel seam, a 3-pixel bevel lit from
the top left, a softly shaded face and a small engraved mark. Each piece has
its own mark and its own brightness, so the pieces stay apart without hue.
"""

import random

from PIL import Image, ImageDraw, ImageFilter

from common import PIECE_COLOURS, darken, lighten, mix, save_bmp, save_gif

S = 4  # drawn four times larger, then averaged down to whole pixels

# Mark of each piece, drawn in the middle of its face.
PIECE_MARKS = {
    "Red": "dot",
    "Orange": "ring",
    "Aqua": "diamond",
    "Yellow": "plus",
    "Green": "bar",
    "Blue": "triangle",
    "Purple": "square",
}


def _bevelled(size, face_tl, face_br, top, left, bottom, right, seam, bevel):
    """A bevelled square at S times the final size: seam line, four bevel
    sides with mitred corners and a diagonal gradient on the face."""
    n = size * S
    img = Image.new("RGB", (n, n), seam)
    d = ImageDraw.Draw(img)
    o, b = S, (1 + bevel) * S          # outer edge of the bevel, inner edge
    far = n - S - 1
    d.polygon([(o, o), (far, o), (n - b - 1, b), (b, b)], fill=top)
    d.polygon([(o, o), (b, b), (b, n - b - 1), (o, far)], fill=left)
    d.polygon([(o, far), (b, n - b - 1), (n - b - 1, n - b - 1), (far, far)], fill=bottom)
    d.polygon([(far, o), (far, far), (n - b - 1, n - b - 1), (n - b - 1, b)], fill=right)
    span = n - 2 * b
    face = Image.new("RGB", (span, span))
    face.putdata([mix(face_tl, face_br, (x + y) / (2.0 * (span - 1)))
                  for y in range(span) for x in range(span)])
    img.paste(face, (b, b))
    return img, d


def _gloss(img, box_from, box_to, colour, strength):
    """A soft oval highlight on the upper left of the face."""
    glow = Image.new("L", img.size, 0)
    ImageDraw.Draw(glow).ellipse([box_from[0], box_from[1], box_to[0], box_to[1]],
                                 fill=strength)
    glow = glow.filter(ImageFilter.GaussianBlur(3 * S))
    img.paste(Image.new("RGB", img.size, colour), (0, 0), glow)


def _mark_shape(draw, kind, cx, cy, r, fill):
    """Draw one mark centred on (cx, cy) with half-size r (in S units)."""
    t = max(S * 3, int(r * 0.5))  # stroke of the hollow marks
    if kind == "dot":
        rr = int(r * 0.86)
        draw.ellipse([cx - rr, cy - rr, cx + rr, cy + rr], fill=fill)
    elif kind == "ring":
        draw.ellipse([cx - r, cy - r, cx + r, cy + r], fill=fill)
        return [("hole", (cx - r + t, cy - r + t, cx + r - t, cy + r - t))]
    elif kind == "diamond":
        draw.polygon([(cx, cy - r - S), (cx + r + S, cy), (cx, cy + r + S), (cx - r - S, cy)],
                     fill=fill)
    elif kind == "plus":
        h = int(t * 0.55)
        draw.rectangle([cx - r, cy - h, cx + r, cy + h], fill=fill)
        draw.rectangle([cx - h, cy - r, cx + h, cy + r], fill=fill)
    elif kind == "bar":
        h = int(r * 0.42)
        draw.rectangle([cx - r - S, cy - h, cx + r + S, cy + h], fill=fill)
    elif kind == "triangle":
        draw.polygon([(cx, cy - r - S), (cx + r + S, cy + r), (cx - r - S, cy + r)], fill=fill)
    elif kind == "square":
        draw.rectangle([cx - r, cy - r, cx + r, cy + r], fill=fill)
        return [("hole_rect", (cx - r + t, cy - r + t, cx + r - t, cy + r - t))]
    return []


def _engrave(img, kind, colour, depth_light, depth_dark):
    """Engrave a mark into the face: a light lip on its lower right (the
    lit far wall of the recess) and the dark recess itself."""
    n = img.width
    cx = cy = n // 2
    r = int(5.5 * S)
    for (dx, dy, c) in ((S, S, depth_light), (0, 0, depth_dark)):
        layer = Image.new("L", img.size, 0)
        ld = ImageDraw.Draw(layer)
        holes = _mark_shape(ld, kind, cx + dx, cy + dy, r, 255)
        for hole, box in holes:
            if hole == "hole":
                ld.ellipse(box, fill=0)
            else:
                ld.rectangle(box, fill=0)
        img.paste(Image.new("RGB", img.size, c), (0, 0), layer)


def piece_box(colour, mark, size=32, bevel=3):
    img, _ = _bevelled(size,
                       face_tl=lighten(colour, 0.16), face_br=darken(colour, 0.14),
                       top=lighten(colour, 0.58), left=lighten(colour, 0.34),
                       bottom=darken(colour, 0.42), right=darken(colour, 0.28),
                       seam=darken(colour, 0.62), bevel=bevel)
    n = size * S
    _gloss(img, (n * 0.2, n * 0.16), (n * 0.62, n * 0.42), lighten(colour, 0.5), 110)
    if mark:
        _engrave(img, mark, darken(colour, 0.5), lighten(colour, 0.55), darken(colour, 0.42))
    return img.resize((size, size), Image.BOX)


def black_box():
    """Empty cell, drawn at half opacity: a dark, barely bevelled hollow."""
    img, _ = _bevelled(32, face_tl=(16, 13, 36), face_br=(8, 6, 20),
                       top=(40, 34, 78), left=(30, 25, 62), bottom=(2, 2, 6),
                       right=(4, 3, 10), seam=(0, 0, 0), bevel=2)
    return img.resize((32, 32), Image.BOX)


def white_box():
    """Flash, shadow and bleach: nearly flat white with a faint bevel."""
    img, _ = _bevelled(32, face_tl=(252, 252, 255), face_br=(238, 238, 246),
                       top=(255, 255, 255), left=(252, 252, 255), bottom=(214, 214, 228),
                       right=(222, 222, 234), seam=(200, 200, 216), bevel=3)
    return img.resize((32, 32), Image.BOX)


def border_box():
    """The wall: cut stone in a running bond (one long stone above two half
    stones), cool grey-violet, with a chipped, speckled face. It tiles in
    both directions and shares nothing with the glossy pieces."""
    rnd = random.Random(1717)
    stone = (94, 88, 116)
    mortar = (30, 25, 44)
    img = Image.new("RGB", (32, 32), mortar)
    px = img.load()
    # Stones as (x0, x1, y0, y1) on a line that repeats every 32 pixels; the
    # lower course is offset by half a tile and wraps round the tile edge.
    courses = [((0, 30), (0, 14), 4), ((16, 46), (16, 30), -6)]
    for (x0, x1), (y0, y1), shade in courses:
        base = tuple(v + shade for v in stone)
        for y in range(y0, y1 + 1):
            for x in range(32):
                u = x if x >= x0 else x + 32          # position along the course
                if u > x1:
                    continue
                c = base
                if y == y0 or u == x0:
                    c = lighten(base, 0.34)
                elif y == y0 + 1 or u == x0 + 1:
                    c = lighten(base, 0.12)
                if y == y1 or u == x1:
                    c = darken(base, 0.42)
                elif y == y1 - 1 or u == x1 - 1:
                    c = darken(base, 0.16)
                n = rnd.randint(-8, 8)
                px[x, y] = tuple(max(0, min(255, v + n)) for v in c)
    # A few pits and a hairline crack in each course.
    for _ in range(10):
        x, y = rnd.randint(3, 28), rnd.randint(3, 28)
        if y not in (14, 15, 16, 30, 31):
            px[x, y] = darken(px[x, y], 0.4)
    for (x, y) in ((6, 5), (7, 6), (8, 6), (9, 7), (24, 21), (25, 22), (25, 23)):
        px[x, y] = darken(px[x, y], 0.32)
    return img


def icon():
    """Window icon: four small blocks in a square, readable at 16 pixels too."""
    img = Image.new("RGB", (32, 32), (10, 8, 26))
    for (name, x, y) in (("Red", 0, 0), ("Yellow", 16, 0), ("Aqua", 0, 16), ("Purple", 16, 16)):
        img.paste(piece_box(PIECE_COLOURS[name], None, size=16, bevel=2), (x, y))
    return img


def write_all(visuals):
    for name, colour in PIECE_COLOURS.items():
        save_gif(f"{visuals}/Box_{name}.gif", piece_box(colour, PIECE_MARKS[name]),
                 dither=False)
    save_gif(f"{visuals}/Box_Black.gif", black_box(), dither=False)
    save_gif(f"{visuals}/Box_White.gif", white_box(), dither=False)
    save_gif(f"{visuals}/Box_Border.gif", border_box(), dither=False)
    save_bmp(f"{visuals}/icon.bmp", icon())
    save_bmp(f"{visuals}/FadeIn_FadeOut_Screen.bmp", Image.new("RGB", (12, 12), (0, 0, 0)))
