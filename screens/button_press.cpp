// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The press of a menu button: detection by mouse or menu row, and the animation that all
// buttons share, advanced by one call per frame.
#include "audio/audio.h"
#include "core/game.h"
#include "input/control.h"
#include "presentation/present.h"
#include "presentation/visuals.h"
#include "screens/buttons.h"

namespace {

// Calls of ProcessButton for the pressed button at which something happens.
enum : Uint16 {
    PressShowSelected = 1,  // click sound, selected picture
    PressShowNormal = 5,    // normal picture again
    PressLastCall = 10,     // the next call completes the press
    PressDone = 12
};

// Strictly inside: a click on an edge pixel does not count.
bool MouseClickInside(const MenuButton& button) {
    if (control->Button1[SlotMouse] != 1) return false;
    return button.X < control->MouseX && control->MouseX < button.X + button.Width && button.Y < control->MouseY &&
           control->MouseY < button.Y + button.Height;
}

// The slot compares as signed, so "no row" (255, i.e. -1) never equals a cursor of 0 to 255.
bool RowPressed(const MenuButton& button) {
    if (static_cast<Sint8>(button.Slot) != static_cast<int>(game->MenuCursor)) return false;
    return control->Button1[SlotAnyButMouse] == 1 || control->Action[ActionConfirm] == 1;
}

void ShowOpaque(SDL_Surface* picture, Sint16 x, Sint16 y) {
    SDL_Rect corner = {x, y, 0, 0};
    SDL_BlitSurface(picture, nullptr, visuals->ScreenSurface, &corner);
    Present();
}

}  // namespace

int Buttons::ProcessButton(Uint8 id) {
    int result = 0;
    if (PressTimer == 0) {
        const MenuButton& button = MenuButtons[id];
        if (!MouseClickInside(button) && !RowPressed(button)) return 0;
        PressTimer = 1;
        PressedButton = id;
    }
    // While one press animates, every other button's call starts nothing.
    if (id == PressedButton) {
        const MenuButton& pressed = MenuButtons[PressedButton];
        if (PressTimer == PressShowSelected) {
            audio->PlaySound(SoundPieceDrop);
            ShowOpaque(pressed.SelectedPicture, pressed.X, pressed.Y);
        }
        if (PressTimer == PressShowNormal) ShowOpaque(pressed.Picture, pressed.X, pressed.Y);
        if (PressTimer > PressLastCall) {
            PressTimer = PressDone;
            result = 1;
        }
        if (PressTimer <= PressLastCall) ++PressTimer;
    }
    if (PressTimer == PressDone) PressTimer = 0;
    return result;
}
