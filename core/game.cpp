// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
#include "core/game.h"

Game::Game()
    : QuitRequested(0), CurrentScreen(ScreenFirstMessage), PreviousScreen(ScreenCount), ScreenRequested(0),
      ScreenDrawn(0), MenuCursor(0) {
    // The rest is written before it is first read; zero it anyway so a test that inspects a fresh
    // object sees no garbage.
    SDL_memset(&Event, 0, sizeof Event);
    FrameTicks = NextFrameTicks = 0;
}

Game::~Game() {}

void RequestScreen(Uint8 next) {
    game->PreviousScreen = game->CurrentScreen;
    game->CurrentScreen = next;
    game->ScreenDrawn = 0;
    game->ScreenRequested = 1;
}

void EndGame() {
    game->GameEnded = 1;
    RequestScreen(ScreenGameOver);
}
