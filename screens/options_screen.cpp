// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The options screen: nine settings and the Back button, changed by keys, joystick or mouse.
// Changes take effect at once in memory; the file is written only when the program ends.
#include "screens/options_screen.h"
#include "screens/bound_key_texts.h"

#include "core/game.h"
#include "engine/brikka_engine.h"
#include "engine/game_mode_rules.h"
#include "input/control.h"
#include "presentation/present.h"
#include "presentation/visuals.h"
#include "saves/save_files.h"
#include "screens/buttons.h"
#include "screens/menu_kit.h"
#include "screens/screen_table.h"
#include "screens/screen_texts.h"
#include "screens/screens.h"

#include <cstdio>

const MenuFrame OptionsFrame = {"OPTIONS", 10};

const ScreenText ControlsEntryText = {"Controls", GameFont, 255, 255, 0, JustifyRight, 14, BottomButtonY + 2};
const SDL_Rect ControlsEntryClick = {500, BottomButtonY, 140, 44};
Uint8 OptionsControlsChosen = 0;

static void DrawRule(Sint16 y) { visuals->DrawTextOutlined(GameFont, MenuRule, 255, 255, 0, 0, y, JustifyCenter); }

static void DrawYellow(const char* text, Sint16 x, Sint16 y, Uint8 justify) {
    visuals->DrawTextOutlined(GameFont, text, 255, 255, 0, x, y, justify);
}

// The value text of a row, or null when the value is off its range or step. The two level rows
// print whatever number they hold.
static const char* ValueText(SettingId id) {
    const SettingRow& setting = Settings[id];
    const Sint32 value = SettingValue(id);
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
        DrawYellow(WithBoundKeys(Settings[row.Setting].Label), row.LabelX, row.Y, JustifyLeft);
        if (const char* value = ValueText(row.Setting)) DrawYellow(value, row.ValueX, row.Y, JustifyRight);
        if (row.Setting == SettingGameMode && engine->GameMode < GameModeCount) {
            const GameModeDescription& description = GameModes[engine->GameMode].Description;
            ScreenText shown = TextSlots[TextSlotModeDescription];
            shown.Red = description.Red;
            shown.Green = description.Green;
            shown.Blue = description.Blue;
            DrawTextInPlace(shown, description.Text);
        }
        if (row.RuleY) DrawRule(row.RuleY);
    }

    DrawMenuButton(PlaceOptionsBack);
    // Chosen, the entry shows in white instead of the marks beside Back.
    const bool controlsChosen = game->MenuCursor == OptionsRowBack && OptionsControlsChosen;
    ScreenText entry = ControlsEntryText;
    if (controlsChosen) entry.Blue = 255;
    DrawScreenText(entry);

    if (game->MenuCursor < OptionsRowBack) DrawPagingMarks(OptionsRows[game->MenuCursor].Y);
    else if (game->MenuCursor == OptionsRowBack && !controlsChosen) DrawMenuButtonMarks(PlaceOptionsBack);
}

// One step of the row's setting, round from the highest to the lowest and back; the Back row
// has none.
static void StepSetting(Uint8 rowId, bool increase) {
    if (rowId >= OptionsRowCount || OptionsRows[rowId].Setting >= SettingCount) return;
    const SettingId id = OptionsRows[rowId].Setting;
    const SettingRow& setting = Settings[id];
    const Sint32 value = SettingValue(id);
    Sint32 stepped;
    if (increase) stepped = value >= setting.Highest ? setting.Lowest : value + setting.Step;
    else stepped = value <= setting.Lowest ? setting.Highest : value - setting.Step;
    // Applied at once, so that this frame's click is already heard at the new volume.
    SetSettingValue(id, stepped);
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
    // The column x 320 belongs to neither half, so a click there falls through every band.
    for (Uint8 r = 0; r < OptionsRowBack; ++r) {
        if (const int side = PagingClick(OptionsRows[r].Click)) {
            game->MenuCursor = r;
            StepSetting(r, side > 0);
            break;
        }
    }
    AcknowledgeMenuAction();
}

// The Controls entry: chosen by Left and Right on the Back row, pressed by the confirm keys there
// or by a click on it.
static bool ControlsEntryPressed() {
    if (game->MenuCursor != OptionsRowBack) OptionsControlsChosen = 0;
    const Uint8 direction = control->Direction[SlotAny];
    if (game->MenuCursor == OptionsRowBack && (direction == DirectionLeft || direction == DirectionRight))
        OptionsControlsChosen = direction == DirectionRight;
    const SDL_Rect& r = ControlsEntryClick;
    if (control->Button1[SlotMouse] == 1 && control->MouseX >= r.x && control->MouseX < r.x + r.w &&
        control->MouseY >= r.y && control->MouseY < r.y + r.h) {
        game->MenuCursor = OptionsRowBack;
        OptionsControlsChosen = 1;
        return true;
    }
    return game->MenuCursor == OptionsRowBack && OptionsControlsChosen &&
           (control->Action[ActionConfirm] == 1 || control->Button1[SlotAnyButMouse] == 1);
}

void RunOptionsScreen() {
    control->LookForNewPads();
    ShowScreen(DrawOptionsScreen);

    const bool toControls = ControlsEntryPressed();
    HandleDirection();
    HandleClick();
    if (toControls) {
        audio->PlaySound(SoundPieceDrop);  // as a button's press clicks
        LeaveMenuScreen(ScreenControls);
        return;
    }

    if (PressMenuButton(PlaceOptionsBack) == 1) {
        // Saved now, so that a later crash, a lost display or another copy cannot undo them.
        SaveSettings();
        LeaveMenuScreen(ScreenTitle);
    }
}

// On the first row from the title; back from the controls, on the row that opened them.
static void EnterOptionsScreen() {
    game->MenuCursor = game->PreviousScreen == ScreenControls ? OptionsRowBack : OptionsRowGameMode;
}

const ScreenRow OptionsScreen = {RunOptionsScreen, EnterOptionsScreen, DirectionsOnPress, KeysPress};
