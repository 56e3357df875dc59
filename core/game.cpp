// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
#include "core/game.h"

Game::Game() : Paused(0), QuitRequested(0), CurrentScreen(ScreenFirstMessage), ScreenDrawn(0), MenuCursor(0) {
    // The rest is written before it is first read; zero it anyway so a test that inspects a fresh
    // object sees no garbage.
    SDL_memset(&Event, 0, sizeof Event);
    IntroTimer = 0;
    FrameTicks = NextFrameTicks = 0;
    GameOverFrame = 0;
    for (Sint32& y : StaffLineY) y = 0;
    HelpFirstLine = HelpPage = 0;
}

Game::~Game() {}

void EndGame() { game->CurrentScreen = ScreenGameOver; }
