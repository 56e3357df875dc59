// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
#include "presentation/picture_loading.h"

#include <cstdio>

#include "presentation/visuals.h"

// Turns a freshly read picture into one ready to blit: PreparePicture converts it, then applies
// its palette to the screen. The colour key belongs after that, on the converted surface, because
// SetColourKey maps the colour in the format of the surface it is given.
SDL_Surface* ToDisplayFormat(SDL_Surface* read) {
    if (!read) return nullptr;
    SDL_Surface* converted = SDL_DisplayFormat(read);
    // Freed even when the conversion failed, so the caller must not use read again.
    SDL_FreeSurface(read);
    return converted;
}

SDL_Surface* PreparePicture(SDL_Surface* read, const char* path) {
    SDL_Surface* picture = ToDisplayFormat(read);
    // A failed read arrives here as null too, so one message serves both failures.
    if (!picture) {
        fprintf(stderr, "Couldn't load %s: %s\n", path, SDL_GetError());
        return nullptr;
    }
    ApplyPictureColours(picture);
    return picture;
}

void ApplyPictureColours(SDL_Surface* picture) {
    SDL_Palette* own = picture->format->palette;
    SDL_Surface* screen = visuals->ScreenSurface;
    // Overwrites the screen's entries from 0 up, so the picture prepared last decides them.
    if (own && screen && screen->format->palette) SDL_SetColors(screen, own->colors, 0, own->ncolors);
}

void SetColourKey(SDL_Surface* picture, Uint8 red, Uint8 green, Uint8 blue) {
    SDL_SetColorKey(picture, SDL_SRCCOLORKEY, SDL_MapRGB(picture->format, red, green, blue));
}
