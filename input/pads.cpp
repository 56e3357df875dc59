// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
// Pad inputs: buttons, hat 0, the axes past half deflection, and the Start-like button.
#include "input/pads.h"

enum { AxisThreshold = 16384 };  // half of full deflection either way

// SDL 1.2 numbers a pad's buttons in the order its driver lists them, so where Start sits
// follows from how many buttons there are: eight (four face, two shoulder, Select, Start), ten
// (four shoulder buttons, Select 8, Start 9), eleven or twelve (two shoulders, Back 6, Start 7,
// the guide and the stick presses), thirteen and more (the triggers as buttons 6 and 7 too).
enum StartRowId : Uint8 { StartOnThirteen, StartOnEleven, StartOnTen, StartOnEight, StartRowCount };
// clang-format off
// buttons at least   start
static const Uint8 StartButtons[][2] = {
    {13, 9},  // StartOnThirteen
    {11, 7},  // StartOnEleven
    {10, 9},  // StartOnTen
    {8, 7},   // StartOnEight
};
// clang-format on
static_assert(sizeof StartButtons / sizeof *StartButtons == StartRowCount, "one row per kind of pad");

Uint8 StartLikeButton(Uint8 buttons) {
    for (const auto& row : StartButtons)
        if (buttons >= row[0]) return row[1];
    return 255;
}

static Uint8 ButtonDown(SDL_Joystick* pad, const PadShape& shape, Uint8 index) {
    return index < shape.Buttons && SDL_JoystickGetButton(pad, index) ? 1 : 0;
}
// Index 0 to 3: up, right, down, left, SDL's hat bits 1, 2, 4, 8.
static Uint8 HatDown(SDL_Joystick* pad, const PadShape& shape, Uint8 index) {
    return shape.Hats > 0 && index < 4 && (SDL_JoystickGetHat(pad, 0) & (1 << index)) ? 1 : 0;
}
static Uint8 AxisLow(SDL_Joystick* pad, const PadShape& shape, Uint8 index) {
    return index < shape.Axes && SDL_JoystickGetAxis(pad, index) <= -AxisThreshold ? 1 : 0;
}
static Uint8 AxisHigh(SDL_Joystick* pad, const PadShape& shape, Uint8 index) {
    return index < shape.Axes && SDL_JoystickGetAxis(pad, index) >= AxisThreshold ? 1 : 0;
}
static Uint8 StartDown(SDL_Joystick* pad, const PadShape& shape, Uint8) {
    return ButtonDown(pad, shape, StartLikeButton(shape.Buttons));
}

static Uint8 NoneDown(SDL_Joystick*, const PadShape&, Uint8) { return 0; }
static Uint8 NoInputs(const PadShape&) { return 0; }
static Uint8 ButtonCount(const PadShape& shape) { return shape.Buttons; }
static Uint8 HatWays(const PadShape& shape) { return shape.Hats > 0 ? 4 : 0; }
static Uint8 AxisCount(const PadShape& shape) { return shape.Axes; }

// clang-format off
// name            down        captured
const PadInputKindRow PadInputKinds[] = {
    {"",           NoneDown,   NoInputs},     // PadNone
    {"Button %d",  ButtonDown, ButtonCount},  // PadButton
    {"Hat %d",     HatDown,    HatWays},      // PadHat (input/key_names.cpp names the four ways)
    {"Axis %d -",  AxisLow,    AxisCount},    // PadAxisLow
    {"Axis %d +",  AxisHigh,   AxisCount},    // PadAxisHigh
    {"Start",      StartDown,  NoInputs},     // PadStartLike: a default, never captured
};
// clang-format on
static_assert(sizeof PadInputKinds / sizeof *PadInputKinds == PadInputKindCount, "one row per pad input kind");

Uint8 PadInputDown(SDL_Joystick* pad, const PadShape& shape, const PadBinding& input) {
    if (!pad || input.Kind >= PadInputKindCount) return 0;
    return PadInputKinds[input.Kind].Down(pad, shape, input.Index);
}

PadBinding FirstPadInputDown(SDL_Joystick* pad, const PadShape& shape) {
    for (Uint8 kind = 0; pad && kind < PadInputKindCount; ++kind) {
        const Uint8 count = PadInputKinds[kind].Count(shape);
        for (Uint8 index = 0; index < count; ++index)
            if (PadInputKinds[kind].Down(pad, shape, index)) return PadBinding{kind, index};
    }
    return PadBinding{PadNone, 0};
}
