// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Keyboard, mouse and joysticks turned into the per-frame actions the screens read.
#pragma once

#include <SDL.h>

// Device slots of every action array.
enum DeviceSlot : Uint8 {
    SlotAny = 0,        // any device, combined after the devices are read
    SlotMouse = 1,
    SlotKeyboard = 2,
    SlotJoystick1 = 3,
    SlotJoystick2 = 4,
    SlotAnyButMouse = 5, // filled for Button1 only
    SlotCount = 6
};

enum DirectionId : Uint8 { DirectionNone = 0, DirectionUp = 1, DirectionDown = 2, DirectionLeft = 3, DirectionRight = 4 };

class Control {
public:
    Control();
    virtual ~Control();

    // Called once per frame by the frame loop, before the screen handler; nowhere else.
    void PollInput();

    Uint8 KeyChar;                  // character of the key-down event examined this frame, or 0
    Uint8 Direction[SlotCount];     // DirectionId per slot; the mouse slot is always 0
    Uint8 Button1[SlotCount];       // 1 when the first button went down this frame
    Uint8 Button1Held[SlotCount];
    Uint8 Button2[SlotCount];       // 1 when the second button went down this frame
    Uint8 Button2Held[SlotCount];
    Uint8 UpHeld[SlotCount];
    Uint8 DownHeld[SlotCount];
    Uint8 LeftHeld[SlotCount];
    Uint8 RightHeld[SlotCount];
    Uint8 DirectionOnPressOnly;     // 1: every direction only on its press; 0: down/left/right while held
    Sint32 MouseX;
    Sint32 MouseY;
    SDL_Joystick* Joystick[2];      // joystick 1 and 2, or null
};

extern Control* control;
