// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The table of the modes' rules, and the gravity curve it sets. Everything here only reads, so
// the rules can be asked from anywhere in the engine, the drawing included.
#include "engine/game_mode_rules.h"

enum { BaseDropDelay = 42, FastestDropDelay = 2 };

// name, by GameModeId
const char* const GameModeNames[GameModeCount] = {
    "Original",           // GameModeOriginal
    "25 Line Challenge",  // GameModeLineChallenge
    "Time Attack 30",     // GameModeTimeAttack30
    "Time Attack 60",     // GameModeTimeAttack60
    "Time Attack 120",    // GameModeTimeAttack120
    "Garbage Mode",       // GameModeGarbage
    "Stravok+Mode",       // GameModeStravok
};

//   time   lines  gravity  wall garbage  panic
const GameModeRule GameModeRules[GameModeCount] = {
    {0, 0, 2, false, false},      // GameModeOriginal: ends only when a piece has no room
    {0, 25, 2, false, false},     // GameModeLineChallenge
    {3000, 0, 2, false, false},   // GameModeTimeAttack30
    {6000, 0, 2, false, false},   // GameModeTimeAttack60
    {12000, 0, 2, false, false},  // GameModeTimeAttack120
    {0, 0, 2, true, false},       // GameModeGarbage: unbreakable-looking garbage
    {0, 0, 4, false, true},       // GameModeStravok
};

const char* GameModeName(Sint32 mode) { return mode >= 0 && mode < GameModeCount ? GameModeNames[mode] : nullptr; }

const GameModeRule& RulesFor(Uint8 mode) { return GameModeRules[mode < GameModeCount ? mode : Uint8(GameModeOriginal)]; }

Uint16 Brikka_EnginE::ComputeDropDelay() {
    const int delay = BaseDropDelay - RulesFor(GameMode).GravityPerLevel * Level;
    return static_cast<Uint16>(delay < FastestDropDelay ? FastestDropDelay : delay);
}
