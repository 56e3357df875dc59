// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Filling the window, drawing a sprite at a given opacity, and the full-window tile pass.
#include "presentation/visuals.h"

namespace {

// The fade tile is laid on a 12-pixel grid: 54 x 54 draws cover the 640 x 640 window.
enum { FadeTileStep = 12, FadeTileLast = 636 };

}  // namespace

void Visuals::ClearScreen(Uint8 red, Uint8 green, Uint8 blue) {
    SDL_FillRect(ScreenSurface, nullptr, SDL_MapRGB(ScreenSurface->format, red, green, blue));
}

void Visuals::DrawSprite(Uint8 id, Sint16 x, Sint16 y, Uint8 alpha) { DrawPicture(Sprites[id], x, y, alpha); }

// The alpha holds for this one draw only: afterwards the picture blits opaque again.
void Visuals::DrawPicture(SDL_Surface* picture, Sint16 x, Sint16 y, Uint8 alpha) {
    if (!picture) return;
    SDL_Rect corner = {x, y, 0, 0};
    SDL_SetAlpha(picture, SDL_SRCALPHA, alpha);
    SDL_BlitSurface(picture, nullptr, ScreenSurface, &corner);
    SDL_SetAlpha(picture, 0, 255);
}

// The same pixels as a DrawSprite of the tile at each grid point, but the tile's alpha is set
// once for the pass rather than around each of the 2,916 blits (each toggle makes SDL pick its
// blit routine afresh): a fade draws this pass on every frame.
void Visuals::DrawFadeTiles(Uint8 alpha) {
    SDL_Surface* tile = Sprites[SpriteFadeTile];
    if (!tile) return;
    SDL_SetAlpha(tile, SDL_SRCALPHA, alpha);
    for (Sint16 y = 0; y <= FadeTileLast; y += FadeTileStep)
        for (Sint16 x = 0; x <= FadeTileLast; x += FadeTileStep) {
            SDL_Rect corner = {x, y, 0, 0};  // the blit clips and writes back the rectangle
            SDL_BlitSurface(tile, nullptr, ScreenSurface, &corner);
        }
    SDL_SetAlpha(tile, 0, 255);
}
