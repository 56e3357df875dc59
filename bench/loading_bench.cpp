// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Start-up loading: every sprite, button, track and sound read and converted, as start-up does.
#include <benchmark/benchmark.h>

#include "audio/audio.h"
#include "presentation/visuals.h"
#include "screens/buttons.h"

static void FreeMedia() {
    buttons->FreeButtons();
    visuals->FreeSprites();
    audio->FreeSounds();
    audio->FreeMusic();
}

static void BM_StartUpLoading(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        FreeMedia();
        state.ResumeTiming();
        int sprites = visuals->LoadSprites();
        int buttonsLoaded = buttons->LoadButtons();
        audio->LoadMusic();
        audio->LoadSounds();
        if (sprites != 1 || buttonsLoaded != 1) state.SkipWithError("a picture did not load");
    }
}
BENCHMARK(BM_StartUpLoading)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly();
