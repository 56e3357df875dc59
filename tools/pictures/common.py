#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
"""Shared pieces of the picture tools: the game's palette, gradients, masks,
the gold title lettering and the writers for BMP and colour-keyed GIF files.

Everything here is deterministic: no clocks, no unseeded randomness, and the
colour quantisation of Pillow (median cut, Floyd-Steinberg) gives the same
result for the same input, so two runs write byte-identical files.
"""

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

# ---------------------------------------------------------------- palette --
# Night sky and shadows (deep blue-violet), from the zenith to the horizon.
NIGHT_ZENITH = (6, 5, 22)
NIGHT_HIGH = (14, 11, 42)
NIGHT_MID = (30, 21, 74)
NIGHT_HORIZON = (66, 40, 108)
NIGHT_GLOW = (104, 58, 120)
# Silhouettes, far to near.
CITY_FAR = (34, 26, 70)
CITY_MID = (23, 17, 50)
CITY_NEAR = (14, 10, 32)
# Warm gold of titles, highlights and lit windows.
GOLD_PALE = (255, 244, 190)
GOLD_LIGHT = (255, 222, 110)
GOLD = (250, 184, 52)
GOLD_ORANGE = (236, 128, 28)
GOLD_DEEP = (178, 78, 18)
GOLD_BROWN = (104, 44, 16)
# The dark outline shared by all lettering.
INK = (30, 13, 34)

# The seven piece colours: one hue each, and luminances spread out so that
# the pieces stay apart in greyscale too (blue darkest, yellow brightest).
PIECE_COLOURS = {
    "Red": (222, 38, 46),      # grey 94
    "Orange": (255, 140, 24),  # grey 161
    "Aqua": (80, 226, 236),    # grey 184
    "Yellow": (255, 226, 44),  # grey 214
    "Green": (44, 168, 52),    # grey 118
    "Blue": (30, 62, 214),     # grey 69
    "Purple": (186, 100, 240), # grey 142
}

KEY_GREEN = (0, 255, 0)
KEY_BLACK = (0, 0, 0)
KEY_LOGO = (153, 102, 0)

FONT_DIR = "/usr/share/fonts/truetype/"
FONT_NARROW_BOLD = FONT_DIR + "liberation/LiberationSansNarrow-Bold.ttf"
FONT_SANS_BOLD = FONT_DIR + "dejavu/DejaVuSans-Bold.ttf"
FONT_SANS = FONT_DIR + "dejavu/DejaVuSans.ttf"
FONT_SANS_CONDENSED_BOLD = FONT_DIR + "dejavu/DejaVuSansCondensed-Bold.ttf"
FONT_SERIF_BOLD = FONT_DIR + "liberation/LiberationSerif-Bold.ttf"


# ----------------------------------------------------------------- colour --
def mix(a, b, t):
    """Linear blend of two RGB triples, t = 0 gives a, t = 1 gives b."""
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def lighten(c, t):
    return mix(c, (255, 255, 255), t)


def darken(c, t):
    return mix(c, (0, 0, 0), t)


def luminance(c):
    return 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]


def ramp(stops, t):
    """Colour at t (0..1) along a list of (position, colour) stops."""
    if t <= stops[0][0]:
        return stops[0][1]
    for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
        if t <= p1:
            return mix(c0, c1, (t - p0) / (p1 - p0) if p1 > p0 else 1.0)
    return stops[-1][1]


def vertical_gradient(size, stops, top=0, bottom=None):
    """RGB image of the given size, coloured row by row along the stops;
    rows above `top` and below `bottom` take the end colours."""
    w, h = size
    if bottom is None:
        bottom = h - 1
    column = Image.new("RGB", (1, h))
    span = max(1, bottom - top)
    column.putdata([ramp(stops, min(1.0, max(0.0, (y - top) / span)))
                    for y in range(h)])
    return column.resize((w, h), Image.NEAREST)


# ------------------------------------------------------------------ masks --
def shifted(mask, dx, dy):
    """The mask moved by (dx, dy), with empty pixels coming in (no wrap)."""
    out = Image.new(mask.mode, mask.size, 0)
    out.paste(mask, (dx, dy))
    return out


def dilate(mask, radius):
    """Grow a mask by about `radius` pixels with an octagonal pen
    (alternating square and cross steps keep the corners round enough)."""
    out = mask
    for i in range(radius):
        if i % 2 == 0:
            out = out.filter(ImageFilter.MaxFilter(3))
        else:
            cross = out
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                cross = ImageChops.lighter(cross, shifted(out, dx, dy))
            out = cross
    return out


def solid(size, colour):
    return Image.new("RGB", size, colour)


def paint(canvas, colour_or_image, mask):
    """Paint a colour (or an RGB image) into an RGBA canvas through a mask."""
    if isinstance(colour_or_image, tuple):
        layer = Image.new("RGBA", canvas.size, colour_or_image + (255,))
    else:
        layer = colour_or_image.convert("RGBA")
    canvas.paste(layer, (0, 0), mask)


def text_mask(text, font_path, size, tracking=0, scale_x=1.0):
    """Grey mask of a line of text, cropped to its ink with no margin.
    `tracking` adds pixels between letters; `scale_x` squeezes the line."""
    font = ImageFont.truetype(font_path, size)
    width = int(sum(font.getlength(ch) for ch in text) + tracking * len(text)) + size
    height = size * 2
    mask = Image.new("L", (width, height), 0)
    draw = ImageDraw.Draw(mask)
    x = size // 2
    for ch in text:
        draw.text((x, size // 2), ch, font=font, fill=255)
        x += font.getlength(ch) + tracking
    mask = mask.crop(mask.getbbox())
    if scale_x != 1.0:
        mask = mask.resize((max(1, int(round(mask.width * scale_x))), mask.height),
                           Image.LANCZOS)
    return mask


def pad(mask, margin):
    out = Image.new(mask.mode, (mask.width + 2 * margin, mask.height + 2 * margin), 0)
    out.paste(mask, (margin, margin))
    return out


def bevel_light(mask, blur, depth):
    """Two masks (light, shade) that make a shape look pressed out of its
    surface, lit from the top left: edges facing up-left get light."""
    soft = mask.filter(ImageFilter.GaussianBlur(blur))
    ahead = shifted(soft, -depth, -depth)   # sample towards the bottom right
    behind = shifted(soft, depth, depth)    # sample towards the top left
    light = ImageChops.multiply(ImageChops.subtract(ahead, behind, 0.5), mask)
    shade = ImageChops.multiply(ImageChops.subtract(behind, ahead, 0.5), mask)
    return light, shade


# -------------------------------------------------------------- lettering --
GOLD_STOPS = [(0.0, GOLD_PALE), (0.18, GOLD_LIGHT), (0.5, GOLD),
              (0.78, GOLD_ORANGE), (1.0, GOLD_DEEP)]
LIT_STOPS = [(0.0, (255, 255, 240)), (0.25, (255, 246, 170)), (0.55, GOLD_LIGHT),
             (0.85, GOLD), (1.0, GOLD_ORANGE)]


def gold_lettering(text, cap_height, font_path=FONT_NARROW_BOLD, tracking=0.04,
                   scale_x=0.94, outline=3, extrude=0, stops=None, supersample=4,
                   shine=True):
    """The house lettering: bold condensed capitals, a gold-to-orange fill
    with a soft bevel, an optional orange-brown extrusion towards the bottom
    right and a dark outline. Returns an RGBA image at final size whose alpha
    is the anti-aliased outline; callers flatten it onto a matte and key it.
    `cap_height` is the height of the capitals in final pixels."""
    s = supersample
    stops = stops or GOLD_STOPS
    # Liberation capitals are about 0.72 em tall: pick the size that gives the cap height.
    size = int(round(cap_height * s / 0.72))
    letters = text_mask(text, font_path, size, int(size * tracking), scale_x)
    margin = (outline + extrude + 2) * s
    letters = pad(letters, margin)
    w, h = letters.size
    top, bottom = margin, h - margin

    # Extrusion: the letters stacked towards the bottom right, one pixel a step.
    body = letters
    if extrude:
        for i in range(1, extrude * s + 1):
            body = ImageChops.lighter(body, shifted(letters, i, i))
    ring = dilate(body, outline * s)

    canvas = Image.new("RGBA", (w, h), INK + (0,))
    paint(canvas, INK, ring)
    if extrude:
        side = vertical_gradient((w, h), [(0.0, GOLD_DEEP), (1.0, GOLD_BROWN)],
                                 top, bottom + extrude * s)
        paint(canvas, side, body)
        # A dark seam keeps the face apart from its own extrusion.
        paint(canvas, darken(GOLD_BROWN, 0.35), dilate(letters, s))
    fill = vertical_gradient((w, h), stops, top, bottom)
    paint(canvas, fill, letters)
    light, shade = bevel_light(letters, 1.6 * s, s)
    paint(canvas, (255, 250, 225), light.point(lambda v: min(255, v * 3)))
    paint(canvas, GOLD_BROWN, shade.point(lambda v: min(200, v * 2)))
    if shine:
        # A thin bright band across the upper third, like polished metal.
        band = Image.new("L", (w, h), 0)
        y0 = top + (bottom - top) * 0.22
        ImageDraw.Draw(band).rectangle([0, y0, w, y0 + s * max(1, cap_height // 28)],
                                       fill=120)
        band = ImageChops.multiply(band.filter(ImageFilter.GaussianBlur(s * 0.8)),
                                   letters.point(lambda v: v))
        paint(canvas, (255, 255, 235), band)
    canvas.putalpha(ring)
    return canvas.resize((w // s, h // s), Image.LANCZOS)


# -------------------------------------------------------- keyed pictures --
def flatten(rgba, matte, key, threshold=110):
    """Turn an RGBA picture into RGB plus a hard transparency mask for a
    colour key: pixels at least `threshold` opaque are blended onto `matte`
    (the colour they are expected to be drawn over) and kept, the rest are
    transparent."""
    rgb = Image.new("RGB", rgba.size, matte)
    rgb.paste(rgba.convert("RGB"), (0, 0), rgba.getchannel("A"))
    opaque = rgba.getchannel("A").point(lambda a: 255 if a >= threshold else 0)
    return rgb, opaque


def _nudge_from(colour, key):
    """A colour one step away from the key, so it never maps onto it."""
    r, g, b = colour
    if (r, g, b) != key:
        return colour
    return (r, g, b + 1 if b < 255 else b - 1)


def quantise(rgb, colours, dither, opaque=None, fill=None):
    """Palette image of an RGB picture with at most `colours` colours, built
    from the opaque pixels only. Returns (indices image, palette list)."""
    if opaque is not None:
        # Collect the opaque pixels into one strip so that the transparent
        # area does not take part in choosing the palette.
        data = [p for p, a in zip(rgb.getdata(), opaque.getdata()) if a]
        sample = Image.new("RGB", (len(data), 1))
        sample.putdata(data)
        # Transparent pixels take a palette colour, so no dither error leaks.
        base = Image.new("RGB", rgb.size, fill if fill else data[0])
        base.paste(rgb, (0, 0), opaque)
        rgb = base
    else:
        sample = rgb
    distinct = sample.getcolors(1 << 24)
    if distinct is not None and len(distinct) <= colours:
        palette = sorted(c for _, c in distinct)
    else:
        # Median cut, then a few k-means passes so small bright areas (the moon,
        # gold tips) keep their own colours instead of a muddy average.
        q = sample.quantize(colours, method=Image.MEDIANCUT, kmeans=3, dither=Image.NONE)
        flat = q.getpalette()[:3 * colours]
        palette = [tuple(flat[i:i + 3]) for i in range(0, len(flat), 3)]
        used = sorted(set(q.getdata()))
        palette = [palette[i] for i in used]
    return remap(rgb, palette, dither), palette


def remap(rgb, palette, dither):
    """Indices image of an RGB picture in a palette chosen before."""
    n = len(palette)
    padded = palette + [palette[0]] * (256 - n)
    pal_image = Image.new("P", (1, 1))
    pal_image.putpalette([v for c in padded for v in c])
    idx = rgb.quantize(palette=pal_image,
                       dither=Image.FLOYDSTEINBERG if dither else Image.NONE)
    # Padding entries repeat entry 0; fold any pixel that picked one back.
    if n < 256:
        idx = idx.point(lambda i: i if i < n else 0)
    return idx


def save_gif(path, image, key=None, opaque=None, colours=256, dither=True):
    """Write a 256-colour GIF. With a key, the pixels outside `opaque` get
    the key colour exactly, the key sits alone in its palette entry (also
    marked transparent in the file), and no picture colour equals it."""
    if key is None:
        idx, palette = quantise(image.convert("RGB"), colours, dither)
        out_palette = palette
    else:
        fill = None
        idx, palette = quantise(image.convert("RGB"), colours - 1, dither,
                                opaque, fill)
        palette = [_nudge_from(c, key) for c in palette]
        key_index = len(palette)
        out_palette = palette + [key]
        holes = opaque.point(lambda a: 0 if a else 255)
        idx.paste(key_index, (0, 0), holes)
    write_gif(path, idx, out_palette, len(out_palette) - 1 if key is not None else None)


def write_gif(path, idx, palette, transparency=None):
    """Write an indices image and its palette as a GIF."""
    img = Image.new("P", idx.size)
    img.putdata(list(idx.getdata()))
    # Unused entries repeat entry 0, so the key never appears twice.
    img.putpalette([v for c in palette for v in c]
                   + list(palette[0]) * (256 - len(palette)))
    params = {"optimize": False}
    if transparency is not None:
        params["transparency"] = transparency
    img.save(path, "GIF", **params)


def save_bmp(path, image):
    image.convert("RGB").save(path, "BMP")
