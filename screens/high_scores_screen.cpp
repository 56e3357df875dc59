// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The high-score tables: one game mode's five best results at a time, paged by mode.
#include "audio/audio.h"
#include "core/game.h"
#include "engine/brikka_engine.h"
#include "engine/game_mode_rules.h"
#include "input/control.h"
#include "presentation/present.h"
#include "presentation/visuals.h"
#include "screens/buttons.h"
#include "screens/menu_kit.h"
#include "screens/screen_table.h"
#include "screens/screen_texts.h"
#include "screens/screens.h"

#include <cstdio>

const MenuFrame HighScoresFrame = {"HIGH SCORES", 10};

// clang-format off
// text     font      red  green blue justify      x    y
const ScreenText HighScoreHeadings[] = {
    {"Name",  GameFont, 255, 255, 0,   JustifyLeft, 40,  120},  // ColumnName
    {"Level", GameFont, 255, 255, 0,   JustifyLeft, 270, 120},  // ColumnLevel
    {"Lines", GameFont, 255, 255, 0,   JustifyLeft, 370, 120},  // ColumnLines
    {"Score", GameFont, 255, 255, 0,   JustifyLeft, 470, 120},  // ColumnScore
};
// clang-format on
static_assert(sizeof HighScoreHeadings / sizeof *HighScoreHeadings == HighScoreColumnCount, "one heading per column");

// clang-format off
// text  font      red  green blue justify      x  y
const ScreenText HighScorePlaceLabels[] = {
    {"1.", GameFont, 255, 255, 0,   JustifyLeft, 5, 170},
    {"2.", GameFont, 255, 255, 0,   JustifyLeft, 5, 250},
    {"3.", GameFont, 255, 255, 0,   JustifyLeft, 5, 330},
    {"4.", GameFont, 255, 255, 0,   JustifyLeft, 5, 410},
    {"5.", GameFont, 255, 255, 0,   JustifyLeft, 5, 490},
};
// clang-format on
static_assert(sizeof HighScorePlaceLabels / sizeof *HighScorePlaceLabels == HighScorePlaces, "one label per place");

// A click on either half of the mode title's band pages back or forward.
static const ClickBand ModeTitleBand = {50, 114};

const char WonLevelText[] = "WON!";

enum {
    BlinkPeriodLast = 20,    // the timer runs 0..20: 21 frames, about a second
    BlinkRedFrom = 11,       // frames 11..20 show the last game's row in red
    HighScoresRowCount = 2,  // the mode title (paging) and Back
    NameColumnEnd = 264,     // a name stops here, clear of the level's outline (from x 267)
};

// A name as typed can be wider than its column: it is cut at the column's end, never drawn
// over the level.
static void DrawName(const char* name, Sint16 y, Uint8 red, Uint8 green, Uint8 blue) {
    SDL_Surface* screen = visuals->ScreenSurface;
    SDL_Rect before;
    SDL_GetClipRect(screen, &before);
    SDL_Rect column = {0, 0, NameColumnEnd, static_cast<Uint16>(screen->h)};
    SDL_SetClipRect(screen, &column);
    visuals->DrawTextOutlined(GameFont, name, red, green, blue, HighScoreHeadings[ColumnName].X, y, JustifyLeft);
    SDL_SetClipRect(screen, &before);
}

static void DrawNumber(Uint32 value, Sint16 x, Sint16 y, Uint8 red, Uint8 green, Uint8 blue) {
    // "%d" as the tables have always shown it; scores stay far below 2^31.
    std::snprintf(visuals->TextBuffer, TextBufferSize, "%d", static_cast<int>(value));
    visuals->DrawTextOutlined(GameFont, visuals->TextBuffer, red, green, blue, x, y, JustifyLeft);
}

static void DrawTableRow(Uint8 mode, int place, Uint8 red, Uint8 green, Uint8 blue) {
    const ScreenText& label = HighScorePlaceLabels[place];
    const Sint16 y = label.Y;
    const Sint16 levelX = HighScoreHeadings[ColumnLevel].X;
    visuals->DrawTextOutlined(label.Font, label.Text, red, green, blue, label.X, y, label.Justify);
    DrawName(engine->HighScoreNames[mode][place], y, red, green, blue);
    const Uint8 winLevel = GameModeFor(mode).WinLevel;
    if (winLevel && engine->HighScoreLevels[mode][place] == winLevel)
        visuals->DrawTextOutlined(GameFont, WonLevelText, red, green, blue, levelX, y, JustifyLeft);
    else DrawNumber(engine->HighScoreLevels[mode][place], levelX, y, red, green, blue);
    DrawNumber(engine->HighScoreLines[mode][place], HighScoreHeadings[ColumnLines].X, y, red, green, blue);
    DrawNumber(engine->HighScoreScores[mode][place], HighScoreHeadings[ColumnScore].X, y, red, green, blue);
}

static void DrawHighScoresScreen() {
    Uint8 mode = engine->GameMode;
    DrawMenuFrame(HighScoresFrame);
    if (mode < GameModeCount) {
        DrawTextInPlace(TextSlots[TextSlotModeTableTitle], GameModes[mode].TableTitle);
        for (int column = 0; column < HighScoreColumnCount; ++column) DrawScreenText(HighScoreHeadings[column]);
        for (int place = 0; place < HighScorePlaces; ++place) DrawTableRow(mode, place, 255, 255, 0);

        // The last game's row, found by its results; only the best matching row blinks.
        if (engine->HighScoreBlinkTimer >= BlinkRedFrom) {
            for (int place = 0; place < HighScorePlaces; ++place) {
                if (engine->HighScoreScores[mode][place] == engine->Score &&
                    engine->HighScoreLines[mode][place] == engine->Lines &&
                    engine->HighScoreLevels[mode][place] == engine->Level) {
                    DrawTableRow(mode, place, 255, 0, 0);
                    break;
                }
            }
        }
    }
    if (game->MenuCursor == 0) DrawPagingMarks(TextSlots[TextSlotModeTableTitle].Y);
    else if (game->MenuCursor == MenuButtonPlaces[PlaceHighScoresBack].Slot) DrawMenuButtonMarks(PlaceHighScoresBack);
    DrawBottomRule();
    DrawMenuButton(PlaceHighScoresBack);
}

// Round the modes by remainder rather than WrapStep: a mode id beyond the table (a test's, or an
// old file's) comes back into it.
static void StepGameMode(int step) {
    engine->GameMode = static_cast<Uint8>((engine->GameMode + GameModeCount + step) % GameModeCount);
    if (GameModeFor(engine->GameMode).StartsFromScratch) {
        engine->GarbageLevel = 0;
        engine->StartingLevel = 0;
    }
}

void RunHighScoresScreen() {
    ShowScreen(DrawHighScoresScreen);

    ++engine->HighScoreBlinkTimer;
    if (engine->HighScoreBlinkTimer > BlinkPeriodLast) engine->HighScoreBlinkTimer = 0;
    if (engine->HighScoreBlinkTimer == 0 || engine->HighScoreBlinkTimer == BlinkRedFrom) RedrawScreen();

    bool acted = false;
    switch (control->Direction[SlotAny]) {
    case DirectionUp:
        game->MenuCursor = WrapStep(game->MenuCursor, HighScoresRowCount, false);
        acted = true;
        break;
    case DirectionDown:
        game->MenuCursor = WrapStep(game->MenuCursor, HighScoresRowCount, true);
        acted = true;
        break;
    case DirectionLeft:
        if (game->MenuCursor == 0) {
            StepGameMode(-1);
            acted = true;
        }
        break;
    case DirectionRight:
        if (game->MenuCursor == 0) {
            StepGameMode(+1);
            acted = true;
        }
        break;
    }
    if (acted) AcknowledgeMenuAction();

    if (const int side = PagingClick(ModeTitleBand)) {
        game->MenuCursor = 0;
        StepGameMode(side);
        AcknowledgeMenuAction();
    }

    if (PressMenuButton(PlaceHighScoresBack) == 1) {
        LeaveMenuScreen(ScreenTitle);
    }
}

// On Back, with the tables' own music, however they were reached.
static void EnterHighScoresScreen() {
    game->MenuCursor = MenuButtonPlaces[PlaceHighScoresBack].Slot;
    PlayScreenMusic(MusicHighScores);
}

const ScreenRow HighScoresScreen = {RunHighScoresScreen, EnterHighScoresScreen, DirectionsOnPress, KeysPress};
