// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Run state shared by every screen, and the screen identifiers.
#pragma once

#include <SDL.h>

// Screen numbers as stored in Game::CurrentScreen. Value 1 names no screen.
enum Screen : Uint8 {
    ScreenFirstMessage = 0,
    ScreenSdlLogo = 2,
    ScreenMakerLogo = 3,
    ScreenTitle = 4,
    ScreenNewGame = 5,
    ScreenPlaying = 6,
    ScreenGameOver = 7,
    ScreenOptions = 8,
    ScreenHighScores = 9,
    ScreenNameEntry = 10,
    ScreenStaff = 11,
    ScreenHowToPlay = 12,
    ScreenHistory = 13,
    ScreenControls = 14,
    ScreenCount = 15
};

enum { StaffLineCount = 33 };

class Game {
public:
    Game();
    virtual ~Game();

    SDL_Event Event;                    // last event taken from the queue; persists between frames
    Uint8 Paused;                       // 1 while the playing screen shows its pause message
    Uint8 QuitRequested;                // 1 stops the frame loop after the current frame; never cleared
    Uint8 CurrentScreen;                // Screen id whose handler runs in the next frame
    Uint16 IntroTimer;                  // frames left on a timed intro screen
    Uint8 ScreenDrawn;                  // 0: the current screen must draw itself completely this frame
    Uint32 FrameTicks;                  // tick count at the frame's start, then at its end
    Uint32 NextFrameTicks;              // the frame's deadline
    Uint16 GameOverFrame;               // frames since the game-over sequence began
    Uint8 MenuCursor;                   // highlighted row of the current menu screen
    Sint32 StaffLineY[StaffLineCount];  // y of each staff-roll line
    Sint16 HelpFirstLine;               // first text line shown on the help screens
    Sint16 HelpPage;                    // current page of the help screens
    Uint8 LookedAway = 0;               // 1 for the frame in which the window lost the input focus
};

extern Game* game;

// Ends the game in progress, whatever ended it: the next frame runs the game-over screen. The
// caller finishes its own step first (a clear still scores, a won game still counts its win).
void EndGame();
