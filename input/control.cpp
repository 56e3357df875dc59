// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Keyboard, mouse and joysticks read once per frame into per-device actions.
//
// Every poll empties SDL's queue. A quit (the window's close or Escape) takes effect at once,
// however many events wait; the window's own events go to the window; key and button-down
// events are counted as presses; everything else waits in order for its frame, one a frame, as
// the frame's examined event. Held keys and buttons come from the device state as ever.
#include "input/control.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "core/game.h"
#include "input/typed_keys.h"
#include "presentation/window.h"
#include "presentation/window_events.h"

enum { PadScanGapMs = 1000 };  // a re-scan of the pads at most this often

// The actions that come as directions and buttons, counted from their key events.
static bool IsCountedAction(Uint8 action) { return action <= ActionWinKey; }

// Off the playing screen's held directions the menus answer to their fixed keys too, so a
// player can never lock themselves out of a menu whatever is bound.
static bool MenuKeysOn(const Control& c) { return c.DirectionOnPressOnly != 0; }

// While a name is typed every key but Return types: the bound turn and confirm keys are letters.
static bool KeysAreLetters() { return control->ButtonKeysAreLetters; }

static bool ActionKey(const Control& c, Uint8 action, const SDL_keysym& key) {
    const Uint16 sym = static_cast<Uint16>(key.sym);
    if (MenuKeysOn(c) && KeyMatches(ActionTable[action].MenuKey, key.scancode, sym)) return true;
    if (KeysAreLetters() &&
        (action == ActionConfirm || action == ActionTurnAnticlockwise || action == ActionTurnClockwise))
        return false;
    return KeyMatches(c.Keys[action], key.scancode, sym);
}

// Escape always leaves; so does the key bound to it.
static bool IsQuitKey(const Control& c, const SDL_keysym& key) {
    return key.sym == SDLK_ESCAPE || KeyMatches(c.Keys[ActionBack], key.scancode, static_cast<Uint16>(key.sym));
}

static void ApplyKeyDown(Control& c, const SDL_keysym& key) {
    if (IsQuitKey(c, key)) {
        game->QuitRequested = 1;
        return;
    }
    for (Uint8 action = ActionPause; action <= ActionConfirm; ++action)
        if (ActionKey(c, action, key)) c.Action[action] = 1;
    c.KeyChar = TypedChar(key);
}

// SDL's queue filter: a motion right after a motion is left out. The pointer's place is read
// from the mouse state, so nothing is lost, and the queue keeps room for keys and the close
// however fast the mouse moves and however long a frame holds.
static int SDLCALL KeepOneMotionInARow(const SDL_Event* event) {
    if (!control) return 1;
    if (event->type == SDL_MOUSEMOTION && control->LastQueuedEventType == SDL_MOUSEMOTION) return 0;
    control->LastQueuedEventType = event->type;
    return 1;
}

// A focus change: presses not yet reported are forgotten, and every key down now counts as up
// until it is seen up, whatever SDL's key state makes of the keyboard when the focus returns.
static void ForgetHeldKeys(Control& c) {
    std::memset(c.PressesWaiting, 0, sizeof c.PressesWaiting);
    std::memset(c.MousePressesWaiting, 0, sizeof c.MousePressesWaiting);
    std::memset(c.ScancodeDown, 0, sizeof c.ScancodeDown);
    std::memset(c.KeyWaitsForRelease, 1, sizeof c.KeyWaitsForRelease);
    c.AnyKeyWaitsForRelease = 1;
}

static void CountPress(Uint8& waiting) {
    if (waiting < PressesWaitingMax) ++waiting;
}

static void Wait(Control& c, const SDL_Event& event) {
    // Motions in a row are one: only the last place matters, and it is read from the state.
    if (event.type == SDL_MOUSEMOTION && c.WaitingEventCount > 0 &&
        c.WaitingEvents[c.WaitingEventCount - 1].type == SDL_MOUSEMOTION) {
        c.WaitingEvents[c.WaitingEventCount - 1] = event;
        return;
    }
    if (c.WaitingEventCount < WaitingEventMax) c.WaitingEvents[c.WaitingEventCount++] = event;
}

static void TakeEvent(Control& c, const SDL_Event& event) {
    switch (event.type) {
    case SDL_ACTIVEEVENT:
        if (event.active.state & (SDL_APPINPUTFOCUS | SDL_APPACTIVE)) ForgetHeldKeys(c);
        HandleWindowEvent(event);
        return;
    case SDL_VIDEOEXPOSE:
    case SDL_VIDEORESIZE: HandleWindowEvent(event); return;
    case SDL_QUIT: game->QuitRequested = 1; return;
    case SDL_KEYDOWN: {
        const SDL_keysym& key = event.key.keysym;
        // F11 and Alt+Enter switch the window, and are no key of any screen's.
        if (IsWindowKey(event)) {
            HandleWindowEvent(event);
            return;
        }
        // A key that went down with the focus coming back is not a press (SDL may send one).
        const bool waitsForRelease = key.sym < SDLK_LAST && c.KeyWaitsForRelease[key.sym];
        if (c.Capture == CaptureWaiting && !waitsForRelease) {
            c.Capture = key.sym == SDLK_ESCAPE ? CaptureCancelled : CaptureGotKey;
            c.CapturedKey = KeyBinding{key.scancode, static_cast<Uint16>(key.sym)};
        }
        if (key.scancode && key.unicode > ' ' && key.unicode <= 0xFF && !(key.unicode >= 0x7F && key.unicode < 0xA0) &&
            !(key.mod & KMOD_SHIFT))
            c.ScancodeSymbol[key.scancode] = static_cast<Uint8>(key.unicode);
        if (c.Capture != CaptureOff) return;  // a captured key does nothing else
        if (IsQuitKey(c, key)) {
            game->QuitRequested = 1;
            return;
        }
        if (waitsForRelease) return;
        if (key.scancode) {
            c.ScancodeDown[key.scancode] = 1;
            c.ScancodesSeen = 1;
        }
        for (Uint8 action = 0; action < ActionCount; ++action)
            if (IsCountedAction(action) && ActionKey(c, action, key)) CountPress(c.PressesWaiting[action]);
        break;
    }
    case SDL_KEYUP: c.ScancodeDown[event.key.keysym.scancode] = 0; break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT || event.button.button == SDL_BUTTON_RIGHT) {
            const int which = event.button.button == SDL_BUTTON_LEFT ? 0 : 1;
            CountPress(c.MousePressesWaiting[PressButton1Mouse + which]);
            c.PressWindowX[which] = event.button.x;
            c.PressWindowY[which] = event.button.y;
        }
        break;
    }
    Wait(c, event);
}

// One waiting press of the input, taken: 1 if there was one.
static Uint8 TakePress(Uint8& waiting) {
    if (!waiting) return 0;
    --waiting;
    return 1;
}

// A key's state as the game sees it: a key waiting for its release is up. A character key is
// looked for where it sits once the driver has named physical keys, else (and the keys that are
// the same on every layout always) by its symbol in SDL's key state.
static Uint8 KeyDown(const Control& c, const Uint8* keys, const KeyBinding& key) {
    if (key.Scancode && c.ScancodesSeen && !SymIsLayoutFree(key.Sym)) return c.ScancodeDown[key.Scancode];
    if (key.Sym == 0 || key.Sym >= SDLK_LAST || !keys[key.Sym]) return 0;
    return c.KeyWaitsForRelease[key.Sym] ? 0 : 1;
}

// An action's key down: the bound one, or off the playing screen its fixed menu key.
static Uint8 ActionKeyDown(const Control& c, const Uint8* keys, Uint8 action) {
    if (MenuKeysOn(c) && KeyDown(c, keys, ActionTable[action].MenuKey)) return 1;
    return KeyDown(c, keys, c.Keys[action]);
}

// A press: set in the frame the input goes down, and for a press counted from its event (even
// one already over); the held flag remembers the state for the next frame.
static void Press(Uint8 down, Uint8 counted, Uint8& held, Uint8& action, Uint8 value) {
    if ((down && !held) || counted) action = value;
    held = down ? 1 : 0;
}

// What a device gives for the four directions at one poll.
struct DirectionInput {
    Uint8 Up, Down, Left, Right;                              // down at the poll
    Uint8 UpCounted, DownCounted, LeftCounted, RightCounted;  // a press since the last poll
};

// Up is always press-only, so a held up never repeats a drop or a turn. In hold mode down, left
// and right repeat while held (in that priority), a press since the last poll counting as held
// for this frame, and their held flags are left as they were.
static void ApplyDirections(Control& c, Uint8 slot, const DirectionInput& in) {
    Uint8& direction = c.Direction[slot];
    Press(in.Up, in.UpCounted, c.UpHeld[slot], direction, DirectionUp);
    if (direction == DirectionUp) c.DirectionIsNewPress[slot] = 1;
    if (!c.DirectionOnPressOnly) {
        if (in.Down || in.DownCounted) {
            direction = DirectionDown;
            c.DirectionIsNewPress[slot] = in.DownCounted;
        } else if (in.Left || in.LeftCounted) {
            direction = DirectionLeft;
            c.DirectionIsNewPress[slot] = in.LeftCounted;
        } else if (in.Right || in.RightCounted) {
            direction = DirectionRight;
            c.DirectionIsNewPress[slot] = in.RightCounted;
        }
    } else {
        Press(in.Down, in.DownCounted, c.DownHeld[slot], direction, DirectionDown);
        Press(in.Left, in.LeftCounted, c.LeftHeld[slot], direction, DirectionLeft);
        Press(in.Right, in.RightCounted, c.RightHeld[slot], direction, DirectionRight);
        if (direction) c.DirectionIsNewPress[slot] = 1;
    }
}

static Uint8 PadActionDown(const Control& c, Uint8 pad, Uint8 action) {
    Uint8 down = 0;
    for (const PadBinding& input : c.Pads[action]) down |= PadInputDown(c.Joystick[pad], c.PadShapes[pad], input);
    return down;
}

static void ReadJoystick(Control& c, Uint8 pad) {
    const Uint8 slot = static_cast<Uint8>(SlotJoystick1 + pad);
    DirectionInput in = {};
    in.Up = PadActionDown(c, pad, ActionUp);
    in.Down = PadActionDown(c, pad, ActionSoftDrop);
    in.Left = PadActionDown(c, pad, ActionLeft);
    in.Right = PadActionDown(c, pad, ActionRight);
    ApplyDirections(c, slot, in);
    Press(PadActionDown(c, pad, ActionTurnAnticlockwise), 0, c.Button1Held[slot], c.Button1[slot], 1);
    Press(PadActionDown(c, pad, ActionTurnClockwise), 0, c.Button2Held[slot], c.Button2[slot], 1);
    // The other actions on their press; a pad's Back leaves at once, as Escape does.
    for (Uint8 action = ActionPause; action < ActionCount; ++action) {
        const Uint8 wasHeld = c.PadActionHeld[pad][action];
        Press(PadActionDown(c, pad, action), 0, c.PadActionHeld[pad][action], c.Action[action], 1);
        if (action <= ActionWinKey && !wasHeld && c.PadActionHeld[pad][action]) c.Pressed[action] = 1;
    }
    if (c.Action[ActionBack]) game->QuitRequested = 1;
}

static void ReadKeyboard(Control& c, const Uint8* keys) {
    DirectionInput in;
    in.Up = ActionKeyDown(c, keys, ActionUp);
    in.Down = ActionKeyDown(c, keys, ActionSoftDrop);
    in.Left = ActionKeyDown(c, keys, ActionLeft);
    in.Right = ActionKeyDown(c, keys, ActionRight);
    in.UpCounted = TakePress(c.PressesWaiting[ActionUp]);
    in.DownCounted = TakePress(c.PressesWaiting[ActionSoftDrop]);
    in.LeftCounted = TakePress(c.PressesWaiting[ActionLeft]);
    in.RightCounted = TakePress(c.PressesWaiting[ActionRight]);
    ApplyDirections(c, SlotKeyboard, in);

    // While a name is typed the turn keys are letters only; their held flags wait as they are,
    // and their presses are not kept for the screen after.
    if (!KeysAreLetters()) {
        Press(ActionKeyDown(c, keys, ActionTurnAnticlockwise), TakePress(c.PressesWaiting[ActionTurnAnticlockwise]),
              c.Button1Held[SlotKeyboard], c.Button1[SlotKeyboard], 1);
        Press(ActionKeyDown(c, keys, ActionTurnClockwise), TakePress(c.PressesWaiting[ActionTurnClockwise]),
              c.Button2Held[SlotKeyboard], c.Button2[SlotKeyboard], 1);
    } else {
        c.PressesWaiting[ActionTurnAnticlockwise] = c.PressesWaiting[ActionTurnClockwise] = 0;
    }

    // A key that waited since a focus change counts again once it has been seen up.
    if (c.AnyKeyWaitsForRelease) {
        c.AnyKeyWaitsForRelease = 0;
        for (int sym = 0; sym < SDLK_LAST; ++sym) {
            if (!keys[sym]) c.KeyWaitsForRelease[sym] = 0;
            if (c.KeyWaitsForRelease[sym]) c.AnyKeyWaitsForRelease = 1;
        }
    }
}

static void ReadMouse(Control& c) {
    int windowX = 0, windowY = 0;
    const Uint8 buttons = SDL_GetMouseState(&windowX, &windowY);
    const Uint8 leftCounted = TakePress(c.MousePressesWaiting[PressButton1Mouse]);
    const Uint8 rightCounted = TakePress(c.MousePressesWaiting[PressButton2Mouse]);
    Press(buttons & SDL_BUTTON_LMASK, leftCounted, c.Button1Held[SlotMouse], c.Button1[SlotMouse], 1);
    Press(buttons & SDL_BUTTON_RMASK, rightCounted, c.Button2Held[SlotMouse], c.Button2[SlotMouse], 1);
    // A click counted from its event is where the button went down, wherever the pointer is now.
    if (leftCounted || rightCounted) {
        const int which = leftCounted ? 0 : 1;
        windowX = c.PressWindowX[which];
        windowY = c.PressWindowY[which];
    }
    int x = -1, y = -1;
    // Outside the picture the pointer is nowhere, and a button there is no click.
    if (!PictureMousePosition(windowX, windowY, &x, &y)) {
        x = y = -1;
        c.Button1[SlotMouse] = c.Button2[SlotMouse] = 0;
    }
    c.MouseX = x;
    c.MouseY = y;
}

Control::Control()
    : KeyChar(0), DirectionOnPressOnly(1), MouseX(0), MouseY(0), Joystick(), Action(), Pressed(), Capture(CaptureOff),
      CapturedKey(), CapturedPad(), ScancodeSymbol(), PressesWaiting(), MousePressesWaiting(), PressWindowX(),
      PressWindowY(), KeyWaitsForRelease(), AnyKeyWaitsForRelease(0), ScancodeDown(), ScancodesSeen(0), PadShapes(),
      PadActionHeld(), LastPadScanTicks(0), CapturePadsAtRest(0), WaitingEventCount(0),
      LastQueuedEventType(SDL_NOEVENT) {
    for (Uint8 action = 0; action < ActionCount; ++action) {
        Keys[action] = ActionTable[action].DefaultKey;
        for (int i = 0; i < PadInputsPerAction; ++i) Pads[action][i] = ActionTable[action].DefaultPad[i];
    }
    for (int slot = 0; slot < SlotCount; ++slot)
        Direction[slot] = Button1[slot] = Button1Held[slot] = Button2[slot] = Button2Held[slot] = UpHeld[slot] =
            DownHeld[slot] = LeftHeld[slot] = RightHeld[slot] = DirectionIsNewPress[slot] = 0;
    std::memset(WaitingEvents, 0, sizeof WaitingEvents);
    SDL_SetEventFilter(KeepOneMotionInARow);
    // Key events then carry the layout's character, which names are typed with.
    SDL_EnableUNICODE(1);
}

Control::~Control() { SDL_SetEventFilter(nullptr); }

void Control::TakeWaitingEvents() {
    SDL_PumpEvents();
    // Everything SDL holds, now: a quit is never left behind a busy mouse.
    SDL_Event next;
    while (SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_ALLEVENTS) > 0) TakeEvent(*this, next);
    LastQueuedEventType = SDL_NOEVENT;
    SettleWindow();
}

Uint8 Control::TakePressNow(Uint8 action) {
    if (!TakePress(PressesWaiting[action])) return 0;
    // A turn key still down at the next poll is then held, not newly pressed.
    if (action == ActionTurnAnticlockwise) Button1Held[SlotKeyboard] = 1;
    if (action == ActionTurnClockwise) Button2Held[SlotKeyboard] = 1;
    return 1;
}

void Control::PollInput() {
    for (int slot = 0; slot < SlotCount; ++slot)
        Direction[slot] = Button1[slot] = Button2[slot] = DirectionIsNewPress[slot] = 0;
    std::memset(Action, 0, sizeof Action);
    std::memset(Pressed, 0, sizeof Pressed);

    TakeWaitingEvents();
    KeyChar = 0;
    const Uint8* keys = SDL_GetKeyState(nullptr);

    // One event per frame. With none waiting the last event stays and is examined again, so a
    // key held with nothing else happening keeps giving its character.
    if (WaitingEventCount > 0) {
        game->Event = WaitingEvents[0];
        --WaitingEventCount;
        std::memmove(WaitingEvents, WaitingEvents + 1, WaitingEventCount * sizeof *WaitingEvents);
    }
    if (game->Event.type == SDL_KEYDOWN) ApplyKeyDown(*this, game->Event.key.keysym);
    else if (game->Event.type == SDL_QUIT) game->QuitRequested = 1;

    ReadKeyboard(*this, keys);
    ReadMouse(*this);
    // Taken every frame, on every screen, so no press waits for a later game.
    for (Uint8 action = ActionPause; action <= ActionWinKey; ++action)
        Pressed[action] = TakePress(PressesWaiting[action]);

    if (Joystick[0]) {
        SDL_JoystickUpdate();  // updates both
        ReadJoystick(*this, 0);
    }
    if (Joystick[1]) ReadJoystick(*this, 1);

    // A capture takes a pad input that goes down once all were at rest (not the press that
    // started it).
    if (Capture == CaptureWaiting) {
        PadBinding down{PadNone, 0};
        for (Uint8 pad = 0; pad < PadSlots && down.Kind == PadNone; ++pad)
            down = FirstPadInputDown(Joystick[pad], PadShapes[pad]);
        if (down.Kind == PadNone) CapturePadsAtRest = 1;
        else if (CapturePadsAtRest) {
            CapturedPad = down;
            Capture = CaptureGotPad;
        }
    }

    // Slot 0: any device, the last one with a direction wins. Slot 5: a button of anything but
    // the mouse, for the menu buttons that a click must hit but a key need not.
    for (int slot = SlotMouse; slot <= SlotJoystick2; ++slot) {
        if (slot >= SlotJoystick1 && !Joystick[slot - SlotJoystick1]) continue;
        if (Direction[slot]) {
            Direction[SlotAny] = Direction[slot];
            DirectionIsNewPress[SlotAny] = DirectionIsNewPress[slot];
        }
        if (Button1[slot]) Button1[SlotAny] = 1;
        if (Button2[slot]) Button2[SlotAny] = 1;
        if (slot != SlotMouse && Button1[slot]) Button1[SlotAnyButMouse] = 1;
    }
}

void Control::OpenPads() {
    LastPadScanTicks = SDL_GetTicks();
    // The message follows the count SDL reports, also when the open itself gave nothing.
    const int pads = SDL_NumJoysticks();
    for (int pad = 0; pad < PadSlots && pad < pads; ++pad) {
        Joystick[pad] = SDL_JoystickOpen(pad);
        if (pad == 0) printf("Joystick 1 initialized...\n");
        PadShape& shape = PadShapes[pad];
        shape = PadShape{0, 0, 0};
        if (!Joystick[pad]) continue;
        auto count = [](int n) { return static_cast<Uint8>(n < 0 ? 0 : n > 255 ? 255 : n); };
        shape.Axes = count(SDL_JoystickNumAxes(Joystick[pad]));
        shape.Buttons = count(SDL_JoystickNumButtons(Joystick[pad]));
        shape.Hats = count(SDL_JoystickNumHats(Joystick[pad]));
    }
}

void Control::StartCapture() {
    Capture = CaptureWaiting;
    CapturePadsAtRest = 0;
    CapturedKey = KeyBinding{0, 0};
    CapturedPad = PadBinding{PadNone, 0};
}

void Control::LookForNewPads() {
    if (Joystick[0] || Joystick[1]) return;
    if (SDL_GetTicks() - LastPadScanTicks < PadScanGapMs) return;
    // SDL 1.2 lists the pads only when its joystick subsystem starts.
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    OpenPads();
}
