// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
#include "presentation/present.h"

#include <algorithm>
#include <cstring>

#include "presentation/scaler.h"
#include "presentation/visuals.h"

namespace {

// Each present of a scaled window sends at most this many rectangles; more changed bands are
// merged into the last one.
enum { MostChangedBands = 32, BandGapRows = 8 };

// The picture as it was last scaled into the window, to find what changed since; none at 1x.
SDL_Surface* shown = nullptr;
SDL_Surface* shownIn = nullptr;  // the window surface it was scaled into
SDL_Rect shownArea = {0, 0, 0, 0};

bool SameArea(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// The whole picture scaled and flipped, and kept as the picture on show.
void PresentWhole(Visuals& v) {
    ScalePicture(v.ScreenSurface, v.WindowSurface, v.PictureArea);
    SDL_Flip(v.WindowSurface);
    SDL_Surface* picture = v.ScreenSurface;
    if (shown && (shown->w != picture->w || shown->h != picture->h ||
                  shown->format->BitsPerPixel != picture->format->BitsPerPixel)) {
        SDL_FreeSurface(shown);
        shown = nullptr;
    }
    if (!shown) shown = SDL_ConvertSurface(picture, picture->format, SDL_SWSURFACE);
    else SDL_BlitSurface(picture, nullptr, shown, nullptr);
    shownIn = shown ? v.WindowSurface : nullptr;
    shownArea = v.PictureArea;
}

// The first and one past the last differing pixel of two rows, or false when they agree.
bool Differs(const Uint8* a, const Uint8* b, int bytes, int width, int& first, int& end) {
    const size_t rowBytes = static_cast<size_t>(width) * static_cast<size_t>(bytes);
    if (std::memcmp(a, b, rowBytes) == 0) return false;
    size_t left = 0, right = rowBytes;
    while (a[left] == b[left]) ++left;
    while (a[right - 1] == b[right - 1]) --right;
    first = static_cast<int>(left) / bytes;
    end = (static_cast<int>(right) + bytes - 1) / bytes;
    return true;
}

// The bands of rows that changed since the picture on show, each as wide as its changes (rows
// closer than BandGapRows join one band). The copy on show takes the changes.
int ChangedBands(SDL_Surface* picture, SDL_Rect* bands) {
    const int bytes = picture->format->BytesPerPixel;
    int count = 0;
    int lastChanged = -BandGapRows - 1;
    for (int y = 0; y < picture->h; ++y) {
        Uint8* now = static_cast<Uint8*>(picture->pixels) + y * picture->pitch;
        Uint8* before = static_cast<Uint8*>(shown->pixels) + y * shown->pitch;
        int first = 0, end = 0;
        if (!Differs(now, before, bytes, picture->w, first, end)) continue;
        std::memcpy(before + first * bytes, now + first * bytes, static_cast<size_t>((end - first) * bytes));
        if (count == 0 || (y - lastChanged > BandGapRows && count < MostChangedBands)) {
            bands[count++] =
                SDL_Rect{static_cast<Sint16>(first), static_cast<Sint16>(y), static_cast<Uint16>(end - first), 1};
        } else {
            SDL_Rect& band = bands[count - 1];
            const int left = std::min<int>(band.x, first), right = std::max<int>(band.x + band.w, end);
            band.x = static_cast<Sint16>(left);
            band.w = static_cast<Uint16>(right - left);
            band.h = static_cast<Uint16>(y + 1 - band.y);
        }
        lastChanged = y;
    }
    return count;
}

}  // namespace

// In a 640x640 window the picture is the window's own surface: a plain flip, no copy. In any
// other window the picture is scaled into its place: only the bands that changed since the
// last present, so a moved piece costs a few small rectangles at any window size.
void Present() {
    Visuals& v = *visuals;
    if (!v.WindowSurface || v.ScreenSurface == v.WindowSurface) {
        if (shown) ForgetShownPicture();
        if (v.ScreenSurface) SDL_Flip(v.ScreenSurface);
        return;
    }
    if (!shown || shownIn != v.WindowSurface || !SameArea(shownArea, v.PictureArea)) {
        PresentWhole(v);
        return;
    }
    SDL_Rect bands[MostChangedBands];
    SDL_Rect written[MostChangedBands];
    SDL_LockSurface(v.ScreenSurface);
    const int count = ChangedBands(v.ScreenSurface, bands);
    SDL_UnlockSurface(v.ScreenSurface);
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const SDL_Rect r = ScalePicturePart(v.ScreenSurface, v.WindowSurface, v.PictureArea, bands[i]);
        if (r.w && r.h) written[n++] = r;
    }
    if (n) SDL_UpdateRects(v.WindowSurface, n, written);
}

void ForgetShownPicture() {
    SDL_FreeSurface(shown);
    shown = nullptr;
    shownIn = nullptr;
}

void Hold(Uint32 ms) { SDL_Delay(ms); }
