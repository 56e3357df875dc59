// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The real program, started once for all benchmarks: the window, fonts, pictures, buttons, tracks
// and sounds exactly as the game has them, with save folders in a temporary folder.
#pragma once

#include <benchmark/benchmark.h>

// Starts the program (StartUp) with everything loaded; false with a message when it failed.
bool StartBenchProgram();
// Releases everything without saving.
void StopBenchProgram();

// A game in mid-play: garbage in the lower rows, a score and lines on the panel, the shadow on,
// the piece high in the well, nothing waiting to be redrawn.
void SetUpMidGame();

// One fade frame per iteration, as both fades draw it: the picture on show copied back from a
// snapshot, the 2,916-tile pass at a stepping alpha, the present.
void RunFadeFrames(benchmark::State& state);
