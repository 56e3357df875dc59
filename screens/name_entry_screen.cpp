// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// New high score: the player types a name straight into the table entry the game just took.
#include "audio/audio.h"
#include "core/game.h"
#include "engine/brikka_engine.h"
#include "input/control.h"
#include "presentation/present.h"
#include "presentation/visuals.h"
#include "saves/save_files.h"
#include "screens/buttons.h"
#include "screens/menu_kit.h"
#include "screens/screen_table.h"
#include "screens/screen_texts.h"
#include "screens/screens.h"

enum {
    NameMaxLength = 10,  // what the table screen has room for; the field holds 11 and a terminator
    KeyPauseMs = 300,    // a held key keeps being reported, so each accepted key holds the frame
    LeavePauseMs = 600,
};

// clang-format off
// text                                      font      red  green blue  justify        x  y
const ScreenText NameEntryTexts[] = {
    {"Congratulations...",                   GameFont, 255, 255, 0,    JustifyCenter, 0, 90},
    {"You achieved a new high score!",       GameFont, 255, 255, 0,    JustifyCenter, 0, 140},
    {"Enter your name using the keyboard:",  GameFont, 255, 255, 0,    JustifyCenter, 0, 230},
    {"Press [Backspace] key to erase.",      GameFont, 255, 255, 0,    JustifyCenter, 0, 440},
    {"Press [Enter] key when done.",         GameFont, 255, 255, 0,    JustifyCenter, 0, 510},
    {MenuRule,                               GameFont, 255, 255, 0,    JustifyCenter, 0, BottomRuleY},
};
// clang-format on
static_assert(sizeof NameEntryTexts / sizeof *NameEntryTexts == NameEntryTextCount, "one row per name-entry text");

// The entry being named, or null if the game took no place (this screen is then never entered).
static char* NameBeingEntered() {
    if (engine->GameMode >= GameModeCount || engine->NewHighScorePlace >= HighScorePlaces) return nullptr;
    return engine->HighScoreNames[engine->GameMode][engine->NewHighScorePlace];
}

static void DrawNameEntryScreen() {
    DrawMenuFrame(HighScoresFrame);
    for (const ScreenText& text : NameEntryTexts) DrawScreenText(text);
    if (const char* name = NameBeingEntered()) DrawTextInPlace(TextSlots[TextSlotNameBeingEntered], name);
    if (game->MenuCursor == MenuButtonPlaces[PlaceNameEntryExit].Slot) DrawMenuButtonMarks(PlaceNameEntryExit);
    DrawMenuButton(PlaceNameEntryExit);
}

static void AcceptKey() {
    AcknowledgeMenuAction();
    Hold(KeyPauseMs);
}

void RunNameEntryScreen() {
    ShowScreen(DrawNameEntryScreen);

    char* name = NameBeingEntered();
    Uint8 key = control->KeyChar;
    if (name && key == '<') {
        // Backspace clicks and pauses even on an empty name.
        name[engine->NameInputLength] = 0;
        if (engine->NameInputLength > 0) {
            --engine->NameInputLength;
            name[engine->NameInputLength] = 0;
        }
        AcceptKey();
    } else if (name && key != 0 && key != '>') {
        if (engine->NameInputLength < NameMaxLength) {
            name[engine->NameInputLength] = static_cast<char>(key);
            ++engine->NameInputLength;
            AcceptKey();
        }
    }

    if (PressMenuButton(PlaceNameEntryExit) == 1) {
        Hold(LeavePauseMs);
        // On the disk at once: another copy's save, a hang-up or a lost display cannot take it.
        SaveHighScores();
        LeaveMenuScreen(ScreenHighScores);
    }
}

// On Exit, with the music of a new best score or of a lower place.
static void EnterNameEntryScreen() {
    game->MenuCursor = MenuButtonPlaces[PlaceNameEntryExit].Slot;
    audio->PlayMusic(engine->NewHighScorePlace == 0 ? MusicNewTopScore : MusicNewHighScore, -1);
}

// Z and X are letters of the name.
const ScreenRow NameEntryScreen = {RunNameEntryScreen, EnterNameEntryScreen, DirectionsOnPress, KeysAreText};
