// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The menu kit (menu_kit.h).
#include "screens/menu_kit.h"

#include "audio/audio.h"
#include "core/game.h"
#include "engine/brikka_engine.h"
#include "input/control.h"
#include "presentation/present.h"
#include "presentation/visuals.h"
#include "screens/buttons.h"
#include "screens/controls_screen.h"
#include "screens/options_screen.h"
#include "screens/screen_texts.h"
#include "screens/title_screen.h"

const char* const MenuRule = "__________________________________";
const char ThinRule[] = "_______________________________";

// clang-format off
// text  font      red  green blue justify        x    y
const ScreenText MenuMarks[] = {
    {"=>", GameFont, 255, 255, 0,   JustifyLeft,  150, 0},  // MarkButtonLeft
    {"<=", GameFont, 255, 255, 0,   JustifyRight, 150, 0},  // MarkButtonRight
    {"<=", GameFont, 255, 255, 0,   JustifyLeft,  1,   0},  // MarkPagingLeft
    {"=>", GameFont, 255, 255, 0,   JustifyRight, 1,   0},  // MarkPagingRight
};
// clang-format on
static_assert(sizeof MenuMarks / sizeof *MenuMarks == MenuMarkCount, "one row per mark");

// clang-format off
// button            slot            y
const MenuButtonPlace MenuButtonPlaces[] = {
    {ButtonStart,      0,              230},            // PlaceTitleStart
    {ButtonOptions,    1,              280},            // PlaceTitleOptions
    {ButtonHighScores, 2,              330},            // PlaceTitleHighScores
    {ButtonHowToPlay,  3,              380},            // PlaceTitleHowToPlay
    {ButtonHistory,    4,              430},            // PlaceTitleHistory
    {ButtonExit,       5,              480},            // PlaceTitleExit
    {ButtonBack,       OptionsRowBack, BottomButtonY},  // PlaceOptionsBack
    {ButtonBack,       1,              BottomButtonY},  // PlaceHighScoresBack
    {ButtonBack,       1,              BottomButtonY},  // PlaceHelpBack
    {ButtonExit,       1,              BottomButtonY},  // PlaceNameEntryExit
    {ButtonBack,       ControlsRowBack, BottomButtonY}, // PlaceControlsBack
};
// clang-format on
static_assert(sizeof MenuButtonPlaces / sizeof *MenuButtonPlaces == MenuButtonPlaceCount, "one row per place");
static_assert(PlaceTitleExit - PlaceTitleStart + 1 == TitleButtonCount, "one place per title button");

void DrawMenuButton(Uint8 place) {
    const MenuButtonPlace& p = MenuButtonPlaces[place];
    buttons->DrawButton(p.Button, p.Slot, 0, p.Y, 200, 1);
}

int PressMenuButton(Uint8 place) { return buttons->ProcessButton(MenuButtonPlaces[place].Button); }

int PagingClick(const ClickBand& band) {
    if (control->Button1[SlotMouse] != 1 || control->MouseY < band.Top || control->MouseY > band.Bottom) return 0;
    if (control->MouseX <= LeftHalfRight) return -1;
    return control->MouseX >= RightHalfLeft ? 1 : 0;
}

void DrawMenuBackdrop() {
    // A game's picture layer, the intro and each fade take the backdrop's memory; the first menu
    // after them dims the background again (a drawing, not a load: the picture is still in
    // memory). A layer left by a game is not needed any more.
    if (!visuals->MenuBackground) {
        visuals->ReleasePlayfieldPictures();
        visuals->BuildMenuBackground();
    }
    if (engine->BackgroundOff == 0) SDL_BlitSurface(visuals->MenuBackground, nullptr, visuals->ScreenSurface, nullptr);
    else visuals->ClearScreen(0, 0, 0);
}

void DrawMenuFrame(const MenuFrame& frame) {
    DrawMenuBackdrop();
    visuals->DrawTextOutlined(GameFont, frame.Title, 255, 255, 0, 0, MenuTitleY, JustifyCenter);
    visuals->DrawTextOutlined(GameFont, MenuRule, 255, 255, 0, 0, frame.RuleY, JustifyCenter);
}

void DrawBottomRule() { visuals->DrawTextOutlined(GameFont, MenuRule, 255, 255, 0, 0, BottomRuleY, JustifyCenter); }

bool ShowScreen(void (*compose)(), ScreenReveal reveal, void (*before)()) {
    if (game->ScreenDrawn) return false;
    if (before) before();
    if (reveal == RevealByFade) visuals->FadeIn(compose);
    else {
        compose();
        Present();
    }
    game->ScreenDrawn = 1;
    return true;
}

void RedrawScreen() { game->ScreenDrawn = 0; }

void AcknowledgeMenuAction() {
    audio->PlaySound(SoundPieceDrop);
    RedrawScreen();
}

void PlayScreenMusic(Uint8 track) {
    if (audio->MusicStarted != track) audio->PlayMusic(track, -1);
}

void DrawButtonMarks(Sint16 y) {
    DrawScreenTextAt(MenuMarks[MarkButtonLeft], y);
    DrawScreenTextAt(MenuMarks[MarkButtonRight], y);
}

void DrawMenuButtonMarks(Uint8 place) { DrawButtonMarks(MenuButtonPlaces[place].Y); }

void DrawPagingMarks(Sint16 y) {
    DrawScreenTextAt(MenuMarks[MarkPagingLeft], y);
    DrawScreenTextAt(MenuMarks[MarkPagingRight], y);
}

void LeaveMenuScreen(Uint8 next) {
    visuals->FadeOut();
    buttons->ResetButtons();
    RequestScreen(next);
}
