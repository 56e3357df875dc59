// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Reading the window and other surfaces back in tests: a pixel's raw value or its colour in the
// surface's own format, and whether a text's face stands on the window.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <ostream>

namespace testsupport {

struct Rgb {
    Uint8 R, G, B;
    bool operator==(const Rgb& o) const { return R == o.R && G == o.G && B == o.B; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << '(' << int(c.R) << ',' << int(c.G) << ',' << int(c.B) << ')';
}

// The pixel at (x, y) as the surface stores it, 1 to 4 bytes wide. Locked, so that a surface the
// blitter keeps run-length encoded is read as plain pixels.
inline Uint32 PixelValue(SDL_Surface* s, int x, int y) {
    SDL_LockSurface(s);
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    Uint32 value = 0;
    switch (s->format->BytesPerPixel) {
    case 1: value = *p; break;
    case 2: value = *reinterpret_cast<const Uint16*>(p); break;
    case 3: value = p[0] | p[1] << 8 | p[2] << 16; break;
    default: value = *reinterpret_cast<const Uint32*>(p); break;
    }
    SDL_UnlockSurface(s);
    return value;
}

// The colour of the pixel at (x, y), through the surface's format (palette or masks).
inline Rgb PixelAt(SDL_Surface* s, int x, int y) {
    Rgb c;
    SDL_GetRGB(PixelValue(s, x, y), s->format, &c.R, &c.G, &c.B);
    return c;
}

// True when every solid pixel of the text's face, rendered blended in colour with its left top at
// (x, y), stands on the screen in exactly that colour. The face of an outlined text is drawn in its
// exact colour, so this shows the text is there and not covered.
inline bool FaceShown(SDL_Surface* screen, TTF_Font* font, const char* text, int x, int y, Rgb colour) {
    SDL_Color c = {colour.R, colour.G, colour.B, 0};
    SDL_Surface* face = TTF_RenderText_Blended(font, text, c);
    if (!face) return false;
    int solid = 0, shown = 0;
    for (int iy = 0; iy < face->h; ++iy)
        for (int ix = 0; ix < face->w; ++ix) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(PixelValue(face, ix, iy), face->format, &r, &g, &b, &a);
            if (a != 255) continue;
            ++solid;
            shown += PixelAt(screen, x + ix, y + iy) == colour;
        }
    SDL_FreeSurface(face);
    return solid > 0 && shown == solid;
}

}  // namespace testsupport
