// Shared by the intro, title, music-selection, options and help screen tests: the program is
// started by ProgramFixture, and a test drives one handler at a time with the input actions set
// directly in Control, as a frame after PollInput would leave them.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <string>

#include "app/game.h"
#include "input/control.h"
#include "presentation/visuals.h"
#include "tests/support/program_fixture.h"
#include "tests/support/test_support.h"

namespace screentest {

struct Rgb {
    Uint8 R, G, B;
    bool operator==(const Rgb& o) const { return R == o.R && G == o.G && B == o.B; }
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << '(' << int(c.R) << ',' << int(c.G) << ',' << int(c.B) << ')';
}

inline Rgb PixelOf(SDL_Surface* s, int x, int y) {
    SDL_LockSurface(s);
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    Uint32 value = 0;
    switch (s->format->BytesPerPixel) {
        case 1: value = *p; break;
        case 2: value = *reinterpret_cast<const Uint16*>(p); break;
        case 3: value = p[0] | p[1] << 8 | p[2] << 16; break;
        default: value = *reinterpret_cast<const Uint32*>(p); break;
    }
    SDL_UnlockSurface(s);
    Rgb c;
    SDL_GetRGB(value, s->format, &c.R, &c.G, &c.B);
    return c;
}

inline Rgb ScreenPixel(int x, int y) { return PixelOf(visuals->ScreenSurface, x, y); }

// Pixels of exactly this colour in the window rectangle [x0, x1) x [y0, y1). The faces of
// outlined text are drawn in their exact colour, so a count above 0 shows that a text is there.
inline int CountColour(int x0, int y0, int x1, int y1, Rgb colour) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (ScreenPixel(x, y) == colour) ++n;
    return n;
}

const Rgb Yellow = {255, 255, 0};
const Rgb White = {255, 255, 255};
const Rgb Green = {0, 255, 0};

// No direction, no button, no character, the pointer far from every zone.
inline void QuietInput() {
    for (int slot = 0; slot < SlotCount; ++slot) {
        control->Direction[slot] = DirectionNone;
        control->Button1[slot] = 0;
        control->Button2[slot] = 0;
    }
    control->KeyChar = 0;
    control->MouseX = -1000;
    control->MouseY = -1000;
}

// One frame of handler with the input as set, then quiet input for the next frame.
inline void Frame(void (*handler)()) {
    handler();
    QuietInput();
}

inline void Frames(void (*handler)(), int n) {
    for (int i = 0; i < n; ++i) Frame(handler);
}

// The Enter key on the current row: the menu button in that slot starts its press.
inline void PressEnter() { control->KeyChar = '>'; }

// After a failed test the window as it was left, in the test temporary folder (not the tree).
inline void SaveScreenshotOnFailure(const std::string& name) {
    if (!::testing::Test::HasFailure() || !visuals || !visuals->ScreenSurface) return;
    std::string path = ::testing::TempDir() + name + ".bmp";
    SDL_SaveBMP(visuals->ScreenSurface, path.c_str());
    std::printf("screenshot: %s\n", path.c_str());
}

}  // namespace screentest
