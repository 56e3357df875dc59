// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Shared by the intro, title, music-selection, options and help screen tests: the program is
// started by ProgramFixture, and a test drives one handler at a time with the input actions set
// directly in Control, as a frame after PollInput would leave them.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <string>

#include "core/game.h"
#include "input/control.h"
#include "presentation/visuals.h"
#include "screens/screen_table.h"
#include "tests/support/pixels.h"
#include "tests/support/program_fixture.h"
#include "tests/support/quiet_input.h"
#include "tests/support/test_support.h"

namespace screentest {

using testsupport::PixelAt;
using testsupport::QuietInput;
using testsupport::Rgb;

inline Rgb ScreenPixel(int x, int y) { return PixelAt(visuals->ScreenSurface, x, y); }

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

// One frame of handler with the input as set, then quiet input for the next frame. A screen the
// handler asked for is entered, as the frame loop enters it.
inline void Frame(void (*handler)()) {
    handler();
    CarryOutScreenRequest();
    QuietInput();
}

inline void Frames(void (*handler)(), int n) {
    for (int i = 0; i < n; ++i) Frame(handler);
}

// The Enter key on the current row: the menu button in that slot starts its press.
inline void PressEnter() { testsupport::TypeDefaultKey('>'); }

// After a failed test the window as it was left, in the test temporary folder (not the tree).
inline void SaveScreenshotOnFailure(const std::string& name) {
    if (!::testing::Test::HasFailure() || !visuals || !visuals->ScreenSurface) return;
    std::string path = ::testing::TempDir() + name + ".bmp";
    SDL_SaveBMP(visuals->ScreenSurface, path.c_str());
    std::printf("screenshot: %s\n", path.c_str());
}

}  // namespace screentest
