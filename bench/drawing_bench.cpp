// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The frame costs: a full playing-screen redraw, an idle playing frame, one fade frame, a line of
// outlined text. Each runs on the real window surface and presents as the game does.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>

#include "app/program.h"
#include "bench/bench_program.h"
#include "core/game.h"
#include "engine/brikka_engine.h"
#include "engine/panel_texts.h"
#include "presentation/present.h"
#include "presentation/visuals.h"
#include "screens/screens.h"

// Repetitions give a median over runs rather than one mean.
enum { Repetitions = 15 };

// DrawPlayfield(true) and the flip, as the playing screen does on a changed frame.
static void BM_PlayfieldRedraw(benchmark::State& state) {
    SetUpMidGame();
    for (auto _ : state) {
        engine->DrawPlayfield(true);
        Present();
    }
}
BENCHMARK(BM_PlayfieldRedraw)->Unit(benchmark::kMillisecond)->Repetitions(Repetitions)->DisplayAggregatesOnly();

// What a changed panel number costs beyond an unchanged redraw: the score after a drop rendered
// anew into its kept picture (outline merged, face blended).
static void BM_PanelNumberChange(benchmark::State& state) {
    SetUpMidGame();
    engine->DrawPlayfield(true);
    KeptText& score = visuals->KeptTexts[PanelScore];
    for (auto _ : state) {
        engine->Score += 40;
        std::snprintf(visuals->TextBuffer, TextBufferSize, "%lu", static_cast<unsigned long>(engine->Score));
        visuals->KeepText(score, GameFont, visuals->TextBuffer, 255, 255, 255);
    }
}
BENCHMARK(BM_PanelNumberChange)->Unit(benchmark::kMillisecond)->Repetitions(Repetitions)->DisplayAggregatesOnly();

// The whole redraw after a drop: the score's text rendered anew, the picture composed, presented.
static void BM_RedrawAfterDrop(benchmark::State& state) {
    SetUpMidGame();
    engine->DrawPlayfield(true);
    for (auto _ : state) {
        engine->Score += 40;
        engine->DrawPlayfield(true);
        Present();
    }
}
BENCHMARK(BM_RedrawAfterDrop)->Unit(benchmark::kMillisecond)->Repetitions(Repetitions)->DisplayAggregatesOnly();

// The presentation alone: the whole window to the X server.
static void BM_Present(benchmark::State& state) {
    SetUpMidGame();
    engine->DrawPlayfield(true);
    for (auto _ : state) Present();
}
BENCHMARK(BM_Present)->Unit(benchmark::kMillisecond)->Repetitions(Repetitions)->DisplayAggregatesOnly();

// A paused frame after the first: the texts drawn over themselves change nothing, so nothing
// is presented.
static void BM_PausedFrame(benchmark::State& state) {
    SetUpMidGame();
    engine->DrawPlayfield(true);
    Paused = 1;
    RunPlayingScreen();
    for (auto _ : state) RunPlayingScreen();
    Paused = 0;
}
BENCHMARK(BM_PausedFrame)->Unit(benchmark::kMicrosecond)->Repetitions(Repetitions)->DisplayAggregatesOnly();

// RunPlayingScreen on a frame where nothing changes: no input, gravity still counting down.
static void BM_IdlePlayingFrame(benchmark::State& state) {
    SetUpMidGame();
    engine->GameMode = GameModeOriginal;  // no clock to run out
    for (auto _ : state) {
        engine->DropDelay = 40;  // keeps every frame short of a gravity step
        RunPlayingScreen();
    }
    if (engine->RedrawNeeded || game->CurrentScreen != ScreenPlaying) state.SkipWithError("the frame was not idle");
}
BENCHMARK(BM_IdlePlayingFrame)->Unit(benchmark::kMicrosecond)->Repetitions(Repetitions)->DisplayAggregatesOnly();

// One fade frame as both fades draw it: the snapshot copied back, the 2,916-tile pass, the flip.
static void BM_FadeFrame(benchmark::State& state) {
    SetUpMidGame();
    engine->DrawPlayfield(true);
    RunFadeFrames(state);
}
BENCHMARK(BM_FadeFrame)->Unit(benchmark::kMillisecond)->Repetitions(Repetitions)->DisplayAggregatesOnly();

// The whole FadeOut (snapshot, six frames); the counter gives the time per presented frame.
static void BM_FadeOutWhole(benchmark::State& state) {
    SetUpMidGame();
    for (auto _ : state) {
        state.PauseTiming();
        engine->DrawPlayfield(true);
        state.ResumeTiming();
        visuals->FadeOut();
    }
    state.counters["per_frame_ms"] = benchmark::Counter(6.0 * state.iterations() / 1000.0,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FadeOutWhole)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly();

// A 20-character line in the game font with its 49-blit outline, left-justified.
static void BM_TextOutlined20(benchmark::State& state) {
    const char* text = "Press [SPACE] ToPlay";  // 20 characters
    for (auto _ : state) visuals->DrawTextOutlined(GameFont, text, 255, 255, 255, 30, 320, JustifyLeft);
}
BENCHMARK(BM_TextOutlined20)->Unit(benchmark::kMicrosecond)->Repetitions(Repetitions)->DisplayAggregatesOnly();

// The real frame loop in a game at level 20, where gravity moves the piece every second frame
// and so the screen is redrawn and presented on every second frame; nothing is pressed. The
// counter is the share of one core the process used (all its threads, the mixer's included)
// over the frames' own wall-clock time. A game that fills up starts over from an empty well.
static void BM_Level20GravityCpu(benchmark::State& state) {
    SetUpMidGame();
    engine->GameMode = GameModeOriginal;
    engine->Level = 20;
    engine->DropDelay = engine->ComputeDropDelay();
    enum { Frames = 200 };
    double cpuSeconds = 0, wallSeconds = 0;
    int redraws = 0;
    for (auto _ : state) {
        timespec cpu0, wall0, cpu1, wall1;
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu0);
        clock_gettime(CLOCK_MONOTONIC, &wall0);
        for (int frame = 0; frame < Frames; ++frame) {
            redraws += engine->DropDelay == 1;
            RunFrame();
            if (game->CurrentScreen != ScreenPlaying) {
                state.SkipWithError("the game ended");
                break;
            }
            bool high = false;
            for (int row = 0; row <= 6; ++row)
                for (int column = 2; column <= 11; ++column) high = high || engine->Playfield[column][row];
            if (high)
                for (int row = 0; row < 19; ++row)
                    for (int column = 2; column <= 11; ++column) engine->Playfield[column][row] = 0;
        }
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu1);
        clock_gettime(CLOCK_MONOTONIC, &wall1);
        cpuSeconds +=
            static_cast<double>(cpu1.tv_sec - cpu0.tv_sec) + static_cast<double>(cpu1.tv_nsec - cpu0.tv_nsec) / 1e9;
        wallSeconds +=
            static_cast<double>(wall1.tv_sec - wall0.tv_sec) + static_cast<double>(wall1.tv_nsec - wall0.tv_nsec) / 1e9;
    }
    state.counters["cpu_percent"] = wallSeconds > 0 ? 100.0 * cpuSeconds / wallSeconds : 0;
    state.counters["redraws"] = redraws;
}
BENCHMARK(BM_Level20GravityCpu)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3)->DisplayAggregatesOnly();
