// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The game modes, one row each: their names and texts, what each adds to the shared rules (a time
// or line limit, the gravity curve, the look of the starting garbage, the panic rules), and how
// it is won. An eighth mode is an id in brikka_engine.h and a row in game_mode_table.cpp.
#pragma once

#include "engine/brikka_engine.h"

enum {
    PanicTrackLevel = 7,     // the level whose level-up switches to the panic track
    DangerSoundFrames = 50,  // danger frames between two danger sounds
    FirstIncomingLineFrames = 290,
    IncomingLineFrames = 360,
    BaseDropDelay = 42,  // frames per row at level 0; each level takes the mode's GravityPerLevel off
    FastestDropDelay = 2
};

struct GameModeRule {
    Uint16 TimeLimit;       // playing frames of a time attack, 0 when untimed
    Uint16 LineLimit;       // the game ends once Lines reaches this, 0 for no limit
    Uint8 GravityPerLevel;  // frames per row lost per level
    bool WallGarbage;       // starting garbage drawn like the wall
    bool Panic;             // rising lines, danger warning, level-7 track
};

// The options screen shows a mode's description centred on the line below its name.
struct GameModeDescription {
    const char* Text;
    Uint8 Red, Green, Blue;
};

// Everything a mode is: what it is called where, its rules, and how it ends.
struct GameModeRow {
    const char* Name;                 // the options screen's value
    const char* TableTitle;           // the title of its high-score table
    GameModeDescription Description;  // the options screen's line below the name
    GameModeRule Rules;
    Uint8 WinLevel;          // reaching it wins the game, and the table shows "WON!"; 0: none
    bool RollsStaff;         // a won game (or the win key) rolls the staff
    bool StartsFromScratch;  // no garbage and level 0, whatever the options say
};

extern const GameModeRow GameModes[];  // GameModeCount rows, by GameModeId

// The row of `mode`; an id outside the table plays by the plain rules, wins nothing and names
// nothing: GameModeName gives null for it.
const GameModeRow& GameModeFor(Uint8 mode);
inline const GameModeRule& RulesFor(Uint8 mode) { return GameModeFor(mode).Rules; }
const char* GameModeName(Sint32 mode);
