// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Outlined texts that a screen draws on every frame, rendered once: the panel of the playing
// screen redraws its labels and numbers far more often than they change.
#include <cstring>

#include "presentation/visuals.h"

namespace {

enum { OutlineReach = 3, OutlineSide = 2 * OutlineReach + 1 };

// The union of the 49 shifted black copies, in the solid image's own palette so that the one
// blit writes exactly the colour each of the 49 would have.
SDL_Surface* MergedOutline(SDL_Surface* solid) {
    if (!solid || !solid->format->palette) return nullptr;
    SDL_Surface* merged =
        SDL_CreateRGBSurface(SDL_SWSURFACE, solid->w + 2 * OutlineReach, solid->h + 2 * OutlineReach, 8, 0, 0, 0, 0);
    if (!merged) return nullptr;
    SDL_Palette* palette = solid->format->palette;
    SDL_SetPalette(merged, SDL_LOGPAL, palette->colors, 0, palette->ncolors);
    const Uint32 key = solid->format->colorkey;
    SDL_FillRect(merged, nullptr, key);
    for (int dy = 0; dy < OutlineSide; ++dy)
        for (int dx = 0; dx < OutlineSide; ++dx) {
            SDL_Rect corner = {static_cast<Sint16>(dx), static_cast<Sint16>(dy), 0, 0};
            SDL_BlitSurface(solid, nullptr, merged, &corner);
        }
    SDL_SetColorKey(merged, SDL_SRCCOLORKEY, key);
    return merged;
}

}  // namespace

void ReleaseKeptText(KeptText& kept) {
    SDL_FreeSurface(kept.Outline);
    SDL_FreeSurface(kept.Face);
    kept = KeptText();
}

void Visuals::KeepText(KeptText& kept, Uint8 font, const char* text, Uint8 red, Uint8 green, Uint8 blue) {
    TTF_Font* face = Fonts[font];
    if (kept.RenderedWith == face && kept.Red == red && kept.Green == green && kept.Blue == blue &&
        std::strcmp(kept.Text, text) == 0)
        return;
    ReleaseKeptText(kept);
    kept.RenderedWith = face;
    kept.Red = red;
    kept.Green = green;
    kept.Blue = blue;
    std::strncpy(kept.Text, text, TextBufferSize - 1);
    if (!face) return;
    int h = 0;
    TTF_SizeText(face, text, &kept.Width, &h);
    SDL_Color black = {0, 0, 0, 0};
    SDL_Surface* solid = TTF_RenderText_Solid(face, text, black);
    kept.Outline = MergedOutline(solid);
    SDL_FreeSurface(solid);
    SDL_Color colour = {red, green, blue, 0};
    kept.Face = TTF_RenderText_Blended(face, text, colour);
}

// Placed as DrawTextOutlined places its text.
void Visuals::DrawKeptText(const KeptText& kept, Sint16 x, Sint16 y, Uint8 justify) {
    int left = x;
    if (justify == JustifyCenter) left = (WindowWidth - kept.Width) / 2;
    else if (justify == JustifyRight) left = WindowWidth - kept.Width - x;
    if (kept.Outline) {
        SDL_Rect corner = {static_cast<Sint16>(left - OutlineReach), static_cast<Sint16>(y - OutlineReach), 0, 0};
        SDL_BlitSurface(kept.Outline, nullptr, ScreenSurface, &corner);
    }
    if (kept.Face) {
        SDL_Rect corner = {static_cast<Sint16>(left), y, 0, 0};
        SDL_BlitSurface(kept.Face, nullptr, ScreenSurface, &corner);
    }
}
