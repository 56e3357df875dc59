// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Keyboard, mouse and joysticks read once per frame into per-device actions.
#include "input/control.h"

#include <SDL.h>

#include "app/game.h"
#include "presentation/window_events.h"

enum { AxisThreshold = 16384 };  // half of full deflection either way

// Key-down events that give a character. Letters give the capital while either Shift key is down.
struct KeyCharRow {
    Uint16 First, Last;  // SDL key symbols
    Uint8 Char;          // character of First; the rest of the range follows on
    Uint8 ShiftCapital;
};
// first            last         char  shift
static const KeyCharRow KeyChars[] = {
    {SDLK_BACKSPACE, SDLK_BACKSPACE, '<', 0},  // Backspace: rub out
    {SDLK_RETURN, SDLK_RETURN, '>', 0},        // Return: confirm
    {SDLK_SPACE, SDLK_SPACE, ' ', 0},          // Space
    {SDLK_0, SDLK_9, '0', 0},                  // digits
    {SDLK_a, SDLK_z, 'a', 1},                  // letters
    {SDLK_KP_PLUS, SDLK_KP_PLUS, '+', 0},      // keypad plus
};

static void ApplyKeyDown(Control& c, const SDL_keysym& key, const Uint8* keys) {
    if (key.sym == SDLK_ESCAPE) {
        game->QuitRequested = 1;
        return;
    }
    for (const KeyCharRow& row : KeyChars) {
        if (key.sym < row.First || key.sym > row.Last) continue;
        Uint8 ch = (Uint8)(row.Char + (key.sym - row.First));
        if (row.ShiftCapital && (keys[SDLK_LSHIFT] || keys[SDLK_RSHIFT])) ch = (Uint8)(ch - 'a' + 'A');
        c.KeyChar = ch;
        return;
    }
}

static bool IsWindowEvent(const SDL_Event& event) {
    return event.type == SDL_ACTIVEEVENT || event.type == SDL_VIDEOEXPOSE || event.type == SDL_VIDEORESIZE;
}

// A press: set only in the frame the input goes down; the held flag remembers it for the next.
static void Press(Uint8 down, Uint8& held, Uint8& action, Uint8 value) {
    if (down && !held) action = value;
    held = down ? 1 : 0;
}

// Up is always press-only, so a held up never repeats a drop or a turn. In hold mode down, left
// and right repeat while held (in that priority) and their held flags are left as they were.
static void ApplyDirections(Control& c, Uint8 slot, Uint8 up, Uint8 down, Uint8 left, Uint8 right) {
    Press(up, c.UpHeld[slot], c.Direction[slot], DirectionUp);
    if (!c.DirectionOnPressOnly) {
        if (down)
            c.Direction[slot] = DirectionDown;
        else if (left)
            c.Direction[slot] = DirectionLeft;
        else if (right)
            c.Direction[slot] = DirectionRight;
    } else {
        Press(down, c.DownHeld[slot], c.Direction[slot], DirectionDown);
        Press(left, c.LeftHeld[slot], c.Direction[slot], DirectionLeft);
        Press(right, c.RightHeld[slot], c.Direction[slot], DirectionRight);
    }
}

static void ReadJoystick(Control& c, SDL_Joystick* stick, Uint8 slot) {
    Sint16 x = SDL_JoystickGetAxis(stick, 0);
    Sint16 y = SDL_JoystickGetAxis(stick, 1);
    ApplyDirections(c, slot, y <= -AxisThreshold, y >= AxisThreshold, x <= -AxisThreshold, x >= AxisThreshold);
    Press(SDL_JoystickGetButton(stick, 0), c.Button1Held[slot], c.Button1[slot], 1);
    Press(SDL_JoystickGetButton(stick, 1), c.Button2Held[slot], c.Button2[slot], 1);
}

Control::Control() : KeyChar(0), DirectionOnPressOnly(1), MouseX(0), MouseY(0), Joystick() {
    for (int slot = 0; slot < SlotCount; ++slot)
        Direction[slot] = Button1[slot] = Button1Held[slot] = Button2[slot] = Button2Held[slot] = UpHeld[slot] =
            DownHeld[slot] = LeftHeld[slot] = RightHeld[slot] = 0;
}

Control::~Control() {}

void Control::PollInput() {
    for (int slot = 0; slot < SlotCount; ++slot) Direction[slot] = Button1[slot] = Button2[slot] = 0;

    SDL_PumpEvents();
    KeyChar = 0;
    const Uint8* keys = SDL_GetKeyState(nullptr);

    // One event per frame. With the queue empty the last event stays and is examined again, so a
    // key held with nothing else happening keeps giving its character. The window's own events
    // go to the window and take no frame of their own.
    SDL_Event next;
    while (SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_ALLEVENTS) > 0) {
        if (IsWindowEvent(next)) {
            HandleWindowEvent(next);
            continue;
        }
        game->Event = next;
        break;
    }
    if (game->Event.type == SDL_KEYDOWN)
        ApplyKeyDown(*this, game->Event.key.keysym, keys);
    else if (game->Event.type == SDL_QUIT)
        game->QuitRequested = 1;

    ApplyDirections(*this, SlotKeyboard, keys[SDLK_UP], keys[SDLK_DOWN], keys[SDLK_LEFT], keys[SDLK_RIGHT]);

    // On the name entry Z and X are letters only; their held flags wait as they are.
    if (game->CurrentScreen != ScreenNameEntry) {
        Press(keys[SDLK_z], Button1Held[SlotKeyboard], Button1[SlotKeyboard], 1);
        Press(keys[SDLK_x], Button2Held[SlotKeyboard], Button2[SlotKeyboard], 1);
    }

    int windowX = 0, windowY = 0, x = -1, y = -1;
    Uint8 mouseButtons = SDL_GetMouseState(&windowX, &windowY);
    const bool inPicture = PictureMousePosition(windowX, windowY, &x, &y);
    Press(mouseButtons & SDL_BUTTON_LMASK, Button1Held[SlotMouse], Button1[SlotMouse], 1);
    Press(mouseButtons & SDL_BUTTON_RMASK, Button2Held[SlotMouse], Button2[SlotMouse], 1);
    // Outside the picture the pointer is nowhere, and a button there is no click.
    if (!inPicture) {
        x = y = -1;
        Button1[SlotMouse] = Button2[SlotMouse] = 0;
    }
    MouseX = x;
    MouseY = y;

    if (Joystick[0]) {
        SDL_JoystickUpdate();  // updates both
        ReadJoystick(*this, Joystick[0], SlotJoystick1);
    }
    if (Joystick[1]) ReadJoystick(*this, Joystick[1], SlotJoystick2);

    // Slot 0: any device, the last one with a direction wins. Slot 5: a button of anything but
    // the mouse, for the menu buttons that a click must hit but a key need not.
    for (int slot = SlotMouse; slot <= SlotJoystick2; ++slot) {
        if (slot >= SlotJoystick1 && !Joystick[slot - SlotJoystick1]) continue;
        if (Direction[slot]) Direction[SlotAny] = Direction[slot];
        if (Button1[slot]) Button1[SlotAny] = 1;
        if (Button2[slot]) Button2[SlotAny] = 1;
        if (slot != SlotMouse && Button1[slot]) Button1[SlotAnyButMouse] = 1;
    }
}
