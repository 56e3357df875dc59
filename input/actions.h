// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
// What the player can do, and the keys and pad inputs that do it: one row per action.
#pragma once

#include <SDL.h>

enum ActionId : Uint8 {
    ActionLeft,               // the piece left; menus: the value or the row to the left
    ActionRight,              // the piece right
    ActionSoftDrop,           // the piece down a row; menus: the row below
    ActionUp,                 // what the options set for up; menus: the row above
    ActionTurnAnticlockwise,  // the first button: turns, starts, skips, presses a menu row
    ActionTurnClockwise,      // the second button
    ActionPause,              // pause and play on; skips the start-up screens
    ActionNextTrack,          // the next music track while playing
    ActionWinKey,             // marks the game for the staff and winner roll
    ActionConfirm,            // presses the menu row under the cursor
    ActionBack,               // leaves the game (saves first)
    ActionCount
};

// A key as the keyboard driver reports it: the physical key (the X keycode, SDL's
// keysym.scancode; 0 when the driver gives none) and the symbol the layout gives it.
struct KeyBinding {
    Uint8 Scancode;
    Uint16 Sym;  // SDLKey; 0 with Scancode 0: no key
};

// An input of a pad. Each kind is one row of input/pads.cpp (read, named, captured).
enum PadInputKind : Uint8 {
    PadNone,       // no input
    PadButton,     // button Index
    PadHat,        // hat 0 pushed towards Index: 0 up, 1 right, 2 down, 3 left
    PadAxisLow,    // axis Index at or below -half deflection
    PadAxisHigh,   // axis Index at or above half deflection
    PadStartLike,  // the pad's Start button, wherever its driver numbers it
    PadInputKindCount
};

struct PadBinding {
    Uint8 Kind;  // PadInputKind
    Uint8 Index;
};

enum {
    PadInputsPerAction = 2,  // the directions answer to the hat and to the left stick
};

struct ActionRow {
    const char* Name;       // as the Controls screen lists it
    KeyBinding DefaultKey;  // where the key sits on a US keyboard
    KeyBinding MenuKey;     // also works off the playing screen, whatever is bound; never rebound
    PadBinding DefaultPad[PadInputsPerAction];
};

extern const ActionRow ActionTable[ActionCount];

// 1 when the key is the binding's: the physical key where both name one and the key is a
// character of the layout, else the symbol (arrows, Space, Return are the same on every layout).
bool KeyMatches(const KeyBinding& binding, Uint8 scancode, Uint16 sym);
// 1 for the symbols that every layout gives the same key: those are matched by symbol alone.
bool SymIsLayoutFree(Uint16 sym);
