// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The options screen's rows and texts, public so that the text-fit test measures what is drawn.
#pragma once

#include <SDL.h>

#include "core/settings.h"
#include "engine/brikka_engine.h"
#include "screens/menu_kit.h"

enum OptionsRowId : Uint8 {
    OptionsRowGameMode,       // 0
    OptionsRowGarbageLevel,   // 1
    OptionsRowStartingLevel,  // 2
    OptionsRowNextPiece,      // 3
    OptionsRowDropShadow,     // 4
    OptionsRowBackground,     // 5
    OptionsRowPressingUp,     // 6
    OptionsRowMusicVolume,    // 7
    OptionsRowSoundVolume,    // 8
    OptionsRowBack,           // 9: the Back button
    OptionsRowCount
};

// One row of the screen: the setting it shows and changes (core/settings.h gives its label,
// range, step and words), where it stands, and where a click reaches it. The Back row holds no
// setting; its button stands at MenuButtonPlaces[PlaceOptionsBack].
struct OptionsRow {
    Uint8 Setting;    // SettingId, SettingCount on the Back row
    Sint16 LabelX;    // left edge of the label
    Sint16 ValueX;    // right margin of the value
    Sint16 Y;         // top of label, value and cursor marks
    Sint16 RuleY;     // the rule under the row's group, 0 for none
    ClickBand Click;  // a left click in it selects the row, the left half steps down, the right up
};

extern const OptionsRow OptionsRows[];  // OptionsRowCount rows
extern const MenuFrame OptionsFrame;
