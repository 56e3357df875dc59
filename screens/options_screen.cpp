// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The options screen: nine settings and the Back button, changed by keys, joystick or mouse.
// Changes take effect at once in memory; the file is written only when the program ends.
#include "screens/options_screen.h"

#include "core/game.h"
#include "input/control.h"
#include "presentation/buttons.h"
#include "presentation/present.h"
#include "presentation/visuals.h"
#include "saves/save_files.h"
#include "screens/menu_backdrop.h"
#include "screens/screens.h"

#include <cstdio>

// name, by GameModeId
const char* const GameModeNames[GameModeCount] = {
    "Original",           // GameModeOriginal
    "25 Line Challenge",  // GameModeLineChallenge
    "Time Attack 30",     // GameModeTimeAttack30
    "Time Attack 60",     // GameModeTimeAttack60
    "Time Attack 120",    // GameModeTimeAttack120
    "Garbage Mode",       // GameModeGarbage
    "Stravok+Mode",       // GameModeStravok
};

// description                          red  green blue
const GameModeDescription GameModeDescriptions[GameModeCount] = {
    {"100% Handheld Conversion",         0,   255, 0},  // GameModeOriginal
    {"Cleared Line Limit = 25 Lines",    0,   255, 0},  // GameModeLineChallenge
    {"Timed Game - Short",               0,   255, 0},  // GameModeTimeAttack30
    {"Timed Game - Medium",              0,   255, 0},  // GameModeTimeAttack60
    {"Timed Game - Long",                0,   255, 0},  // GameModeTimeAttack120
    {"Unbreakable Garbage Boxes",        255, 0,   0},  // GameModeGarbage
    {"Think Fast Or Die Stravok+Mode!",  255, 153, 0},  // GameModeStravok
};

const char* const OnOffTexts[2] = {"Off", "On"};
const char* const BackgroundTexts[2] = {"Kremlin", "Off"};  // by BackgroundOff
const char* const PressingUpTexts[3] = {"Off", "Instant Piece Drop", "Rotate Piece"};  // by PressingUpId
const char* const VolumeWords[VolumeWordCount] = {"Off", "Low", "Medium", "High", "Max"};  // by volume / 32

// label                        x   y    engine setting                      max volume                apply                      value texts
const OptionsRow OptionsRows[OptionsRowCount] = {
    {"Game Mode:",                60, 53,  &Brikka_EnginE::GameMode,          6,  nullptr,              nullptr,                   GameModeNames},    // OptionsRowGameMode
    {"New Game Garbage Level:",   60, 157, &Brikka_EnginE::GarbageLevel,      15, nullptr,              nullptr,                   nullptr},          // OptionsRowGarbageLevel
    {"New Game Starting Level:",  60, 211, &Brikka_EnginE::StartingLevel,     9,  nullptr,              nullptr,                   nullptr},          // OptionsRowStartingLevel
    {"Display Next Piece:",       60, 265, &Brikka_EnginE::DisplayNextPiece,  1,  nullptr,              nullptr,                   OnOffTexts},       // OptionsRowNextPiece
    {"Display Drop Shadow:",      60, 319, &Brikka_EnginE::DisplayDropShadow, 1,  nullptr,              nullptr,                   OnOffTexts},       // OptionsRowDropShadow
    {"Display Background:",       60, 373, &Brikka_EnginE::BackgroundOff,     1,  nullptr,              nullptr,                   BackgroundTexts},  // OptionsRowBackground
    {"Pressing [UP]:",            60, 427, &Brikka_EnginE::PressingUp,        2,  nullptr,              nullptr,                   PressingUpTexts},  // OptionsRowPressingUp
    {"Music Volume:",             70, 500, nullptr,                           0,  &Audio::MusicVolume,  &Audio::ApplyMusicVolume,  VolumeWords},      // OptionsRowMusicVolume
    {"Sound Effects Volume:",     70, 545, nullptr,                           0,  &Audio::SoundVolume,  &Audio::ApplySoundVolume,  VolumeWords},      // OptionsRowSoundVolume
    {nullptr,                     0,  596, nullptr,                           0,  nullptr,              nullptr,                   nullptr},          // OptionsRowBack
};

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

static void DrawRule(Sint16 y) { visuals->DrawTextOutlined(GameFont, MenuRule, 255, 255, 0, 0, y, JustifyCenter); }

static void DrawYellow(const char* text, Sint16 x, Sint16 y, Uint8 justify) {
    visuals->DrawTextOutlined(GameFont, text, 255, 255, 0, x, y, justify);
}

// The value text of a row, or null when the value is out of its range. The two level rows print
// whatever number they hold.
static const char* ValueText(const OptionsRow& row) {
    if (row.Setting) {
        Uint8 value = engine->*row.Setting;
        if (!row.ValueTexts) {
            std::snprintf(visuals->TextBuffer, TextBufferSize, "%d", value);
            return visuals->TextBuffer;
        }
        return value <= row.Maximum ? row.ValueTexts[value] : nullptr;
    }
    if (row.Volume) {
        Sint32 volume = audio->*row.Volume;
        if (volume < 0 || volume > MaxVolume || volume % VolumeStep != 0) return nullptr;
        return row.ValueTexts[volume / VolumeStep];
    }
    return nullptr;
}

static void DrawOptionsScreen() {
    DrawMenuBackdrop();
    DrawYellow("OPTIONS", 0, 2, JustifyCenter);
    DrawRule(10);

    for (Uint8 r = 0; r < OptionsRowBack; ++r) {
        const OptionsRow& row = OptionsRows[r];
        DrawYellow(row.Label, row.LabelX, row.Y, JustifyLeft);
        if (const char* value = ValueText(row)) DrawYellow(value, row.LabelX, row.Y, JustifyRight);
        if (r == OptionsRowGameMode && engine->GameMode < GameModeCount) {
            const GameModeDescription& description = GameModeDescriptions[engine->GameMode];
            visuals->DrawTextOutlined(GameFont, description.Text, description.Red, description.Green, description.Blue,
                                      0, 90, JustifyCenter);
        }
        // The rules between the groups: mode, the six game rows, the two volumes.
        if (r == OptionsRowGameMode) DrawRule(106);
        if (r == OptionsRowPressingUp) DrawRule(458);
        if (r == OptionsRowSoundVolume) DrawRule(555);
    }

    buttons->DrawButton(ButtonBack, OptionsRowBack, 0, OptionsRows[OptionsRowBack].Y, 200, 1);

    if (game->MenuCursor < OptionsRowBack)
        DrawPagingMarks(OptionsRows[game->MenuCursor].Y);
    else if (game->MenuCursor == OptionsRowBack)
        DrawButtonMarks(OptionsRows[OptionsRowBack].Y);
}

// One step of the row's setting; the Back row has none.
static void StepSetting(Uint8 rowId, bool increase) {
    if (rowId >= OptionsRowCount) return;
    const OptionsRow& row = OptionsRows[rowId];
    if (row.Setting) {
        Uint8& value = engine->*row.Setting;
        if (increase)
            value = value >= row.Maximum ? 0 : value + 1;
        else
            value = value == 0 ? row.Maximum : value - 1;
    } else if (row.Volume) {
        Sint32& volume = audio->*row.Volume;
        if (increase)
            volume = volume > MaxVolume - 1 ? 0 : volume + VolumeStep;
        else
            volume = volume <= 0 ? MaxVolume : volume - VolumeStep;
        // At once, so that this frame's click is already heard at the new volume.
        (audio->*row.ApplyVolume)();
    }
}

// Every action clicks and redraws, also when it changed nothing.
static void Acknowledge() {
    audio->PlaySound(SoundPieceDrop);
    game->ScreenDrawn = 0;
}

static void HandleDirection() {
    switch (control->Direction[SlotAny]) {
    case DirectionUp:
        game->MenuCursor = game->MenuCursor == 0 ? OptionsRowBack : game->MenuCursor - 1;
        break;
    case DirectionDown:
        game->MenuCursor = game->MenuCursor >= OptionsRowBack ? 0 : game->MenuCursor + 1;
        break;
    case DirectionLeft:
        StepSetting(game->MenuCursor, false);
        break;
    case DirectionRight:
        StepSetting(game->MenuCursor, true);
        break;
    default:
        return;
    }
    Acknowledge();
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
    Acknowledge();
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
