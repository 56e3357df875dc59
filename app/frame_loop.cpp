// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The fixed-rate frame loop: poll, dispatch one screen handler, enter a requested screen, sleep
// out the budget.
#include "app/input_wait.h"
#include "app/program.h"
#include "app/quit_signals.h"
#include "core/game.h"
#include "input/control.h"
#include "screens/screen_table.h"

ScreenDispatchHook screenDispatchHook = nullptr;

void RunFrame() {
    game->FrameTicks = SDL_GetTicks();
    game->NextFrameTicks = game->FrameTicks + FrameBudgetMs;

    // Input first: it may request a quit, but the screen still runs its frame.
    control->PollInput();
    if (QuitSignalled) game->QuitRequested = 1;

    // One frame of the current screen. A value that names no screen is an idle frame.
    const Uint8 screen = game->CurrentScreen;
    const ScreenRow* row = ScreenRowFor(screen);
    if (row && (!screenDispatchHook || screenDispatchHook(screen))) row->Run();
    // A look away is news for one frame's screen only.
    game->LookedAway = 0;

    // A screen that frame asked for sets itself up now, before the sleep and the next poll.
    CarryOutScreenRequest();

    // No catch-up: an overlong frame is followed at once by the next. The rest of the frame
    // waits on input, which a move, a turn or the pause answers at once.
    game->FrameTicks = SDL_GetTicks();
    WaitForFrameEnd(game->NextFrameTicks);
}

void RunFrameLoop() {
    while (!game->QuitRequested) RunFrame();
}
