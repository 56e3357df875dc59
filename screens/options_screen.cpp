// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The options screen: nine settings and the Back button, changed by keys, joystick or mouse.
// Changes take effect at once in memory; the file is written only when the program ends.
#include "screens/options_screen.h"

#include "audio/audio.h"
#include "core/game.h"
#include "engine/brikka_engine.h"
#include "engine/game_mode_rules.h"
#include "input/control.h"
#include "presentation/buttons.h"
#include "presentation/present.h"
#include "presentation/visuals.h"
#include "saves/save_files.h"
#include "screens/menu_kit.h"
#include "screens/screens.h"

#include <cstdio>

const MenuFrame OptionsFrame = {"OPTIONS", 10};

// clang-format off
// setting                   x   y
const OptionsRow OptionsRows[] = {
    {SettingGameMode,          60, 53},   // OptionsRowGameMode
    {SettingGarbageLevel,      60, 157},  // OptionsRowGarbageLevel
    {SettingStartingLevel,     60, 211},  // OptionsRowStartingLevel
    {SettingDisplayNextPiece,  60, 265},  // OptionsRowNextPiece
    {SettingDisplayDropShadow, 60, 319},  // OptionsRowDropShadow
    {SettingBackgroundOff,     60, 373},  // OptionsRowBackground
    {SettingPressingUp,        60, 427},  // OptionsRowPressingUp
    {SettingMusicVolume,       70, 500},  // OptionsRowMusicVolume
    {SettingSoundVolume,       70, 545},  // OptionsRowSoundVolume
    {SettingCount,             0,  596},  // OptionsRowBack
};
// clang-format on
static_assert(sizeof OptionsRows / sizeof *OptionsRows == OptionsRowCount, "one row per options row");

// clang-format off
// top  bottom (MouseY, inclusive); rows 0 and 1 overlap at 126..135 and row 0, tested first, wins
const OptionsClickZone OptionsClickZones[OptionsClickZoneCount] = {
    {50, 135},   // OptionsRowGameMode
    {126, 202},  // OptionsRowGarbageLevel
    {204, 255},  // OptionsRowStartingLevel
    {257, 311},  // OptionsRowNextPiece
    {313, 365},  // OptionsRowDropShadow
    {367, 419},  // OptionsRowBackground
    {421, 487},  // OptionsRowPressingUp
    {489, 541},  // OptionsRowMusicVolume
    {543, 584},  // OptionsRowSoundVolume
};
// clang-format on

static void DrawRule(Sint16 y) { visuals->DrawTextOutlined(GameFont, MenuRule, 255, 255, 0, 0, y, JustifyCenter); }

static void DrawYellow(const char* text, Sint16 x, Sint16 y, Uint8 justify) {
    visuals->DrawTextOutlined(GameFont, text, 255, 255, 0, x, y, justify);
}

static Sint32 SettingValue(const SettingRow& setting) {
    return setting.EngineField ? engine->*setting.EngineField : audio->*setting.AudioField;
}

// The value text of a row, or null when the value is off its range or step. The two level rows
// print whatever number they hold.
static const char* ValueText(const SettingRow& setting) {
    const Sint32 value = SettingValue(setting);
    if (!setting.ValueText) {
        std::snprintf(visuals->TextBuffer, TextBufferSize, "%d", static_cast<int>(value));
        return visuals->TextBuffer;
    }
    if (!SettingValueValid(setting, value)) return nullptr;
    return setting.ValueText((value - setting.Lowest) / setting.Step);
}

static void DrawOptionsScreen() {
    DrawMenuFrame(OptionsFrame);

    for (Uint8 r = 0; r < OptionsRowBack; ++r) {
        const OptionsRow& row = OptionsRows[r];
        const SettingRow& setting = Settings[row.Setting];
        DrawYellow(setting.Label, row.LabelX, row.Y, JustifyLeft);
        if (const char* value = ValueText(setting)) DrawYellow(value, row.LabelX, row.Y, JustifyRight);
        if (r == OptionsRowGameMode && engine->GameMode < GameModeCount) {
            const GameModeDescription& description = GameModes[engine->GameMode].Description;
            visuals->DrawTextOutlined(GameFont, description.Text, description.Red, description.Green, description.Blue,
                                      0, 90, JustifyCenter);
        }
        // The rules between the groups: mode, the six game rows, the two volumes.
        if (r == OptionsRowGameMode) DrawRule(106);
        if (r == OptionsRowPressingUp) DrawRule(458);
        if (r == OptionsRowSoundVolume) DrawRule(555);
    }

    buttons->DrawButton(ButtonBack, OptionsRowBack, 0, OptionsRows[OptionsRowBack].Y, 200, 1);

    if (game->MenuCursor < OptionsRowBack) DrawPagingMarks(OptionsRows[game->MenuCursor].Y);
    else if (game->MenuCursor == OptionsRowBack) DrawButtonMarks(OptionsRows[OptionsRowBack].Y);
}

// One step of the row's setting, round from the highest to the lowest and back; the Back row
// has none.
static void StepSetting(Uint8 rowId, bool increase) {
    if (rowId >= OptionsRowCount || OptionsRows[rowId].Setting >= SettingCount) return;
    const SettingRow& setting = Settings[OptionsRows[rowId].Setting];
    const Sint32 value = SettingValue(setting);
    Sint32 stepped;
    if (increase) stepped = value >= setting.Highest ? setting.Lowest : value + setting.Step;
    else stepped = value <= setting.Lowest ? setting.Highest : value - setting.Step;
    if (setting.EngineField) engine->*setting.EngineField = static_cast<Uint8>(stepped);
    if (setting.AudioField) audio->*setting.AudioField = stepped;
    // At once, so that this frame's click is already heard at the new volume.
    if (setting.ApplyAudio) (audio->*setting.ApplyAudio)();
}

static void HandleDirection() {
    switch (control->Direction[SlotAny]) {
    case DirectionUp: game->MenuCursor = WrapStep(game->MenuCursor, OptionsRowCount, false); break;
    case DirectionDown: game->MenuCursor = WrapStep(game->MenuCursor, OptionsRowCount, true); break;
    case DirectionLeft: StepSetting(game->MenuCursor, false); break;
    case DirectionRight: StepSetting(game->MenuCursor, true); break;
    default: return;
    }
    AcknowledgeMenuAction();
}

static void HandleClick() {
    if (control->Button1[SlotMouse] != 1) return;
    // The column x 320 belongs to neither half, so a click there falls through every zone.
    for (Uint8 r = 0; r < OptionsClickZoneCount; ++r) {
        const OptionsClickZone& zone = OptionsClickZones[r];
        if (control->MouseY < zone.Top || control->MouseY > zone.Bottom) continue;
        if (control->MouseX <= LeftHalfRight || control->MouseX >= RightHalfLeft) {
            game->MenuCursor = r;
            StepSetting(r, control->MouseX >= RightHalfLeft);
            break;
        }
    }
    AcknowledgeMenuAction();
}

void RunOptionsScreen() {
    if (game->ScreenDrawn == 0) {
        DrawOptionsScreen();
        Present();
        game->ScreenDrawn = 1;
    }

    HandleDirection();
    HandleClick();

    if (buttons->ProcessButton(ButtonBack) == 1) {
        // Saved now, so that a later crash, a lost display or another copy cannot undo them.
        SaveSettings();
        LeaveMenuScreen(ScreenTitle, 0);
    }
}
