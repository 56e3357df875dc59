// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
// The Controls screen: every action with its key and pad input; a row confirmed takes the next
// key or pad input for its action, refusing one another action already uses; one row puts the
// defaults back. Reached from the options screen, and back there; the file is saved on leaving.
#include "screens/controls_screen.h"

#include <cstdio>
#include <cstring>

#include "core/game.h"
#include "input/control.h"
#include "input/key_names.h"
#include "presentation/present.h"
#include "presentation/visuals.h"
#include "saves/save_files.h"
#include "screens/menu_kit.h"
#include "screens/options_screen.h"
#include "screens/screen_table.h"
#include "screens/screens.h"

const MenuFrame ControlsFrame = {"CONTROLS", 10};

char ControlsMessage[ControlsMessageLines][ControlsMessageSize] = {};

static const char DefaultsText[] = "Restore Defaults";

// The row of a capture in progress, or ControlsRowCount for none.
static Uint8 capturingAction = ControlsRowCount;
// A confirm key still down from the press that opened the screen or started a capture (its event
// stays the examined one until another comes) is no new press: one is taken only after a frame
// without any.
static bool confirmReleased = false;

static Sint16 RowY(Uint8 row) { return static_cast<Sint16>(ControlsFirstRowY + row * ControlsRowHeight); }

static void DrawYellow(const char* text, Sint16 x, Sint16 y, Uint8 justify) {
    visuals->DrawTextOutlined(GameFont, text, 255, 255, 0, x, y, justify);
}

static void DrawControlsScreen() {
    DrawMenuFrame(ControlsFrame);
    char name[InputNameSize];
    for (Uint8 action = 0; action < ActionCount; ++action) {
        const Sint16 y = RowY(action);
        DrawYellow(ActionTable[action].Name, 40, y, JustifyLeft);
        if (action == capturingAction) {
            visuals->DrawTextOutlined(GameFont, "?", 255, 255, 255, 350, y, JustifyLeft);
        } else {
            KeyName(control->Keys[action], name);
            DrawYellow(name, 350, y, JustifyLeft);
        }
        PadInputName(control->Pads[action][0], name);
        DrawYellow(name, 40, y, JustifyRight);
    }
    DrawYellow(DefaultsText, 0, ControlsDefaultsY, JustifyCenter);
    for (int line = 0; line < ControlsMessageLines; ++line)
        if (ControlsMessage[line][0])
            visuals->DrawTextOutlined(GameFont, ControlsMessage[line], 255, 255, 255, 0,
                                      static_cast<Sint16>(ControlsMessageY + line * ControlsMessageSpacing),
                                      JustifyCenter);
    DrawBottomRule();
    DrawMenuButton(PlaceControlsBack);

    if (game->MenuCursor < ActionCount) DrawPagingMarks(RowY(game->MenuCursor));
    else if (game->MenuCursor == ControlsRowDefaults) DrawButtonMarks(ControlsDefaultsY);
    else if (game->MenuCursor == ControlsRowBack) DrawMenuButtonMarks(PlaceControlsBack);
}

static void Say(const char* first, const char* second = "") {
    std::snprintf(ControlsMessage[0], ControlsMessageSize, "%s", first);
    std::snprintf(ControlsMessage[1], ControlsMessageSize, "%s", second);
}

static void Refuse(const char* name, Uint8 owner) {
    char first[ControlsMessageSize], second[ControlsMessageSize];
    std::snprintf(first, sizeof first, "%s is already used for", name);
    std::snprintf(second, sizeof second, "%s: not taken", ActionTable[owner].Name);
    Say(first, second);
}

// The other action a key already belongs to, or ActionCount.
static Uint8 KeyOwner(const KeyBinding& key, Uint8 except) {
    for (Uint8 action = 0; action < ActionCount; ++action)
        if (action != except && KeyMatches(control->Keys[action], key.Scancode, key.Sym)) return action;
    return ActionCount;
}

static bool SamePadInput(const PadBinding& a, const PadBinding& b) {
    return a.Kind != PadNone && a.Kind == b.Kind && (a.Kind == PadStartLike || a.Index == b.Index);
}

static Uint8 PadOwner(const PadBinding& input, Uint8 except) {
    for (Uint8 action = 0; action < ActionCount; ++action)
        for (const PadBinding& bound : control->Pads[action])
            if (action != except && SamePadInput(bound, input)) return action;
    return ActionCount;
}

// What the capture took, once it is over: bound, or refused with the reason shown.
static void FinishCapture() {
    const Uint8 action = capturingAction;
    char name[InputNameSize];
    capturingAction = ControlsRowCount;
    Say("");
    if (control->Capture == CaptureGotKey) {
        const KeyBinding key = control->CapturedKey;
        char bracketed[InputNameSize + 2];
        KeyName(key, name);
        std::snprintf(bracketed, sizeof bracketed, "[%s]", name);
        const Uint8 owner = KeyOwner(key, action);
        if (owner < ActionCount) Refuse(bracketed, owner);
        else control->Keys[action] = key;
    } else if (control->Capture == CaptureGotPad) {
        const PadBinding input = control->CapturedPad;
        PadInputName(input, name);
        const Uint8 owner = PadOwner(input, action);
        if (owner < ActionCount) Refuse(name, owner);
        else {
            control->Pads[action][0] = input;
            for (int i = 1; i < PadInputsPerAction; ++i) control->Pads[action][i] = PadBinding{PadNone, 0};
        }
    }
    control->Capture = CaptureOff;
    AcknowledgeMenuAction();
}

static void StartCaptureFor(Uint8 action) {
    char first[ControlsMessageSize];
    std::snprintf(first, sizeof first, "Press a key or button for %s", ActionTable[action].Name);
    Say(first, "(Esc keeps the one it has)");
    capturingAction = action;
    confirmReleased = false;
    control->StartCapture();
    AcknowledgeMenuAction();
}

static void RestoreDefaults() {
    for (Uint8 action = 0; action < ActionCount; ++action) {
        control->Keys[action] = ActionTable[action].DefaultKey;
        for (int i = 0; i < PadInputsPerAction; ++i) control->Pads[action][i] = ActionTable[action].DefaultPad[i];
    }
    Say("The default controls are back");
    AcknowledgeMenuAction();
}

// A left click on a row's line: the row is chosen and pressed.
static Uint8 ClickedRow() {
    if (control->Button1[SlotMouse] != 1) return ControlsRowCount;
    for (Uint8 action = 0; action < ActionCount; ++action)
        if (control->MouseY >= RowY(action) && control->MouseY < RowY(action) + ControlsRowHeight) return action;
    if (control->MouseY >= ControlsDefaultsY && control->MouseY < ControlsDefaultsY + ControlsRowHeight)
        return ControlsRowDefaults;
    return ControlsRowCount;
}

// Called once per frame by the frame loop while CurrentScreen is ScreenControls.
void RunControlsScreen() {
    ShowScreen(DrawControlsScreen);
    // During a capture the input is the capture's: nothing else moves.
    if (capturingAction < ControlsRowCount) {
        if (control->Capture != CaptureWaiting) FinishCapture();
        return;
    }

    switch (control->Direction[SlotAny]) {
    case DirectionUp: game->MenuCursor = WrapStep(game->MenuCursor, ControlsRowCount, false); break;
    case DirectionDown: game->MenuCursor = WrapStep(game->MenuCursor, ControlsRowCount, true); break;
    default: break;
    }
    if (control->Direction[SlotAny] == DirectionUp || control->Direction[SlotAny] == DirectionDown)
        AcknowledgeMenuAction();

    const bool confirm = control->Action[ActionConfirm] || control->Button1[SlotAnyButMouse];
    Uint8 pressed = ClickedRow();
    if (pressed < ControlsRowCount) game->MenuCursor = pressed;
    else if (game->MenuCursor < ControlsRowBack && confirm && confirmReleased) pressed = game->MenuCursor;
    if (!confirm) confirmReleased = true;
    if (pressed < ActionCount) StartCaptureFor(pressed);
    else if (pressed == ControlsRowDefaults) RestoreDefaults();

    if (PressMenuButton(PlaceControlsBack) == 1) {
        Say("");
        SaveControls();
        LeaveMenuScreen(ScreenOptions);
    }
}

// On the first action's row; a confirm still down from the press that opened the screen is let
// go of before it can start a capture.
static void EnterControlsScreen() {
    game->MenuCursor = 0;
    confirmReleased = false;
}

const ScreenRow ControlsScreen = {RunControlsScreen, EnterControlsScreen, DirectionsOnPress, KeysPress};
