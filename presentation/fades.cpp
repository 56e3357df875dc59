// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The two full-window fades. Each frame is drawn afresh from a snapshot of the picture, so
// its darkness depends only on its own alpha.
#include "presentation/present.h"
#include "presentation/visuals.h"

namespace {

SDL_Surface* Snapshot(SDL_Surface* screen) { return SDL_ConvertSurface(screen, screen->format, 0); }

void PresentFrame(Visuals& v, SDL_Surface* snapshot, Uint8 alpha) {
    SDL_BlitSurface(snapshot, nullptr, v.ScreenSurface, nullptr);
    v.DrawFadeTiles(alpha);
    Present();
}

}  // namespace

// Alphas 255, 205, 155, 105, 55, then 0: dark to the picture in six presented frames.
void Visuals::FadeIn() {
    SDL_Surface* snapshot = Snapshot(ScreenSurface);
    for (int alpha = 255; alpha > 50; alpha -= 50) PresentFrame(*this, snapshot, alpha);
    PresentFrame(*this, snapshot, 0);
    SDL_FreeSurface(snapshot);
}

// Alphas 0, 50, 100, 150, 200, then 255: the picture to dark in six presented frames, leaving
// the darkened picture in ScreenSurface.
void Visuals::FadeOut() {
    SDL_Surface* snapshot = Snapshot(ScreenSurface);
    for (int alpha = 0; alpha <= 204; alpha += 50) PresentFrame(*this, snapshot, alpha);
    PresentFrame(*this, snapshot, 255);
    SDL_FreeSurface(snapshot);
}
