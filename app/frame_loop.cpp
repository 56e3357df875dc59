// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The fixed-rate frame loop: poll, dispatch one screen handler, sleep out the budget.
#include "app/program.h"
#include "app/quit_signals.h"
#include "core/game.h"
#include "input/control.h"
#include "screens/screens.h"

typedef void (*ScreenHandler)();

ScreenDispatchHook screenDispatchHook = nullptr;

// One row per Screen value; null rows (value 1) run no handler.
// clang-format off
static const ScreenHandler ScreenHandlers[] = {
    RunFirstMessageScreen,    // ScreenFirstMessage
    nullptr,                  // 1: no screen
    RunSdlLogoScreen,         // ScreenSdlLogo
    RunMakerLogoScreen,       // ScreenMakerLogo
    RunTitleScreen,           // ScreenTitle
    RunMusicSelectionScreen,  // ScreenNewGame
    RunPlayingScreen,         // ScreenPlaying
    RunGameOverScreen,        // ScreenGameOver
    RunOptionsScreen,         // ScreenOptions
    RunHighScoresScreen,      // ScreenHighScores
    RunNameEntryScreen,       // ScreenNameEntry
    RunStaffScreen,           // ScreenStaff
    RunHowToPlayScreen,       // ScreenHowToPlay
    RunHistoryScreen,         // ScreenHistory
    RunControlsScreen,        // ScreenControls
};
// clang-format on
static_assert(sizeof ScreenHandlers / sizeof *ScreenHandlers == ScreenCount, "one row per screen id");

void RunFrame() {
    game->FrameTicks = SDL_GetTicks();
    game->NextFrameTicks = game->FrameTicks + FrameBudgetMs;

    // Input first: it may request a quit, but the screen still runs its frame.
    control->PollInput();
    if (QuitSignalled) game->QuitRequested = 1;

    // Any value outside the table is an idle frame.
    const Uint8 screen = game->CurrentScreen;
    if (screen < ScreenCount && ScreenHandlers[screen] && (!screenDispatchHook || screenDispatchHook(screen)))
        ScreenHandlers[screen]();
    // A look away is news for one frame's screen only.
    game->LookedAway = 0;

    // No catch-up: an overlong frame is followed at once by the next. The comparison is plain
    // unsigned, so a deadline past the tick counter's wrap-around does not sleep.
    game->FrameTicks = SDL_GetTicks();
    if (game->NextFrameTicks > game->FrameTicks) SDL_Delay(game->NextFrameTicks - game->FrameTicks);
}

void RunFrameLoop() {
    while (!game->QuitRequested) RunFrame();
}
