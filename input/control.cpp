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

#include <cstring>

#include "core/game.h"
#include "presentation/window.h"
#include "presentation/window_events.h"

enum { AxisThreshold = 16384 };  // half of full deflection either way

// Key-down events that give a character. Letters give the capital when either Shift key was
// down as the letter went down (the modifiers its event carries).
enum KeyCharRowId : Uint8 {
    KeyCharBackspace,
    KeyCharReturn,
    KeyCharSpace,
    KeyCharDigits,
    KeyCharLetters,
    KeyCharKeypadPlus,
    KeyCharRowCount
};
struct KeyCharRow {
    Uint16 First, Last;  // SDL key symbols
    Uint8 Char;          // character of First; the rest of the range follows on
    Uint8 ShiftCapital;
};
// clang-format off
// first            last         char  shift
static const KeyCharRow KeyChars[] = {
    {SDLK_BACKSPACE, SDLK_BACKSPACE, '<', 0},  // KeyCharBackspace: rub out
    {SDLK_RETURN, SDLK_RETURN, '>', 0},        // KeyCharReturn: confirm
    {SDLK_SPACE, SDLK_SPACE, ' ', 0},          // KeyCharSpace
    {SDLK_0, SDLK_9, '0', 0},                  // KeyCharDigits
    {SDLK_a, SDLK_z, 'a', 1},                  // KeyCharLetters
    {SDLK_KP_PLUS, SDLK_KP_PLUS, '+', 0},      // KeyCharKeypadPlus
};
// clang-format on
static_assert(sizeof KeyChars / sizeof *KeyChars == KeyCharRowCount, "one row per kind of character key");

// The key of each counted press; the mouse buttons have none.
// clang-format off
// key            counted press
static const SDLKey PressKeys[] = {
    SDLK_UP,       // PressUp
    SDLK_DOWN,     // PressDown
    SDLK_LEFT,     // PressLeft
    SDLK_RIGHT,    // PressRight
    SDLK_z,        // PressButton1Key
    SDLK_x,        // PressButton2Key
    SDLK_UNKNOWN,  // PressButton1Mouse
    SDLK_UNKNOWN,  // PressButton2Mouse
};
// clang-format on
static_assert(sizeof PressKeys / sizeof *PressKeys == PressInputCount, "one key per press input");

static void ApplyKeyDown(Control& c, const SDL_keysym& key) {
    if (key.sym == SDLK_ESCAPE) {
        game->QuitRequested = 1;
        return;
    }
    for (const KeyCharRow& row : KeyChars) {
        if (key.sym < row.First || key.sym > row.Last) continue;
        Uint8 ch = static_cast<Uint8>(row.Char + (key.sym - row.First));
        if (row.ShiftCapital && (key.mod & KMOD_SHIFT)) ch = static_cast<Uint8>(ch - 'a' + 'A');
        c.KeyChar = ch;
        return;
    }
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
    std::memset(c.KeyWaitsForRelease, 1, sizeof c.KeyWaitsForRelease);
    c.AnyKeyWaitsForRelease = 1;
}

static void CountPress(Control& c, Uint8 input) {
    if (c.PressesWaiting[input] < PressesWaitingMax) ++c.PressesWaiting[input];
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
        const SDLKey sym = event.key.keysym.sym;
        // F11 and Alt+Enter switch the window, and are no key of any screen's.
        if (IsWindowKey(event)) {
            HandleWindowEvent(event);
            return;
        }
        if (sym == SDLK_ESCAPE) {
            game->QuitRequested = 1;
            return;
        }
        // A key that went down with the focus coming back is not a press (SDL may send one).
        if (sym < SDLK_LAST && c.KeyWaitsForRelease[sym]) return;
        for (Uint8 input = 0; input < PressInputCount; ++input)
            if (PressKeys[input] == sym && sym != SDLK_UNKNOWN) CountPress(c, input);
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT || event.button.button == SDL_BUTTON_RIGHT) {
            const int which = event.button.button == SDL_BUTTON_LEFT ? 0 : 1;
            CountPress(c, static_cast<Uint8>(PressButton1Mouse + which));
            c.PressWindowX[which] = event.button.x;
            c.PressWindowY[which] = event.button.y;
        }
        break;
    }
    Wait(c, event);
}

// One waiting press of the input, taken: 1 if there was one.
static Uint8 TakePress(Control& c, Uint8 input) {
    if (!c.PressesWaiting[input]) return 0;
    --c.PressesWaiting[input];
    return 1;
}

// A key's state as the game sees it: a key waiting for its release is up.
static Uint8 KeyDown(Control& c, const Uint8* keys, SDLKey sym) {
    if (!keys[sym]) return 0;
    return c.KeyWaitsForRelease[sym] ? 0 : 1;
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

static void ReadJoystick(Control& c, SDL_Joystick* stick, Uint8 slot) {
    Sint16 x = SDL_JoystickGetAxis(stick, 0);
    Sint16 y = SDL_JoystickGetAxis(stick, 1);
    DirectionInput in = {};
    in.Up = y <= -AxisThreshold;
    in.Down = y >= AxisThreshold;
    in.Left = x <= -AxisThreshold;
    in.Right = x >= AxisThreshold;
    ApplyDirections(c, slot, in);
    Press(SDL_JoystickGetButton(stick, 0), 0, c.Button1Held[slot], c.Button1[slot], 1);
    Press(SDL_JoystickGetButton(stick, 1), 0, c.Button2Held[slot], c.Button2[slot], 1);
}

static void ReadKeyboard(Control& c, const Uint8* keys) {
    DirectionInput in;
    in.Up = KeyDown(c, keys, SDLK_UP);
    in.Down = KeyDown(c, keys, SDLK_DOWN);
    in.Left = KeyDown(c, keys, SDLK_LEFT);
    in.Right = KeyDown(c, keys, SDLK_RIGHT);
    in.UpCounted = TakePress(c, PressUp);
    in.DownCounted = TakePress(c, PressDown);
    in.LeftCounted = TakePress(c, PressLeft);
    in.RightCounted = TakePress(c, PressRight);
    ApplyDirections(c, SlotKeyboard, in);

    // On the name entry Z and X are letters only; their held flags wait as they are, and their
    // presses are not kept for the screen after.
    if (game->CurrentScreen != ScreenNameEntry) {
        Press(KeyDown(c, keys, SDLK_z), TakePress(c, PressButton1Key), c.Button1Held[SlotKeyboard],
              c.Button1[SlotKeyboard], 1);
        Press(KeyDown(c, keys, SDLK_x), TakePress(c, PressButton2Key), c.Button2Held[SlotKeyboard],
              c.Button2[SlotKeyboard], 1);
    } else {
        c.PressesWaiting[PressButton1Key] = c.PressesWaiting[PressButton2Key] = 0;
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
    const Uint8 leftCounted = TakePress(c, PressButton1Mouse);
    const Uint8 rightCounted = TakePress(c, PressButton2Mouse);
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
    : KeyChar(0), DirectionOnPressOnly(1), MouseX(0), MouseY(0), Joystick(), PressesWaiting(), PressWindowX(),
      PressWindowY(), KeyWaitsForRelease(), AnyKeyWaitsForRelease(0), WaitingEventCount(0),
      LastQueuedEventType(SDL_NOEVENT) {
    for (int slot = 0; slot < SlotCount; ++slot)
        Direction[slot] = Button1[slot] = Button1Held[slot] = Button2[slot] = Button2Held[slot] = UpHeld[slot] =
            DownHeld[slot] = LeftHeld[slot] = RightHeld[slot] = DirectionIsNewPress[slot] = 0;
    std::memset(WaitingEvents, 0, sizeof WaitingEvents);
    SDL_SetEventFilter(KeepOneMotionInARow);
}

Control::~Control() { SDL_SetEventFilter(nullptr); }

void Control::PollInput() {
    for (int slot = 0; slot < SlotCount; ++slot)
        Direction[slot] = Button1[slot] = Button2[slot] = DirectionIsNewPress[slot] = 0;

    SDL_PumpEvents();
    KeyChar = 0;
    const Uint8* keys = SDL_GetKeyState(nullptr);

    // Everything SDL holds, now: a quit is never left behind a busy mouse.
    SDL_Event next;
    while (SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_ALLEVENTS) > 0) TakeEvent(*this, next);
    LastQueuedEventType = SDL_NOEVENT;
    SettleWindow();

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

    if (Joystick[0]) {
        SDL_JoystickUpdate();  // updates both
        ReadJoystick(*this, Joystick[0], SlotJoystick1);
    }
    if (Joystick[1]) ReadJoystick(*this, Joystick[1], SlotJoystick2);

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
