// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
// The action table: each action's default key and pad inputs, and how a key is recognised.
#include "input/actions.h"

// X keycodes of the keys the defaults use, as every current X server numbers them.
enum : Uint8 {
    KeycodeEscape = 9,
    KeycodeW = 25,
    KeycodeP = 33,
    KeycodeReturn = 36,
    KeycodeZ = 52,
    KeycodeX = 53,
    KeycodeSpace = 65,
    KeycodeUp = 111,
    KeycodeLeft = 113,
    KeycodeRight = 114,
    KeycodeDown = 116,
};

// clang-format off
// name                 default key                   menu key                      pad inputs
const ActionRow ActionTable[] = {
    {"Move Left",          {KeycodeLeft, SDLK_LEFT},     {KeycodeLeft, SDLK_LEFT},     {{PadHat, 3}, {PadAxisLow, 0}}},     // ActionLeft: hat left, stick left
    {"Move Right",         {KeycodeRight, SDLK_RIGHT},   {KeycodeRight, SDLK_RIGHT},   {{PadHat, 1}, {PadAxisHigh, 0}}},    // ActionRight
    {"Soft Drop",          {KeycodeDown, SDLK_DOWN},     {KeycodeDown, SDLK_DOWN},     {{PadHat, 2}, {PadAxisHigh, 1}}},    // ActionSoftDrop
    {"Up",                 {KeycodeUp, SDLK_UP},         {KeycodeUp, SDLK_UP},         {{PadHat, 0}, {PadAxisLow, 1}}},     // ActionUp
    {"Turn Anticlockwise", {KeycodeZ, SDLK_z},           {0, 0},                       {{PadButton, 0}, {PadNone, 0}}},     // ActionTurnAnticlockwise
    {"Turn Clockwise",     {KeycodeX, SDLK_x},           {0, 0},                       {{PadButton, 1}, {PadNone, 0}}},     // ActionTurnClockwise
    {"Pause",              {KeycodeSpace, SDLK_SPACE},   {0, 0},                       {{PadStartLike, 0}, {PadNone, 0}}},  // ActionPause
    {"Next Track",         {KeycodeP, SDLK_p},           {0, 0},                       {{PadNone, 0}, {PadNone, 0}}},       // ActionNextTrack
    {"Win Key",            {KeycodeW, SDLK_w},           {0, 0},                       {{PadNone, 0}, {PadNone, 0}}},       // ActionWinKey
    {"Confirm",            {KeycodeReturn, SDLK_RETURN}, {KeycodeReturn, SDLK_RETURN}, {{PadStartLike, 0}, {PadNone, 0}}},  // ActionConfirm
    {"Quit",               {KeycodeEscape, SDLK_ESCAPE}, {KeycodeEscape, SDLK_ESCAPE}, {{PadNone, 0}, {PadNone, 0}}},       // ActionBack
};
// clang-format on
static_assert(sizeof ActionTable / sizeof *ActionTable == ActionCount, "one row per action");

bool SymIsLayoutFree(Uint16 sym) { return sym <= SDLK_SPACE || sym == SDLK_DELETE || sym >= SDLK_KP0; }

bool KeyMatches(const KeyBinding& binding, Uint8 scancode, Uint16 sym) {
    if (binding.Scancode == 0 && binding.Sym == 0) return false;
    if (binding.Scancode && scancode && !SymIsLayoutFree(binding.Sym)) return binding.Scancode == scancode;
    return binding.Sym == sym;
}
