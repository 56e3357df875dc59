// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Run state shared by every screen, and the screen identifiers.
#pragma once

#include <SDL.h>

// Screen numbers as stored in Game::CurrentScreen, one per row of core/screen_list.h. Value 1
// names no screen; ScreenCount is one past the highest value.
enum Screen : Uint8 {
#define BRIKKA_SCREEN(id, value, row) id = value,
#include "core/screen_list.h"
#undef BRIKKA_SCREEN
    ScreenCount
};

class Game {
public:
    Game();
    virtual ~Game();

    SDL_Event Event;        // last event taken from the queue; persists between frames
    Uint8 QuitRequested;    // 1 stops the frame loop after the current frame; never cleared
    Uint8 CurrentScreen;    // Screen id whose handler runs in the next frame
    Uint8 PreviousScreen;   // the screen that asked for CurrentScreen, ScreenCount for none
    Uint8 ScreenRequested;  // 1: CurrentScreen was asked for this frame and is still to be entered
    Uint8 ScreenDrawn;      // 0: the current screen must draw itself completely this frame
    Uint32 FrameTicks;      // tick count at the frame's start, then at its end
    Uint32 NextFrameTicks;  // the frame's deadline
    Uint8 MenuCursor;       // highlighted row of the current menu screen
    Uint8 LookedAway = 0;   // 1 for the frame in which the window lost the input focus
    Uint8 GameEnded = 0;    // 1 from the end of a game until the next is set up: its piece shows bleached
};

extern Game* game;

// The one way to change screens, called by a screen's handler (or by the engine, through EndGame)
// as it leaves: next is the current screen at once, for the rest of this frame, to be drawn afresh;
// the frame loop enters it at the frame's end (its own start state, its input mode), and its
// handler runs from the next frame on.
void RequestScreen(Uint8 next);

// Ends the game in progress, whatever ended it: the next frame runs the game-over screen. The
// caller finishes its own step first (a clear still scores, a won game still counts its win).
void EndGame();
