// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
// The pad re-scan the title and options screens make once a second while no pad is open: SDL's
// joystick subsystem stopped and started again (it lists the devices then) and the pads opened.
// Its time is the stall a frame takes when the re-scan falls in it.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "input/control.h"

static void BM_PadRescan(benchmark::State& state) {
    for (auto _ : state) {
        control->LastPadScanTicks = SDL_GetTicks() - 1000;  // due now
        control->LookForNewPads();
    }
    state.counters["pads"] = control->Joystick[0] ? 1 : 0;
}
BENCHMARK(BM_PadRescan)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly();

// A poll with a pad's inputs read through the action table (none open: the keyboard and mouse).
static void BM_PollInput(benchmark::State& state) {
    for (auto _ : state) control->PollInput();
}
BENCHMARK(BM_PollInput)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly();
