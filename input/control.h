// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Keyboard, mouse and joysticks turned into the per-frame actions the screens read.
#pragma once

#include <SDL.h>

#include "input/actions.h"
#include "input/pads.h"

// Device slots of every action array.
enum DeviceSlot : Uint8 {
    SlotAny = 0,  // any device, combined after the devices are read
    SlotMouse = 1,
    SlotKeyboard = 2,
    SlotJoystick1 = 3,
    SlotJoystick2 = 4,
    SlotAnyButMouse = 5,  // filled for Button1 only
    SlotCount = 6
};

enum DirectionId : Uint8 {
    DirectionNone = 0,
    DirectionUp = 1,
    DirectionDown = 2,
    DirectionLeft = 3,
    DirectionRight = 4
};

// The mouse buttons whose presses are counted from their events, so that a press that goes down
// and up between two polls still reaches the game. The keys' are counted per action.
enum MousePress : Uint8 {
    PressButton1Mouse,  // left mouse button
    PressButton2Mouse,  // right mouse button
    MousePressCount
};

enum {
    PressesWaitingMax = 4,  // a faster hand than this is not a player's; more are dropped
    WaitingEventMax = 128,  // as many as SDL's own queue holds
    PadSlots = 2,           // joystick 1 and 2
    ScancodeCount = 256,
};

// The Controls screen's capture of a new key or pad input for an action.
enum CaptureState : Uint8 {
    CaptureOff,
    CaptureWaiting,    // the next key-down or pad input is taken, and does nothing else
    CaptureGotKey,     // CapturedKey holds it
    CaptureGotPad,     // CapturedPad holds it
    CaptureCancelled,  // Escape
};

class Control {
public:
    Control();
    virtual ~Control();

    // Called once per frame by the frame loop, before the screen handler; nowhere else.
    void PollInput();
    // Called by the frame loop while it waits for the frame's end, and by PollInput: takes what
    // SDL holds now into the waiting events, counting the presses, and acts on the window's own.
    void TakeWaitingEvents();
    // A counted key press of a move, a turn or the pause, taken ahead of the next poll (by the
    // playing screen between frames): 1 if one was waiting. Its key then counts as held at that
    // poll, so the press is not seen twice.
    Uint8 TakePressNow(Uint8 action);
    // Opens the first two pads SDL lists, as start-up and a re-scan do.
    void OpenPads();
    // Called once per frame by the screens where a player plugs a pad in (title, options):
    // while no pad is open, lists the pads again, at most once a second.
    void LookForNewPads();
    // Called by the Controls screen: the next key (Escape cancels) or pad input that goes down
    // is taken into Captured*, once every pad input is at rest.
    void StartCapture();

    Uint8 KeyChar;               // character of the key-down event examined this frame, or 0
    Uint8 Direction[SlotCount];  // DirectionId per slot; the mouse slot is always 0
    Uint8 Button1[SlotCount];    // 1 when the first button went down this frame
    Uint8 Button1Held[SlotCount];
    Uint8 Button2[SlotCount];  // 1 when the second button went down this frame
    Uint8 Button2Held[SlotCount];
    Uint8 UpHeld[SlotCount];
    Uint8 DownHeld[SlotCount];
    Uint8 LeftHeld[SlotCount];
    Uint8 RightHeld[SlotCount];
    Uint8 DirectionOnPressOnly;      // 1: every direction only on its press; 0: down/left/right while held
    Uint8 ButtonKeysAreLetters = 0;  // 1: a name is typed: the turn and confirm keys are letters only
    Sint32 MouseX;
    Sint32 MouseY;
    SDL_Joystick* Joystick[PadSlots];  // joystick 1 and 2, or null

    // The bindings: each action's key and pad inputs (the action table's defaults until the
    // controls file or the Controls screen sets them).
    KeyBinding Keys[ActionCount];
    PadBinding Pads[ActionCount][PadInputsPerAction];
    // 1 in the frame an action from ActionPause to ActionConfirm is asked for: the examined
    // key event is its key (so a held key keeps asking, as its character does), or one of its
    // pad inputs went down. The directions and turns are Direction, Button1 and Button2.
    Uint8 Action[ActionCount];
    // 1 in the frame a press of the pause, next-track or win key is taken: each key-down once,
    // however long the key is then held and even when it is up again by the poll, and a pad
    // input's going down. The playing screen's keys answer to these, so a held key never
    // repeats and no hold is needed after it.
    Uint8 Pressed[ActionCount];

    Uint8 Capture;  // CaptureState
    KeyBinding CapturedKey;
    PadBinding CapturedPad;
    // Per physical key: the layout's character its last key-down without Shift gave, or 0; the
    // name the key is shown by.
    Uint8 ScancodeSymbol[ScancodeCount];

    // 1 when the Direction of the slot is a press that began since the last poll; read by the
    // playing screen, which starts a held direction's auto-repeat afresh on a new press.
    Uint8 DirectionIsNewPress[SlotCount];

    // The rest is PollInput's own memory between frames.

    // Per action (the directions, turns, pause, next track and win key) and mouse button: key or
    // button-down events since they were last reported, at most PressesWaitingMax. Each poll
    // reports one as a press even when the input is up again.
    Uint8 PressesWaiting[ActionCount];
    Uint8 MousePressesWaiting[MousePressCount];
    // Window pixel where the left [0] and the right [1] mouse button last went down: a click
    // reported after the button is up again is placed where it was made.
    Sint32 PressWindowX[2];
    Sint32 PressWindowY[2];
    // Per SDL key: 1 for a key that was down when the input focus went or came back. It counts as
    // up until a poll sees it up, so no key stays held across a focus change.
    Uint8 KeyWaitsForRelease[SDLK_LAST];
    Uint8 AnyKeyWaitsForRelease;
    // Per physical key, from the events: down since its key-down. Used once a driver has
    // reported physical keys at all, so that a key is found where it sits whatever the layout.
    Uint8 ScancodeDown[ScancodeCount];
    Uint8 ScancodesSeen;
    // Per pad: what it has, read when it opens, and the actions' pad inputs held at the last poll.
    PadShape PadShapes[PadSlots];
    Uint8 PadActionHeld[PadSlots][ActionCount];
    Uint32 LastPadScanTicks;
    Uint8 CapturePadsAtRest;  // the capture has seen every pad input up
    // Events taken from SDL's queue in their order, waiting for their frame: one becomes the
    // frame's examined event (game->Event). Mouse motions in a row are kept as one.
    SDL_Event WaitingEvents[WaitingEventMax];
    Uint8 WaitingEventCount;
    // The type of the last event SDL's queue let in; the queue's filter keeps motions in a row
    // to one, so that a moving mouse can never fill it ahead of a key or the window's close.
    Uint8 LastQueuedEventType;
};

extern Control* control;
