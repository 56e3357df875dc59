// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The two full-window fades. Each frame is drawn afresh from a snapshot of the picture, so
// its darkness depends only on its own alpha.
#include "presentation/present.h"
#include "presentation/visuals.h"

namespace {

// One refresh at 60 Hz: each fade frame stays on show at least this long, so a player sees the
// six steps rather than a black flash.
enum { FadeFrameMs = 17 };

SDL_Surface* Snapshot(SDL_Surface* screen) { return SDL_ConvertSurface(screen, screen->format, 0); }

// Waits out what is left of FadeFrameMs since the last frame was presented.
void HoldSince(Uint32 shownAt) {
    const Uint32 elapsed = SDL_GetTicks() - shownAt;
    if (elapsed < FadeFrameMs) Hold(FadeFrameMs - elapsed);
}

// Composes the frame, holds the frame before it (if any) until its time is up, and presents:
// the drawing is part of the wait. Still blocking: nothing is polled meanwhile.
void PresentFrame(Visuals& v, SDL_Surface* snapshot, Uint8 alpha, Uint32& shownAt, bool first) {
    SDL_BlitSurface(snapshot, nullptr, v.ScreenSurface, nullptr);
    v.DrawFadeTiles(alpha);
    if (!first) HoldSince(shownAt);
    Present();
    shownAt = SDL_GetTicks();
}

}  // namespace

// Alphas 255, 205, 155, 105, 55, then 0: dark to the picture in six presented frames, each on
// show for FadeFrameMs.
void Visuals::FadeIn() {
    SDL_Surface* snapshot = Snapshot(ScreenSurface);
    Uint32 shownAt = 0;
    for (int alpha = 255; alpha > 50; alpha -= 50)
        PresentFrame(*this, snapshot, static_cast<Uint8>(alpha), shownAt, alpha == 255);
    PresentFrame(*this, snapshot, 0, shownAt, false);
    SDL_FreeSurface(snapshot);
    HoldSince(shownAt);
}

// Alphas 0, 50, 100, 150, 200, then 255: the picture to dark in six presented frames, leaving
// the darkened picture in ScreenSurface.
void Visuals::FadeOut() {
    SDL_Surface* snapshot = Snapshot(ScreenSurface);
    Uint32 shownAt = 0;
    for (int alpha = 0; alpha <= 204; alpha += 50)
        PresentFrame(*this, snapshot, static_cast<Uint8>(alpha), shownAt, alpha == 0);
    PresentFrame(*this, snapshot, 255, shownAt, false);
    SDL_FreeSurface(snapshot);
    HoldSince(shownAt);
}
