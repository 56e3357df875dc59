// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
// The Controls screen's rows, public so that its tests and the menu kit's button place find them.
#pragma once

#include <SDL.h>

#include "input/actions.h"

// A row per action (ActionId order), then these.
enum ControlsRowId : Uint8 {
    ControlsRowDefaults = ActionCount,  // puts every default back
    ControlsRowBack,                    // the Back button
    ControlsRowCount
};

enum {
    ControlsFirstRowY = 52,
    ControlsListBottom = 448,  // the action rows share what lies between, 36 each for eleven
    ControlsRowHeight = (ControlsListBottom - ControlsFirstRowY) / ActionCount,
    ControlsDefaultsY = ControlsFirstRowY + ActionCount * ControlsRowHeight + 6,
    ControlsMessageY = ControlsDefaultsY + 40,
    ControlsMessageSpacing = 32,
    ControlsMessageLines = 2,
    ControlsMessageSize = 64,
};

// What the screen says under the rows: nothing, the capture in progress, a refused or taken
// key, the defaults put back. Public for the tests.
extern char ControlsMessage[ControlsMessageLines][ControlsMessageSize];
