// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The button pictures and records: loading, releasing, drawing and resetting.
#include "screens/buttons.h"

#include <SDL_image.h>

#include "presentation/picture_loading.h"
#include "presentation/visuals.h"

namespace {

struct ButtonFiles {
    const char* Picture;
    const char* SelectedPicture;
};

// clang-format off
// picture                                 selected picture
const ButtonFiles ButtonPictureFiles[] = {
    {"data/visuals/Button_Start.gif", "data/visuals/Button_Start_Selected.gif"},              // ButtonStart
    {"data/visuals/Button_Options.gif", "data/visuals/Button_Options_Selected.gif"},          // ButtonOptions
    {"data/visuals/Button_High_Scores.gif", "data/visuals/Button_High_Scores_Selected.gif"},  // ButtonHighScores
    {"data/visuals/Button_How_To_Play.gif", "data/visuals/Button_How_To_Play_Selected.gif"},  // ButtonHowToPlay
    {"data/visuals/Button_History.gif", "data/visuals/Button_History_Selected.gif"},          // ButtonHistory
    {"data/visuals/Button_Exit.gif", "data/visuals/Button_Exit_Selected.gif"},                // ButtonExit
    {"data/visuals/Button_Back.gif", "data/visuals/Button_Back_Selected.gif"},                // ButtonBack
};
// clang-format on
static_assert(sizeof ButtonPictureFiles / sizeof *ButtonPictureFiles == ButtonCount, "two files per button");

// Every button picture shows pure green where the backdrop shows through.
SDL_Surface* LoadButtonPicture(const char* path) {
    // The path goes along with the loaded surface.
    SDL_Surface* picture = PreparePicture(IMG_Load(path), path);
    if (picture) SetColourKey(picture, 0, 255, 0);
    return picture;
}

// No row, top-left corner, the size of the normal picture.
void ResetRecord(MenuButton& button) {
    // With this slot no menu row can press the button until DrawButton gives it one.
    button.Slot = ButtonNoSlot;
    button.X = 0;
    button.Y = 0;
    // Without a picture the size is 0, and the strict click test cannot succeed: no position is
    // both above X and below X + 0.
    button.Width = static_cast<Sint16>(button.Picture ? button.Picture->w : 0);
    button.Height = static_cast<Sint16>(button.Picture ? button.Picture->h : 0);
}

}  // namespace

// MenuButtons() sets the picture pointers to null before the loop, which matters because
// ResetRecord reads them.
Buttons::Buttons() : MenuButtons(), PressedButton(0), PressTimer(0) {
    for (MenuButton& button : MenuButtons) ResetRecord(button);
}

Buttons::~Buttons() {}

// Stops at the first picture that fails; those already loaded stay in their entries, where
// FreeButtons finds them.
int Buttons::LoadButtons() {
    for (Uint8 id = 0; id < ButtonCount; ++id) {
        MenuButton& button = MenuButtons[id];
        button.Picture = LoadButtonPicture(ButtonPictureFiles[id].Picture);
        if (!button.Picture) return -1;
        button.SelectedPicture = LoadButtonPicture(ButtonPictureFiles[id].SelectedPicture);
        if (!button.SelectedPicture) return -1;
        // Must follow the loading, since the click size is taken from the picture.
        ResetRecord(button);
    }
    PressTimer = 0;
    return 1;
}

// Clearing each pointer after its release makes a repeated call harmless.
void Buttons::FreeButtons() {
    for (MenuButton& button : MenuButtons) {
        SDL_FreeSurface(button.Picture);  // does nothing for an empty entry
        button.Picture = nullptr;
        SDL_FreeSurface(button.SelectedPicture);
        button.SelectedPicture = nullptr;
    }
}

// Besides drawing, this records the row and rectangle that ProcessButton tests and the corner
// where it paints the press, so a screen draws a button before processing it.
void Buttons::DrawButton(Uint8 id, Uint8 slot, Sint16 x, Sint16 y, Uint8 alpha, Uint8 centred) {
    MenuButton& button = MenuButtons[id];
    ResetRecord(button);
    button.Slot = slot;
    button.X = x;
    button.Y = y;
    // Replaces the x passed in. The halves are whole numbers: a picture 101 wide starts 50 pixels
    // left of the window's middle.
    if (centred == 1) button.X = WindowWidth / 2 - button.Width / 2;
    visuals->DrawPicture(button.Picture, button.X, button.Y, alpha);
}

// Pictures stay loaded, and PressedButton and PressTimer keep their values; only rows, corners and
// sizes are reset.
void Buttons::ResetButtons() {
    for (MenuButton& button : MenuButtons) ResetRecord(button);
}
