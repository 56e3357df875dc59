// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The options screen's rows and texts, public so that the text-fit test measures what is drawn.
// The rows stand here, constexpr, beside their ids, so that a setting's row is one id and one row
// in this file, and so that the build fails when a setting that says it is shown has no row here
// (or two).
#pragma once

#include <SDL.h>

#include "engine/settings_table.h"
#include "presentation/screen_text.h"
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

// One row of the screen: the setting it shows and changes (engine/settings_table.h gives its
// label, range, step and words), where it stands, and where a click reaches it. The Back row
// holds no setting; its button stands at MenuButtonPlaces[PlaceOptionsBack].
struct OptionsRow {
    SettingId Setting;  // SettingCount on the Back row
    Sint16 LabelX;      // left edge of the label
    Sint16 ValueX;      // right margin of the value
    Sint16 Y;           // top of label, value and cursor marks
    Sint16 RuleY;       // the rule under the row's group, 0 for none
    ClickBand Click;    // a left click in it selects the row, the left half steps down, the right up
};

// The rules between the groups (mode, the six game rows, the two volumes) and the click bands:
// those of rows 0 and 1 overlap at 126..135, where row 0, tested first, wins.
// clang-format off
// setting                        label value y              rule         click top..bottom
inline constexpr OptionsRow OptionsRows[] = {
    {SettingGameMode,             60,   60,   53,            106,         {50, 135}},   // OptionsRowGameMode
    {SettingGarbageLevel,         60,   60,   157,           0,           {126, 202}},  // OptionsRowGarbageLevel
    {SettingStartingLevel,        60,   60,   211,           0,           {204, 255}},  // OptionsRowStartingLevel
    {SettingDisplayNextPiece,     60,   60,   265,           0,           {257, 311}},  // OptionsRowNextPiece
    {SettingDisplayDropShadow,    60,   60,   319,           0,           {313, 365}},  // OptionsRowDropShadow
    {SettingBackgroundOff,        60,   60,   373,           0,           {367, 419}},  // OptionsRowBackground
    {SettingPressingUp,           60,   60,   427,           458,         {421, 487}},  // OptionsRowPressingUp
    {SettingMusicVolume,          70,   70,   500,           0,           {489, 541}},  // OptionsRowMusicVolume
    {SettingSoundVolume,          70,   70,   545,           BottomRuleY, {543, 584}},  // OptionsRowSoundVolume
    {SettingCount,                0,    0,    BottomButtonY, 0,           {-1, -2}},    // OptionsRowBack: the button's own
};
// clang-format on
static_assert(sizeof OptionsRows / sizeof *OptionsRows == OptionsRowCount, "one row per options row");

// Rows of the screen that show setting `id`.
constexpr int OptionsRowsShowing(SettingId id) {
    int rows = 0;
    for (const OptionsRow& row : OptionsRows) rows += row.Setting == id;
    return rows;
}

// Every setting either has its one row here or says in its own table row that it has none.
constexpr bool EverySettingHasItsRow() {
    for (int id = 0; id < SettingCount; ++id)
        if (OptionsRowsShowing(static_cast<SettingId>(id)) != (Settings[id].Shown == OnOptionsScreen ? 1 : 0))
            return false;
    return true;
}
static_assert(EverySettingHasItsRow(), "a setting shown on the options screen needs one row there, or NoOptionsRow");
extern const MenuFrame OptionsFrame;

// The Controls entry beside the Back button: Left and Right on the Back row choose between
// them, and the chosen one is pressed. Where it stands and where a click reaches it.
extern const ScreenText ControlsEntryText;
extern const SDL_Rect ControlsEntryClick;
extern Uint8 OptionsControlsChosen;  // 1 while the Back row has the Controls entry chosen
