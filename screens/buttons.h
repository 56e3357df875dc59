// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The seven picture buttons of the menu screens and their shared press animation. A press is
// read from the input (Control), so the buttons sit with the screens, above the input room.
#pragma once

#include <SDL.h>

enum ButtonId : Uint8 {
    ButtonStart,       // 0: title
    ButtonOptions,     // 1: title
    ButtonHighScores,  // 2: title
    ButtonHowToPlay,   // 3: title
    ButtonHistory,     // 4: title
    ButtonExit,        // 5: title, name entry
    ButtonBack,        // 6: options, high scores, how to play, history
    ButtonCount
};

enum { ButtonNoSlot = 255 };

struct MenuButton {
    SDL_Surface* Picture;
    SDL_Surface* SelectedPicture;
    Uint8 Slot;            // menu row that activates the button; 255 never matches (compared as signed)
    Sint16 X, Y;           // top-left corner as last drawn
    Sint16 Width, Height;  // size of Picture: the rectangle a click must hit
};

class Buttons {
public:
    Buttons();
    virtual ~Buttons();  // releases nothing: FreeButtons does

    // Called once by start-up right after LoadSprites. 1 on success, -1 at the first failure.
    int LoadButtons();
    // Called once at shut-down, before FreeSprites.
    void FreeButtons();
    // Called by a screen while composing its picture; does not present.
    void DrawButton(Uint8 id, Uint8 slot, Sint16 x, Sint16 y, Uint8 alpha, Uint8 centred);
    // Called by a screen as it is left, after its FadeOut.
    void ResetButtons();
    // Called once per frame per button, in the screen's fixed order; 1 on the call that completes a press.
    int ProcessButton(Uint8 id);

    MenuButton MenuButtons[ButtonCount];
    Uint8 PressedButton;  // button whose press is animating, while PressTimer is not 0
    Uint16 PressTimer;    // 0 idle; else calls of ProcessButton for the pressed button (1..11)
};

extern Buttons* buttons;
