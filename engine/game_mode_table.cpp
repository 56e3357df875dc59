// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The table of the game modes, and the gravity curve their rules set. Everything here only reads,
// so the modes can be asked from anywhere, the engine's drawing included.
#include "engine/game_mode_rules.h"

// name, by GameModeId
// clang-format off
//  name                 table title               description                         red  green blue   time   lines gravity wall   panic    win staff  scratch
const GameModeRow GameModes[] = {
    {"Original",          "Original Mode",          {"100% Handheld Conversion",        0,   255, 0},   {0,     0,  2, false, false}, 0,  false, false},  // GameModeOriginal: ends only when a piece has no room
    {"25 Line Challenge", "25 Line Challenge Mode", {"Cleared Line Limit = 25 Lines",   0,   255, 0},   {0,     25, 2, false, false}, 0,  false, false},  // GameModeLineChallenge
    {"Time Attack 30",    "Time Attack 30 Mode",    {"Timed Game - Short",              0,   255, 0},   {3000,  0,  2, false, false}, 0,  false, false},  // GameModeTimeAttack30
    {"Time Attack 60",    "Time Attack 60 Mode",    {"Timed Game - Medium",             0,   255, 0},   {6000,  0,  2, false, false}, 0,  false, false},  // GameModeTimeAttack60
    {"Time Attack 120",   "Time Attack 120 Mode",   {"Timed Game - Long",               0,   255, 0},   {12000, 0,  2, false, false}, 0,  false, false},  // GameModeTimeAttack120
    {"Garbage Mode",      "Garbage Mode",           {"Unbreakable Garbage Boxes",       255, 0,   0},   {0,     0,  2, true,  false}, 0,  false, false},  // GameModeGarbage: unbreakable-looking garbage
    {"Stravok+Mode",      "Stravok+Mode",           {"Think Fast Or Die Stravok+Mode!", 255, 153, 0},   {0,     0,  4, false, true},  10, true,  true},   // GameModeStravok
};
// clang-format on
static_assert(sizeof GameModes / sizeof *GameModes == GameModeCount, "one row per game mode");

const GameModeRow& GameModeFor(Uint8 mode) { return GameModes[mode < GameModeCount ? mode : Uint8(GameModeOriginal)]; }

const char* GameModeName(Sint32 mode) { return mode >= 0 && mode < GameModeCount ? GameModes[mode].Name : nullptr; }

Uint16 Brikka_EnginE::ComputeDropDelay() {
    const int delay = BaseDropDelay - RulesFor(GameMode).GravityPerLevel * Level;
    return static_cast<Uint16>(delay < FastestDropDelay ? FastestDropDelay : delay);
}
