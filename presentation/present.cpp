// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
#include "presentation/present.h"

#include "presentation/scaler.h"
#include "presentation/visuals.h"

// In a 640x640 window the picture is the window's own surface: a plain flip, no copy. In any
// other window the picture is scaled into its place first.
void Present() {
    Visuals& v = *visuals;
    if (!v.WindowSurface || v.ScreenSurface == v.WindowSurface) {
        if (v.ScreenSurface) SDL_Flip(v.ScreenSurface);
        return;
    }
    ScalePicture(v.ScreenSurface, v.WindowSurface, v.PictureArea);
    SDL_Flip(v.WindowSurface);
}

void Hold(Uint32 ms) { SDL_Delay(ms); }
