// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// One handler per screen, called once per frame by the frame loop while its screen is current.
#pragma once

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
