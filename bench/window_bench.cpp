// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Showing the picture in windows of other sizes: the plain flip of a 640x640 window as it was
// and through the window's present, twice the size crisp, 1600x1600 smooth, a fade frame at
// twice the size. Needs a display of at least 1600x1600 (see README.md, "Measured").
#include <benchmark/benchmark.h>

#include "bench/bench_program.h"
#include "engine/brikka_engine.h"
#include "presentation/present.h"
#include "presentation/scaler.h"
#include "presentation/visuals.h"
#include "presentation/window.h"

// Repetitions give a median over runs rather than one mean.
enum { WindowRepetitions = 15 };

namespace {

// The window at side x side with a mid-game picture in it; false when SDL gave another size.
bool WindowOf(benchmark::State& state, int side) {
    ResizeWindow(side, side);
    SetUpMidGame();
    engine->DrawPlayfield(true);
    if (visuals->WindowSurface->w != side || visuals->WindowSurface->h != side) {
        state.SkipWithError("the window did not get its size");
        return false;
    }
    return true;
}

}  // namespace

// Today's flip of the window surface, as every screen did it before the window could change.
static void BM_Flip1xBefore(benchmark::State& state) {
    if (!WindowOf(state, 640)) return;
    for (auto _ : state) SDL_Flip(visuals->ScreenSurface);
}
BENCHMARK(BM_Flip1xBefore)->Unit(benchmark::kMillisecond)->Repetitions(WindowRepetitions)->DisplayAggregatesOnly();

static void BM_Present1x(benchmark::State& state) {
    if (!WindowOf(state, 640)) return;
    if (visuals->ScreenSurface != visuals->WindowSurface) state.SkipWithError("a copy at 1x");
    for (auto _ : state) Present();
}
BENCHMARK(BM_Present1x)->Unit(benchmark::kMillisecond)->Repetitions(WindowRepetitions)->DisplayAggregatesOnly();

// A whole new picture each time (as after a new window size): everything scaled and sent.
static void BM_Present2xNearest(benchmark::State& state) {
    if (!WindowOf(state, 1280)) return;
    for (auto _ : state) {
        ForgetShownPicture();
        Present();
    }
}
BENCHMARK(BM_Present2xNearest)->Unit(benchmark::kMillisecond)->Repetitions(WindowRepetitions)->DisplayAggregatesOnly();

static void BM_Present1600Smooth(benchmark::State& state) {
    if (!WindowOf(state, 1600)) return;
    for (auto _ : state) {
        ForgetShownPicture();
        Present();
    }
}
BENCHMARK(BM_Present1600Smooth)->Unit(benchmark::kMillisecond)->Repetitions(WindowRepetitions)->DisplayAggregatesOnly();

// One fade frame as both fades draw it, shown at twice the size.
static void BM_FadeFrame2x(benchmark::State& state) {
    if (!WindowOf(state, 1280)) return;
    RunFadeFrames(state);
}
BENCHMARK(BM_FadeFrame2x)->Unit(benchmark::kMillisecond)->Repetitions(WindowRepetitions)->DisplayAggregatesOnly();

// The scaling alone, without the flip.
static void BM_Scale1600Only(benchmark::State& state) {
    if (!WindowOf(state, 1600)) return;
    for (auto _ : state) ScalePicture(visuals->ScreenSurface, visuals->WindowSurface, visuals->PictureArea);
}
BENCHMARK(BM_Scale1600Only)->Unit(benchmark::kMillisecond)->Repetitions(WindowRepetitions)->DisplayAggregatesOnly();

// A move of the piece drawn and shown in a window of side x side (or the whole 1920x1080
// screen): as it was, the whole picture scaled and flipped, and now through Present(), which
// scales and sends only the bands that changed.
namespace {

void MoveAndDraw(int& step) {
    if (step++ % 2) engine->MovePieceLeft();
    else engine->MovePieceRight();
    engine->MoveRepeat = 0;
    engine->DrawPlayfield(true);
}

void MoveShownWhole(benchmark::State& state, int width, int height) {
    ResizeWindow(width, height);
    SetUpMidGame();
    int step = 0;
    for (auto _ : state) {
        MoveAndDraw(step);
        ScalePicture(visuals->ScreenSurface, visuals->WindowSurface, visuals->PictureArea);
        SDL_Flip(visuals->WindowSurface);
    }
}

void MoveShownChanged(benchmark::State& state, int width, int height) {
    ResizeWindow(width, height);
    SetUpMidGame();
    int step = 0;
    for (auto _ : state) {
        MoveAndDraw(step);
        Present();
    }
}

}  // namespace

static void BM_Move2xWhole(benchmark::State& state) { MoveShownWhole(state, 1280, 1280); }
BENCHMARK(BM_Move2xWhole)->Unit(benchmark::kMillisecond)->Repetitions(WindowRepetitions)->DisplayAggregatesOnly();
static void BM_Move2xChanged(benchmark::State& state) { MoveShownChanged(state, 1280, 1280); }
BENCHMARK(BM_Move2xChanged)->Unit(benchmark::kMillisecond)->Repetitions(WindowRepetitions)->DisplayAggregatesOnly();
static void BM_Move1920x1080Whole(benchmark::State& state) { MoveShownWhole(state, 1920, 1080); }
BENCHMARK(BM_Move1920x1080Whole)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(WindowRepetitions)
    ->DisplayAggregatesOnly();
static void BM_Move1920x1080Changed(benchmark::State& state) { MoveShownChanged(state, 1920, 1080); }
BENCHMARK(BM_Move1920x1080Changed)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(WindowRepetitions)
    ->DisplayAggregatesOnly();
static void BM_Move1x(benchmark::State& state) { MoveShownChanged(state, 640, 640); }
BENCHMARK(BM_Move1x)->Unit(benchmark::kMillisecond)->Repetitions(WindowRepetitions)->DisplayAggregatesOnly();
