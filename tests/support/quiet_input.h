// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The input of a frame in which the player does nothing, written straight into Control's fields
// as PollInput would leave them.
#pragma once

#include "input/control.h"

namespace testsupport {

// No direction, no button, no character, the pointer far from every zone.
inline void QuietInput() {
    for (int slot = 0; slot < SlotCount; ++slot) {
        control->Direction[slot] = DirectionNone;
        control->Button1[slot] = 0;
        control->Button2[slot] = 0;
    }
    control->KeyChar = 0;
    control->MouseX = -1000;
    control->MouseY = -1000;
}

}  // namespace testsupport
