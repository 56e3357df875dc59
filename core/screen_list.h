// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
// Every screen of the game, one row each: its id, the value CurrentScreen holds for it, and its
// row in the screens' room (a ScreenRow defined in the screen's own file beside its handler).
// Included with BRIKKA_SCREEN defined: core/game.h makes the ids of it, screens/screen_table.cpp
// finds each screen's row by id. A new screen is one row here and its own file. Value 1 names no
// screen.
//
// No include guard: this list is meant to be expanded more than once.
//
// clang-format off
//            id                  value  row                      leaves for
BRIKKA_SCREEN(ScreenFirstMessage, 0,     FirstMessageScreen)   // ScreenSdlLogo
BRIKKA_SCREEN(ScreenSdlLogo,      2,     SdlLogoScreen)        // ScreenMakerLogo
BRIKKA_SCREEN(ScreenMakerLogo,    3,     MakerLogoScreen)      // ScreenTitle
BRIKKA_SCREEN(ScreenTitle,        4,     TitleScreen)          // the title's buttons, or the end
BRIKKA_SCREEN(ScreenNewGame,      5,     MusicSelectionScreen) // ScreenPlaying
BRIKKA_SCREEN(ScreenPlaying,      6,     PlayingScreen)        // ScreenGameOver
BRIKKA_SCREEN(ScreenGameOver,     7,     GameOverScreen)       // ScreenStaff
BRIKKA_SCREEN(ScreenOptions,      8,     OptionsScreen)        // ScreenTitle, ScreenControls
BRIKKA_SCREEN(ScreenHighScores,   9,     HighScoresScreen)     // ScreenTitle
BRIKKA_SCREEN(ScreenNameEntry,    10,    NameEntryScreen)      // ScreenHighScores
BRIKKA_SCREEN(ScreenStaff,        11,    StaffScreen)          // ScreenNameEntry, or ScreenHighScores
BRIKKA_SCREEN(ScreenHowToPlay,    12,    HowToPlayScreen)      // ScreenTitle
BRIKKA_SCREEN(ScreenHistory,      13,    HistoryScreen)        // ScreenTitle
BRIKKA_SCREEN(ScreenControls,     14,    ControlsScreen)       // ScreenOptions
// clang-format on
