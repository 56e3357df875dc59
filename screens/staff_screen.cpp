// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The staff and winner roll after a won (or win-keyed) panic-mode game, and the placing of every
// finished game in its mode's high-score table.
#include "audio/audio.h"
#include "core/game.h"
#include "engine/brikka_engine.h"
#include "engine/game_mode_rules.h"
#include "input/control.h"
#include "presentation/present.h"
#include "presentation/visuals.h"
#include "screens/maker_texts.h"
#include "screens/screen_table.h"
#include "screens/screen_texts.h"
#include "screens/screens.h"

// clang-format off
// text                                               font      red  green blue  justify        x  y (unused)
const ScreenText StaffLines[] = {
    {"BrikkaStravok 100% Version 5.9 Remix",           GameFont, 255, 255, 0,   JustifyCenter, 0, 0},  // 0
    {"STAFF:",                                         GameFont, 255, 255, 255, JustifyCenter, 0, 0},  // 1
    {"Original Stakkor\xAE Concept:",                  GameFont, 255, 255, 0,   JustifyCenter, 0, 0},  // 2
    {ConceptCreditName,                               GameFont, 255, 255, 255, JustifyCenter, 0, 0},  // 3
    {"Development Environment:",                       GameFont, 255, 255, 0,   JustifyCenter, 0, 0},  // 4
    {"GNU C++ with CMake on Linux",                    GameFont, 255, 255, 255, JustifyCenter, 0, 0},  // 5
    {"Video Game Engine:",                             GameFont, 255, 255, 0,   JustifyCenter, 0, 0},  // 6
    {"Orvelle Quill 2D Engine",                        GameFont, 255, 255, 255, JustifyCenter, 0, 0},  // 7
    {"Stakkor\xAE Gameplay Engine:",                   GameFont, 255, 255, 0,   JustifyCenter, 0, 0},  // 8
    {"Brikka_EnginE Core 5",                           GameFont, 255, 255, 255, JustifyCenter, 0, 0},  // 9
    {"Lead Game Designer:",                            GameFont, 255, 255, 0,   JustifyCenter, 0, 0},  // 10
    {"Juniper Halloway",                               GameFont, 255, 255, 255, JustifyCenter, 0, 0},  // 11
    {"Lead Game Programmer:",                          GameFont, 255, 255, 0,   JustifyCenter, 0, 0},  // 12
    {"Tobiah Renn",                                    GameFont, 255, 255, 255, JustifyCenter, 0, 0},  // 13
    {"Lead Game Beta Tester:",                         GameFont, 255, 255, 0,   JustifyCenter, 0, 0},  // 14
    {"Priya Castellan",                                GameFont, 255, 255, 255, JustifyCenter, 0, 0},  // 15
    {"Linux and Mac OS X Porter:",                     GameFont, 255, 255, 0,   JustifyCenter, 0, 0},  // 16
    {"Bastian Lund",                                   GameFont, 255, 255, 255, JustifyCenter, 0, 0},  // 17
    {"Music Soundtrack Composer:",                     GameFont, 255, 255, 0,   JustifyCenter, 0, 0},  // 18
    {"Odile Marchetti",                                GameFont, 255, 255, 255, JustifyCenter, 0, 0},  // 19
    {"Final Countdown MOD Composer:",                  GameFont, 255, 255, 0,   JustifyCenter, 0, 0},  // 20
    {"Caspian Frey",                                   GameFont, 255, 255, 255, JustifyCenter, 0, 0},  // 21
    {"Graphic Artist:",                                GameFont, 255, 255, 0,   JustifyCenter, 0, 0},  // 22
    {"Wren Okafor",                                    GameFont, 255, 255, 255, JustifyCenter, 0, 0},  // 23
    {"Sound Effects Artist:",                          GameFont, 255, 255, 0,   JustifyCenter, 0, 0},  // 24
    {"Marisol Quent",                                  GameFont, 255, 255, 255, JustifyCenter, 0, 0},  // 25
    {"Support Beta Testers:",                          GameFont, 255, 255, 0,   JustifyCenter, 0, 0},  // 26
    {"You!",                                           GameFont, 255, 255, 255, JustifyCenter, 0, 0},  // 27
    {"You have won:",                                  GameFont, 255, 255, 255, JustifyCenter, 0, 0},  // 28
    {"BrikkaStravok 100% Version 5.9 Remix",           GameFont, 255, 255, 0,   JustifyCenter, 0, 0},  // 29
    {"Made with care by Juniper Halloway",             GameFont, 255, 255, 255, JustifyCenter, 0, 0},  // 30
    {"Thanks for playing...",                          GameFont, 255, 255, 255, JustifyCenter, 0, 0},  // 31
    {"",                                               GameFont, 255, 255, 255, JustifyCenter, 0, 0},  // 32: depends on how the game was won
};
// clang-format on
static_assert(sizeof StaffLines / sizeof *StaffLines == StaffLineCount, "one row per staff line");

// Start positions of the lines: seven-and-a-half pairs of credits 100 pixels apart, then the
// closing lines.
// clang-format off
const Sint32 StaffLineStartY[] = {
    650,  690,  750,  790,  850,  890,  950,  990,  1050, 1090, 1150, 1190, 1250, 1290,
    1350, 1390, 1450, 1490, 1550, 1590, 1650, 1690, 1750, 1790, 1850, 1890, 1950, 1990,
    2250, 2310, 2350, 2410, 2470,
};
// clang-format on
static_assert(sizeof StaffLineStartY / sizeof *StaffLineStartY == StaffLineCount, "one start per staff line");

Sint32 StaffLineY[StaffLineCount] = {};

const char WinnerClosingLine[] = "A true Stravok master!";
const char CheatClosingLine[] = "Now win without cheating!";

enum {
    // Two pixels a call with a hold of 100 ms make a roll of about 20 pixels a second; changing
    // either value changes the roll's length against its music.
    StaffScrollPixels = 2,
    StaffFrameMs = 100,
    // This mirrors StaffTextHeight: a line at -60 or higher up is no longer drawn, so the last
    // line has been erased by the time the roll ends. Change the two together.
    StaffLastLineEnd = -60,  // the roll is over once the last line is above this
    StaffTextHeight = 60,    // generous height of a GameFont line, for skipping invisible lines
};

// Asked only for lines inside the window. The last row's table text is empty, so its words are
// chosen here: a WonGame of 1 gives the winner's line even if the win key was used as well, and
// any other value gives the other one.
static const char* StaffLineText(int line) {
    if (line == StaffLineCount - 1) return engine->WonGame == 1 ? WinnerClosingLine : CheatClosingLine;
    return StaffLines[line].Text;
}

static void DrawStaffLines(bool erase) {
    for (int line = 0; line < StaffLineCount; ++line) {
        Sint32 y = StaffLineY[line];
        // Lines wholly outside the window would be clipped away entirely; skip rendering them.
        if (y >= WindowHeight || y + StaffTextHeight <= 0) continue;
        const ScreenText& text = StaffLines[line];
        visuals->DrawText(text.Font, StaffLineText(line), erase ? 0 : text.Red, erase ? 0 : text.Green,
                          erase ? 0 : text.Blue, 0, static_cast<Sint16>(y), text.Justify);
    }
}

void RunStaffScreen() {
    bool rollShown = GameModeFor(engine->GameMode).RollsStaff && (engine->WonGame == 1 || engine->WinKeyUsed == 1);
    // Without a roll this call is the last one.
    if (!rollShown) StaffLineY[StaffLineCount - 1] = StaffLastLineEnd - 1;

    if (StaffLineY[0] == StaffLineStartY[0]) {
        visuals->ClearScreen(0, 0, 0);
        if (rollShown) audio->PlayMusic(MusicStaff, 1);
    }

    // The roll is plain text on black, so drawing it again in black erases it.
    DrawStaffLines(true);
    Hold(StaffFrameMs);
    for (Sint32& y : StaffLineY) y -= StaffScrollPixels;
    DrawStaffLines(false);
    Present();

    if (StaffLineY[StaffLineCount - 1] < StaffLastLineEnd) {
        PlaceNewHighScore();
        RequestScreen(engine->NewHighScorePlace < HighScorePlaces ? ScreenNameEntry : ScreenHighScores);
    }
}

// The roll starts below the window; its first frame is known by line 0 still being there.
static void EnterStaffScreen() {
    for (int i = 0; i < StaffLineCount; ++i) StaffLineY[i] = StaffLineStartY[i];
}

// No input: the directions stay as the game left them.
const ScreenRow StaffScreen = {RunStaffScreen, EnterStaffScreen, DirectionsHeld, KeysPress};
