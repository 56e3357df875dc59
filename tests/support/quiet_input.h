// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The input of a frame in which the player does nothing, written straight into Control's fields
// as PollInput would leave them.
#pragma once

#include "input/control.h"

namespace testsupport {

// A key typed as PollInput gives it with the default bindings: its character, and the action
// of its default key (Space pauses, P the next track, W the win key, Return confirms), each a
// new press.
inline void TypeDefaultKey(Uint8 c) {
    control->KeyChar = c;
    control->Action[ActionPause] = control->Pressed[ActionPause] = c == ' ';
    control->Action[ActionNextTrack] = control->Pressed[ActionNextTrack] = c == 'p';
    control->Action[ActionWinKey] = control->Pressed[ActionWinKey] = c == 'w';
    control->Action[ActionConfirm] = c == '>';
}

// No direction, no button, no character, no action, the pointer far from every zone.
inline void QuietInput() {
    for (int slot = 0; slot < SlotCount; ++slot) {
        control->Direction[slot] = DirectionNone;
        control->Button1[slot] = 0;
        control->Button2[slot] = 0;
    }
    TypeDefaultKey(0);
    control->MouseX = -1000;
    control->MouseY = -1000;
}

}  // namespace testsupport
