// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Records which screen handlers ran, for tests of the frame loop and of screen changes. The
// recorder sits on the frame loop's dispatch hook (app/program.h); by default it only records
// and then lets the real handler run, so nothing changes for other tests.
#pragma once

#include <SDL.h>
#include <vector>

namespace testsupport {

// Screen ids of the handlers called since the last reset, in call order.
const std::vector<Uint8>& ScreensRun();

// Called with the screen id before each handler runs (null for none): a test can, say, set
// QuitRequested in the middle of a frame.
using ScreenHook = void (*)(Uint8 screen);
void SetScreenHook(ScreenHook hook);

// false: handlers are recorded but the real ones do not run, so a frame-loop test does not
// depend on what the screens do. true by default.
void SetRealScreensRun(bool run);

// Clears the record, removes the hook and lets the real handlers run again.
void ResetScreenRecorder();

}  // namespace testsupport
