// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Opening, resizing and switching the window, and showing the picture in it.
#include "presentation/window.h"

#include <algorithm>

#include "platform/platform.h"
#include "presentation/present.h"
#include "presentation/scaler.h"
#include "presentation/visuals.h"

namespace {

bool PictureIsWindow(const Visuals& v) { return v.ScreenSurface && v.ScreenSurface == v.WindowSurface; }

// A 640x640 surface in the window's pixel format, so the sprites (kept in that format) blit
// onto it as fast as onto the window.
SDL_Surface* NewPicture(const SDL_Surface* like) {
    const SDL_PixelFormat* f = like->format;
    return SDL_CreateRGBSurface(SDL_SWSURFACE, WindowWidth, WindowHeight, f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask,
                                f->Amask);
}

// The picture as it is now, in a surface of its own that outlives a new video mode.
SDL_Surface* KeepPicture(Visuals& v) {
    if (!v.ScreenSurface) return nullptr;
    if (!PictureIsWindow(v)) return v.ScreenSurface;
    SDL_Surface* kept = NewPicture(v.ScreenSurface);
    if (kept) SDL_BlitSurface(v.ScreenSurface, nullptr, kept, nullptr);
    return kept;
}

Uint32 ModeFlags(bool fullscreen) { return fullscreen ? SDL_FULLSCREEN : SDL_RESIZABLE; }

// Sets the video mode and puts the picture back: into the window itself at 640x640, else into
// a surface of ours, with the window black around where it shows.
bool SetMode(bool fullscreen, int width, int height) {
    Visuals& v = *visuals;
    SDL_Surface* kept = KeepPicture(v);
    SDL_Surface* window = SDL_SetVideoMode(width, height, 0, ModeFlags(fullscreen));
    ForgetShownPicture();
    if (!window) {
        // The picture lives on in our copy; the window is whatever SDL still has.
        v.WindowSurface = SDL_GetVideoSurface();
        if (kept) v.ScreenSurface = kept;
        return false;
    }
    v.WindowSurface = window;
    v.Display.Fullscreen = fullscreen ? 1 : 0;
    v.PictureArea = FitPicture(window->w, window->h);
    if (window->w == WindowWidth && window->h == WindowHeight) {
        if (kept) {
            SDL_BlitSurface(kept, nullptr, window, nullptr);
            SDL_FreeSurface(kept);
        }
        v.ScreenSurface = window;
    } else {
        v.ScreenSurface = kept ? kept : NewPicture(window);
        if (!v.ScreenSurface) return false;
        SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
    }
    SDL_SetClipRect(v.ScreenSurface, nullptr);
    return true;
}

int Side(int side) { return std::max<int>(SmallestWindowSide, std::min<int>(visuals->LargestSide, side)); }

bool Settling(const Visuals& v) { return v.SwitchedAt && SDL_GetTicks() - v.SwitchedAt < SwitchSettleMs; }

}  // namespace

void ReadDesktopSize() {
    Visuals& v = *visuals;
    v.LargestSide = DisplaySideLimit(LargestWindowSide);
    // Before the first video mode SDL reports the desktop's own mode.
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    v.DesktopWidth = info && info->current_w > 0 ? std::min<int>(v.LargestSide, info->current_w) : 0;
    v.DesktopHeight = info && info->current_h > 0 ? std::min<int>(v.LargestSide, info->current_h) : 0;
}

bool OpenWindow() {
    Visuals& v = *visuals;
    DisplayChoice& d = v.Display;
    d.WindowedWidth = Side(d.WindowedWidth);
    d.WindowedHeight = Side(d.WindowedHeight);
    bool fullscreen = d.Fullscreen && v.DesktopWidth > 0 && v.DesktopHeight > 0;
    if (fullscreen && SetMode(true, v.DesktopWidth, v.DesktopHeight)) return true;
    if (SetMode(false, d.WindowedWidth, d.WindowedHeight)) return true;
    // What the window could always be.
    d.WindowedWidth = WindowWidth;
    d.WindowedHeight = WindowHeight;
    return SetMode(false, WindowWidth, WindowHeight);
}

void ReleaseWindow() {
    Visuals& v = *visuals;
    ForgetShownPicture();
    if (v.ScreenSurface && !PictureIsWindow(v)) SDL_FreeSurface(v.ScreenSurface);
    v.ScreenSurface = nullptr;
    v.WindowSurface = nullptr;
}

void RepaintWindow() {
    // The window's surface still holds what was last shown (scaled, or the picture itself).
    SDL_Surface* shown = visuals->WindowSurface ? visuals->WindowSurface : visuals->ScreenSurface;
    if (shown) SDL_Flip(shown);
}

void ToggleFullscreen() {
    Visuals& v = *visuals;
    const DisplayChoice& d = v.Display;
    bool done = false;
    if (d.Fullscreen) done = SetMode(false, d.WindowedWidth, d.WindowedHeight);
    else if (v.DesktopWidth > 0 && v.DesktopHeight > 0) done = SetMode(true, v.DesktopWidth, v.DesktopHeight);
    // A refused switch leaves the window as it was.
    if (!done && !SetMode(d.Fullscreen, v.WindowSurface ? v.WindowSurface->w : WindowWidth,
                          v.WindowSurface ? v.WindowSurface->h : WindowHeight))
        return;
    v.SwitchedAt = SDL_GetTicks();
    Present();
}

void ResizeWindow(int width, int height) {
    Visuals& v = *visuals;
    width = Side(width);
    height = Side(height);
    // Fullscreen keeps the desktop's size; a window already that size only needs its picture;
    // just after a switch the size reported may be the one from before it, and the size is
    // looked at again once that is over.
    if (!v.Display.Fullscreen && Settling(v)) {
        v.HeldBackWidth = width;
        v.HeldBackHeight = height;
        Present();
        return;
    }
    if (v.Display.Fullscreen || (v.WindowSurface && v.WindowSurface->w == width && v.WindowSurface->h == height)) {
        Present();
        return;
    }
    if (!SetMode(false, width, height)) return;
    v.Display.WindowedWidth = width;
    v.Display.WindowedHeight = height;
    Present();
}

void SettleWindow() {
    Visuals& v = *visuals;
    if (!v.HeldBackWidth || Settling(v)) return;
    int width = v.HeldBackWidth, height = v.HeldBackHeight;
    v.HeldBackWidth = v.HeldBackHeight = 0;
    if (v.Display.Fullscreen) return;
    ManagedWindowSize(width, height);
    ResizeWindow(width, height);
}

bool WindowToPicture(int windowX, int windowY, int& pictureX, int& pictureY) {
    const Visuals& v = *visuals;
    if (PictureIsWindow(v) || !v.WindowSurface) {
        pictureX = windowX;
        pictureY = windowY;
        return true;
    }
    const SDL_Rect& a = v.PictureArea;
    int x = windowX - a.x, y = windowY - a.y;
    if (x < 0 || y < 0 || x >= a.w || y >= a.h) return false;
    pictureX = x * WindowWidth / a.w;
    pictureY = y * WindowHeight / a.h;
    return true;
}
