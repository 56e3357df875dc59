// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// One handler per screen, called once per frame by the frame loop while its screen is current
// (each screen's row in screen_table.h names it).
#pragma once

#include <SDL.h>

void RunFirstMessageScreen();    // ScreenFirstMessage
void RunSdlLogoScreen();         // ScreenSdlLogo
void RunMakerLogoScreen();       // ScreenMakerLogo
void RunTitleScreen();           // ScreenTitle
void RunMusicSelectionScreen();  // ScreenNewGame
void RunPlayingScreen();         // ScreenPlaying
void RunGameOverScreen();        // ScreenGameOver
void RunOptionsScreen();         // ScreenOptions
void RunHighScoresScreen();      // ScreenHighScores
void RunNameEntryScreen();       // ScreenNameEntry
void RunStaffScreen();           // ScreenStaff
void RunHowToPlayScreen();       // ScreenHowToPlay
void RunHistoryScreen();         // ScreenHistory
void RunControlsScreen();        // ScreenControls

// What single screens keep between frames, each in its screen's file; set as the screen is
// entered (screen_table.h), and public so that tests can look at it and set it.
extern Uint16 IntroTimer;               // the timed intro screens: frames left before the chain moves on
extern Uint8 Paused;                    // the playing screen: 1 while the pause message shows
extern Uint16 GameOverFrame;            // the game-over sequence: frames since it began
extern Sint32 StaffLineY[];             // the staff roll: y of each line (StaffLineCount rows)
extern const Sint32 StaffLineStartY[];  // and where each starts
extern Sint16 HelpFirstLine;            // the help texts: the first line on the page shown
extern Sint16 HelpPage;                 // and that page

// Called by the frame loop while it waits for the frame's end on the playing screen, after it
// took what input arrived: a press of a move, a turn or the pause is carried out and shown at
// once instead of at the next frame. Everything counted in frames stays with the frames.
void RunPlayingScreenPresses();
