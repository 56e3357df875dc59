// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The title screen, the hub of the menus: logos, the current mode's best entry and six buttons.
#include "screens/title_screen.h"

#include "audio/audio.h"
#include "core/game.h"
#include "engine/brikka_engine.h"
#include "engine/game_mode_rules.h"
#include "input/control.h"
#include "presentation/present.h"
#include "presentation/visuals.h"
#include "screens/buttons.h"
#include "screens/maker_texts.h"
#include "screens/menu_kit.h"
#include "screens/screen_table.h"
#include "screens/screen_texts.h"
#include "screens/screens.h"

#include <cstdio>

// clang-format off
// text               font      red  green blue  justify        x  y
const ScreenText TitleTexts[] = {
    {"TM",              GameFont, 255, 255, 255, JustifyRight,  4, 8},    // beside the logo
    {"5.9 Remix",       GameFont, 255, 255, 0,   JustifyRight,  4, 184},  // under the 100% logo
    {TitleNoticeLine,   GameFont, 255, 255, 255, JustifyCenter, 0, 522},  // footer
    {MakerWebAddress,   GameFont, 255, 255, 0,   JustifyCenter, 0, 560},  // footer
    {TitleConceptLine,  GameFont, 255, 255, 255, JustifyCenter, 0, 599},  // footer
};
// clang-format on
static_assert(sizeof TitleTexts / sizeof *TitleTexts == TitleTextCount, "one row per title text");
enum { TitleFooterFirst = 2 };

// What completing each button's press leads to; the screen there sets itself up. Exit quits
// where it stands, without a fade.
struct TitleChoice {
    Uint8 NextScreen;
    Uint8 Quits;
};

// clang-format off
// next screen        quits
static const TitleChoice TitleChoices[] = {
    {ScreenNewGame,     0},  // ButtonStart
    {ScreenOptions,     0},  // ButtonOptions
    {ScreenHighScores,  0},  // ButtonHighScores
    {ScreenHowToPlay,   0},  // ButtonHowToPlay
    {ScreenHistory,     0},  // ButtonHistory
    {ScreenTitle,       1},  // ButtonExit
};
// clang-format on
static_assert(sizeof TitleChoices / sizeof *TitleChoices == TitleButtonCount, "one choice per title button");
static_assert(ButtonExit + 1 == TitleButtonCount, "the title buttons are ids 0 to 5");

void DrawTitlePicture(bool withMenu) {
    visuals->DrawSprite(SpriteBrikkaLogo, 2, 20, 255);
    visuals->DrawSprite(SpriteStravokLogo, 253, 2, 255);
    DrawScreenText(TitleTexts[0]);
    visuals->DrawSprite(SpriteHundredPercentLogo, 464, 128, 255);
    DrawScreenText(TitleTexts[1]);

    // The settings reader keeps GameMode in range; the check only keeps a stray value from
    // reading past the tables.
    if (engine->GameMode < GameModeCount) {
        DrawTextInPlace(TextSlots[TextSlotTitleBestName], engine->HighScoreNames[engine->GameMode][0]);
        std::snprintf(visuals->TextBuffer, TextBufferSize, "%d",
                      static_cast<int>(engine->HighScoreScores[engine->GameMode][0]));
        DrawTextInPlace(TextSlots[TextSlotTitleBestScore], visuals->TextBuffer);
    }

    if (withMenu) {
        for (Uint8 id = 0; id < TitleButtonCount; ++id) DrawMenuButton(static_cast<Uint8>(PlaceTitleStart + id));
        if (game->MenuCursor < TitleButtonCount)
            DrawMenuButtonMarks(static_cast<Uint8>(PlaceTitleStart + game->MenuCursor));
    }

    for (int i = TitleFooterFirst; i < TitleTextCount; ++i) DrawScreenText(TitleTexts[i]);
}

static void CompleteTitleChoice(Uint8 id) {
    const TitleChoice& choice = TitleChoices[id];
    if (choice.Quits) {
        game->QuitRequested = 1;
        return;
    }
    LeaveMenuScreen(choice.NextScreen);
}

static void DrawTitleScreen() {
    // No fade-in: the title appears at once.
    if (engine->BackgroundOff == 0) visuals->DrawSprite(SpriteBackground, 0, 0, 255);
    else visuals->ClearScreen(0, 0, 0);
    DrawTitlePicture(true);
}

void RunTitleScreen() {
    // A pad plugged in since start-up is found here and on the options screen.
    control->LookForNewPads();
    ShowScreen(DrawTitleScreen);

    // Some modes always start at level 0 without garbage, whatever the options screen shows.
    if (GameModeFor(engine->GameMode).StartsFromScratch) {
        engine->GarbageLevel = 0;
        engine->StartingLevel = 0;
    }

    if (control->Direction[SlotAny] == DirectionUp || control->Direction[SlotAny] == DirectionDown) {
        game->MenuCursor = WrapStep(game->MenuCursor, TitleButtonCount, control->Direction[SlotAny] == DirectionDown);
        AcknowledgeMenuAction();
    }

    // Fixed order: an earlier button's press wins, and one press animates at a time.
    for (Uint8 id = 0; id < TitleButtonCount; ++id) {
        if (PressMenuButton(static_cast<Uint8>(PlaceTitleStart + id)) == 1) {
            CompleteTitleChoice(id);
            break;
        }
    }
}

// On Start, with the title music: it played through the intro and the other menus, and starts
// again after the tables' own.
static void EnterTitleScreen() {
    game->MenuCursor = 0;
    PlayScreenMusic(MusicTitle);
}

const ScreenRow TitleScreen = {RunTitleScreen, EnterTitleScreen, DirectionsOnPress, KeysPress};
