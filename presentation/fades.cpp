// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The two full-window fades. Each frame is drawn afresh from the picture, made again by the
// caller or copied from a snapshot, so its darkness depends only on its own alpha.
#include "presentation/present.h"
#include "presentation/visuals.h"

namespace {

// One refresh at 60 Hz: each fade frame stays on show at least this long, so a player sees the
// six steps rather than a black flash.
enum { FadeFrameMs = 17 };

// Where a fade's picture comes from.
struct FadeSource {
    void (*Remake)();       // draws the picture into the window's picture again, if set
    SDL_Surface* Snapshot;  // else a copy of it
};

// A window-sized snapshot only when the picture cannot be made again; the menu backdrop is not
// on show during a fade, so the snapshot takes its memory.
FadeSource OpenSource(Visuals& v, void (*remake)()) {
    v.ReleaseMenuBackground();
    SDL_Surface* screen = v.ScreenSurface;
    return {remake, remake ? nullptr : SDL_ConvertSurface(screen, screen->format, 0)};
}

void CloseSource(const FadeSource& source) { SDL_FreeSurface(source.Snapshot); }

// Waits out what is left of FadeFrameMs since the last frame was presented.
void HoldSince(Uint32 shownAt) {
    const Uint32 elapsed = SDL_GetTicks() - shownAt;
    if (elapsed < FadeFrameMs) Hold(FadeFrameMs - elapsed);
}

// Composes the frame, holds the frame before it (if any) until its time is up, and presents:
// the drawing is part of the wait. Still blocking: nothing is polled meanwhile.
void PresentFrame(Visuals& v, const FadeSource& source, Uint8 alpha, Uint32& shownAt, bool first) {
    if (source.Remake) source.Remake();
    else SDL_BlitSurface(source.Snapshot, nullptr, v.ScreenSurface, nullptr);
    v.DrawFadeTiles(alpha);
    if (!first) HoldSince(shownAt);
    Present();
    shownAt = SDL_GetTicks();
}

}  // namespace

void Visuals::FadeIn() { FadeIn(nullptr); }

void Visuals::FadeOut() { FadeOut(nullptr); }

// Alphas 255, 205, 155, 105, 55, then 0: dark to the picture in six presented frames, each on
// show for FadeFrameMs.
void Visuals::FadeIn(void (*remake)()) {
    const FadeSource source = OpenSource(*this, remake);
    Uint32 shownAt = 0;
    for (int alpha = 255; alpha > 50; alpha -= 50)
        PresentFrame(*this, source, static_cast<Uint8>(alpha), shownAt, alpha == 255);
    PresentFrame(*this, source, 0, shownAt, false);
    CloseSource(source);
    HoldSince(shownAt);
}

// Alphas 0, 50, 100, 150, 200, then 255: the picture to dark in six presented frames, leaving
// the darkened picture in ScreenSurface.
void Visuals::FadeOut(void (*remake)()) {
    const FadeSource source = OpenSource(*this, remake);
    Uint32 shownAt = 0;
    for (int alpha = 0; alpha <= 204; alpha += 50)
        PresentFrame(*this, source, static_cast<Uint8>(alpha), shownAt, alpha == 0);
    PresentFrame(*this, source, 255, shownAt, false);
    CloseSource(source);
    HoldSince(shownAt);
}

// One frame half dark over the picture on show, held as a fade frame is, for a player who asked
// to move on: the next screen's fade-in starts from dark. Nothing is made again or copied; the
// half-dark picture is left in ScreenSurface.
void Visuals::FadeOutQuickly() {
    DrawFadeTiles(128);
    Present();
    Hold(FadeFrameMs);
}
