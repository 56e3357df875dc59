// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
// What each screen is to the frame loop: its handler, the start state it sets up when it is
// entered, and the input mode it reads its input in. Each screen's own file defines its row.
#pragma once

#include <SDL.h>

// How directions and the turn keys read while a screen is current (Control's input mode).
enum ScreenDirections : Uint8 {
    DirectionsOnPress,  // every direction once per press: menus move one row at a time
    DirectionsHeld      // down, left and right repeat while held: a game in play
};
enum ScreenKeys : Uint8 {
    KeysPress,    // the turn and confirm keys press buttons
    KeysAreText,  // they are letters only: the name being typed
};

struct ScreenRow {
    void (*Run)();    // called once per frame by the frame loop while the screen is current
    void (*Enter)();  // its start state (page, cursor, counters, music), or null for none
    ScreenDirections Directions;
    ScreenKeys Keys;
};

// Each screen's row, defined in its own file.
#define BRIKKA_SCREEN(id, value, row) extern const ScreenRow row;
#include "core/screen_list.h"
#undef BRIKKA_SCREEN

// The row of a screen id (core/screen_list.h), or null for a value that names no screen.
const ScreenRow* ScreenRowFor(Uint8 screen);

// Called by the frame loop after the screen's frame, before it sleeps: a screen requested in this
// frame (RequestScreen) is entered now, so that its first frame finds its start state.
void CarryOutScreenRequest();

// Makes screen current and sets it up as entering it does: drawn afresh on its first frame, its
// input mode, its own start state. CarryOutScreenRequest's step; tests start a screen with it.
void EnterScreen(Uint8 screen);
