// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// What each game mode adds to the shared rules: a time or line limit, the gravity curve, the
// look of the starting garbage, and the panic rules (rising lines, danger, level-7 track, win).
#pragma once

#include "engine/brikka_engine.h"

enum {
    PanicWinLevel = 10,        // reaching this level wins a panic game
    PanicTrackLevel = 7,       // the level whose level-up switches to the panic track
    DangerSoundFrames = 50,    // danger frames between two danger sounds
    FirstIncomingLineFrames = 290,
    IncomingLineFrames = 360
};

struct GameModeRule {
    Uint16 TimeLimit;        // playing frames of a time attack, 0 when untimed
    Uint16 LineLimit;        // the game ends once Lines reaches this, 0 for no limit
    Uint8 GravityPerLevel;   // frames per row lost per level
    bool WallGarbage;        // starting garbage drawn like the wall
    bool Panic;              // rising lines, danger warning, level-7 track, win at level 10
};

extern const GameModeRule GameModeRules[GameModeCount];

// The name of each mode, as the options screen shows it; null for an id outside the table.
extern const char* const GameModeNames[GameModeCount];
const char* GameModeName(Sint32 mode);

// The row of `mode`; an id outside the table plays by the plain rules.
const GameModeRule& RulesFor(Uint8 mode);
