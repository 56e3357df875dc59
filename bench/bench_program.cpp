// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The benchmark program's main: start the game once, run the benchmarks, release.
#include "bench/bench_program.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "app/program.h"
#include "core/game.h"
#include "engine/brikka_engine.h"
#include "platform/platform.h"
#include "presentation/present.h"
#include "presentation/visuals.h"
#include "screens/screens.h"
#include "tests/support/quiet_input.h"

// Runs the real game as a benchmark fixture: main starts it once, and each benchmark then sets the
// shared engine, game and visuals globals to the state it needs. Start-up must come first, since
// the mid-game set-up and the fade loop use those globals. This folder name stays empty until the
// folder exists, which tells the shutdown whether there is one to remove.
static std::string TempFolder;

bool StartBenchProgram() {
    // The game reads data/ relative to the working folder.
    struct stat st;
    if (stat("data/visuals", &st) != 0 && chdir(BRIKKA_SOURCE_DIR) != 0) {
        fprintf(stderr, "cannot find data/ (run from the repository root)\n");
        return false;
    }
    // Never the save files of the person running it.
    char pattern[] = "/tmp/brikka-bench-XXXXXX";
    // mkdtemp writes the finished name over the X's, so the pattern must be a writable array.
    if (!mkdtemp(pattern)) return false;
    TempFolder = pattern;
    setenv("XDG_CONFIG_HOME", (TempFolder + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (TempFolder + "/data").c_str(), 1);
    SharedScoreFolder = "/nonexistent/brikka-bench/";
    if (StartUp() != 1) {
        fprintf(stderr, "start-up failed\n");
        return false;
    }
    return true;
}

void StopBenchProgram() {
    ReleaseEverything();
    if (!TempFolder.empty()) {
        std::string command = "rm -rf '" + TempFolder + "'";
        if (system(command.c_str()) != 0) fprintf(stderr, "could not remove %s\n", TempFolder.c_str());
    }
}

void SetUpMidGame() {
    testsupport::QuietInput();
    Paused = 0;
    game->CurrentScreen = ScreenPlaying;
    // A fixed seed makes rand() give the same sequence in each run; it must precede the set-up
    // below.
    srand(7);
    engine->GameMode = GameModeTimeAttack60;  // the panel shows the time row too
    engine->GarbageLevel = 8;
    engine->StartingLevel = 3;
    engine->DisplayDropShadow = 1;
    engine->DisplayNextPiece = 1;
    engine->BackgroundOff = 0;
    engine->SetupForNewGame();
    engine->Score = 3456;
    engine->Lines = 23;
    engine->NewTopScoreShown = 1;  // no blink with its waits
    engine->PieceY = 2;
    // Kept in step with PieceY: 32 * 2 - 15 = 49 pixels.
    engine->PieceScreenY = CellScreenY(2);
    engine->RedrawNeeded = 0;
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has taken out the flags it knows, so a mistyped one ends the run before the game
    // starts.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (!StartBenchProgram()) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    StopBenchProgram();
    return 0;
}

void RunFadeFrames(benchmark::State& state) {
    SDL_Surface* snapshot = SDL_ConvertSurface(visuals->ScreenSurface, visuals->ScreenSurface->format, 0);
    Uint8 alpha = 0;
    for (auto _ : state) {
        // Without this copy each pass would darken the last one's result.
        SDL_BlitSurface(snapshot, nullptr, visuals->ScreenSurface, nullptr);
        visuals->DrawFadeTiles(alpha);
        Present();
        // Wraps as a byte: 0, 50, up to 250, then 300 - 256 = 44.
        alpha = static_cast<Uint8>(alpha + 50);
    }
    SDL_FreeSurface(snapshot);
}
