// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
// The screens by id (screen_table.h), and the entering of a requested screen.
#include "screens/screen_table.h"

#include "core/game.h"
#include "input/control.h"

const ScreenRow* ScreenRowFor(Uint8 screen) {
    // Made from the list, so a screen can have only one row and an id only one screen.
    switch (screen) {
#define BRIKKA_SCREEN(id, value, row) \
    case id:                          \
        return &row;
#include "core/screen_list.h"
#undef BRIKKA_SCREEN
    default: return nullptr;
    }
}

void EnterScreen(Uint8 screen) {
    game->CurrentScreen = screen;
    game->ScreenDrawn = 0;
    const ScreenRow* row = ScreenRowFor(screen);
    if (!row) return;
    control->DirectionOnPressOnly = row->Directions == DirectionsOnPress;
    control->ButtonKeysAreLetters = row->Keys == KeysAreText;
    if (row->Enter) row->Enter();
}

void CarryOutScreenRequest() {
    if (!game->ScreenRequested) return;
    game->ScreenRequested = 0;
    EnterScreen(game->CurrentScreen);
}
