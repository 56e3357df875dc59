// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
// Reading a pad's inputs; used by the poll and the Controls screen's capture.
#pragma once

#include <SDL.h>

#include "input/actions.h"

// What an open pad has, read once when it opens.
struct PadShape {
    Uint8 Axes, Buttons, Hats;
};

// One row per PadInputKind: how the Controls screen names an input of the kind ("%d" takes
// its Index), whether it is down, and how many of the kind a pad has for the capture to try.
struct PadInputKindRow {
    const char* Name;
    Uint8 (*Down)(SDL_Joystick* pad, const PadShape& shape, Uint8 index);
    Uint8 (*Count)(const PadShape& shape);
};
extern const PadInputKindRow PadInputKinds[PadInputKindCount];

// 1 while the input is down on the pad. Inputs the pad does not have are never down.
Uint8 PadInputDown(SDL_Joystick* pad, const PadShape& shape, const PadBinding& input);
// The first input that is down on the pad, in the order of the kinds; PadNone if none.
PadBinding FirstPadInputDown(SDL_Joystick* pad, const PadShape& shape);
// The button the pad's driver gives its Start button, or 255 when the pad has none.
Uint8 StartLikeButton(Uint8 buttons);
