// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Start-up, frame loop and shut-down of the whole program.
#pragma once

#include <SDL.h>

// Runs the program from start-up to shut-down; 0 after a normal end, -1 when start-up fails.
int BrikkaMain();

// The three stages, separately callable for tests.
int StartUp();        // 1 when everything is ready for the frame loop, -1 on a failed start-up
void RunFrame();      // one frame: poll, one screen handler, sleep out the 47 ms budget
void RunFrameLoop();  // frames until QuitRequested
void ShutDown();      // save, then release everything in order
// Shut-down without the save: also safe after a start-up that failed half-way (the game itself
// never calls it then; tests do, to start the program again). Leaves every global pointer null.
void ReleaseEverything();

enum { FrameBudgetMs = 47 };

// Called by the frame loop with the current screen's id just before its handler runs; false
// skips the handler for this frame. Null in the game; the tests set it to see which screens ran.
using ScreenDispatchHook = bool (*)(Uint8 screen);
extern ScreenDispatchHook screenDispatchHook;
