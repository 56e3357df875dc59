// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Text in the two fonts: placement by justification, the outlined face and the plain one.
#include "presentation/visuals.h"

namespace {

// Outline reach in pixels around the face.
enum { OutlineReach = 3 };

// The left edge for a justification. The width is the window's as a fixed number; any
// unknown justification places like JustifyLeft.
int LeftEdge(TTF_Font* font, const char* text, Sint16 x, Uint8 justify) {
    if (justify != JustifyCenter && justify != JustifyRight) return x;
    int w = 0, h = 0;
    TTF_SizeText(font, text, &w, &h);
    if (justify == JustifyCenter) return (WindowWidth - w) / 2;
    return WindowWidth - w - x;  // x is the distance from the right edge
}

// A text the renderer gave no image for (an empty text) draws nothing: the blit refuses null.
void BlitText(SDL_Surface* image, SDL_Surface* screen, int left, int top) {
    SDL_Rect corner = {static_cast<Sint16>(left), static_cast<Sint16>(top), 0, 0};
    SDL_BlitSurface(image, nullptr, screen, &corner);
}

}  // namespace

void Visuals::DrawTextOutlined(Uint8 font, const char* text, Uint8 red, Uint8 green, Uint8 blue, Sint16 x, Sint16 y,
                               Uint8 justify) {
    TTF_Font* face = Fonts[font];
    int left = LeftEdge(face, text, x, justify);
    // One black image serves all 49 outline blits.
    SDL_Color black = {0, 0, 0, 0};
    SDL_Surface* outline = TTF_RenderText_Solid(face, text, black);
    if (outline) {
        for (int dy = -OutlineReach; dy <= OutlineReach; ++dy)
            for (int dx = -OutlineReach; dx <= OutlineReach; ++dx) BlitText(outline, ScreenSurface, left + dx, y + dy);
        SDL_FreeSurface(outline);
    }
    SDL_Color colour = {red, green, blue, 0};
    SDL_Surface* image = TTF_RenderText_Blended(face, text, colour);
    if (image) {
        BlitText(image, ScreenSurface, left, y);
        SDL_FreeSurface(image);
    }
}

void Visuals::DrawText(Uint8 font, const char* text, Uint8 red, Uint8 green, Uint8 blue, Sint16 x, Sint16 y,
                       Uint8 justify) {
    TTF_Font* face = Fonts[font];
    int left = LeftEdge(face, text, x, justify);
    SDL_Color colour = {red, green, blue, 0};
    SDL_Surface* image = TTF_RenderText_Solid(face, text, colour);
    if (image) {
        BlitText(image, ScreenSurface, left, y);
        SDL_FreeSurface(image);
    }
}
