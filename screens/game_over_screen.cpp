// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The handler of the game-over screen: a fixed, frame-counted sequence that takes no input.
#include <cstdio>

#include "audio/audio.h"
#include "core/game.h"
#include "engine/brikka_engine.h"
#include "presentation/present.h"
#include "presentation/visuals.h"
#include "screens/screen_table.h"
#include "screens/screen_texts.h"
#include "screens/screens.h"

enum GameOverAction : Uint8 {
    ShowWithoutPiece,  // the piece blinks: off
    ShowWithPiece,     // and on again (bleached, since the screen is game over)
    ShowText,          // one more letter of the words
    SoundOnly,
    FadeToStaff
};

struct GameOverStep {
    Uint16 Frame;
    GameOverAction Action;
    Uint8 Letters;  // ShowText: how many letters of the words show
    Sint8 Sound;    // -1 for none
};

static constexpr char GameOverText[] = "GAME OVER";
const ScreenText GameOverWords = {GameOverText, GameFont, 255, 255, 255, JustifyLeft, 105, 300};

// Frames not listed do nothing. The words grow in their place, each over the one before.
// clang-format off
//   frame  action            letters  sound
static constexpr GameOverStep GameOverSteps[] = {
    {1, ShowWithoutPiece, 0, SoundMovePiece},
    {5, ShowWithPiece, 0, SoundMovePiece},
    {10, ShowWithoutPiece, 0, SoundMovePiece},
    {15, ShowWithPiece, 0, SoundMovePiece},
    {20, ShowWithoutPiece, 0, SoundMovePiece},
    {25, ShowWithPiece, 0, SoundMovePiece},
    {30, ShowWithoutPiece, 0, SoundMovePiece},
    {35, ShowWithPiece, 0, SoundMovePiece},
    {40, ShowWithoutPiece, 0, SoundMovePiece},
    {45, ShowWithPiece, 0, SoundMovePiece},
    {55, ShowText, 1, SoundMovePiece},
    {60, ShowText, 2, SoundMovePiece},
    {65, ShowText, 3, SoundMovePiece},
    {70, ShowText, 4, SoundMovePiece},
    {75, ShowText, 5, SoundMovePiece},
    {80, ShowText, 6, SoundMovePiece},
    {85, ShowText, 7, SoundMovePiece},
    {90, ShowText, 8, SoundMovePiece},
    {95, ShowText, 9, SoundPieceCollision},
    {100, SoundOnly, 0, SoundGameOver},
    {130, FadeToStaff, 0, -1},
};
// clang-format on

// The steps carry no ids, so their order is checked instead of a count: a step left out breaks
// the frames' rise, the blinks' pairs, the letters' run or the final fade.
enum { GameOverBlinks = 5 };
static constexpr bool GameOverStepsComplete() {
    int blinks = 0, letters = 0;
    for (size_t i = 0; i < sizeof GameOverSteps / sizeof *GameOverSteps; ++i) {
        const GameOverStep& step = GameOverSteps[i];
        if (i > 0 && step.Frame <= GameOverSteps[i - 1].Frame) return false;
        if (step.Action == ShowWithoutPiece || step.Action == ShowWithPiece) {
            if (step.Action != (blinks % 2 ? ShowWithPiece : ShowWithoutPiece)) return false;
            ++blinks;
        }
        if (step.Action == ShowText && step.Letters != ++letters) return false;
        if ((step.Action == FadeToStaff) != (i + 1 == sizeof GameOverSteps / sizeof *GameOverSteps)) return false;
    }
    return blinks == 2 * GameOverBlinks && letters == int(sizeof GameOverText - 1);
}
static_assert(GameOverStepsComplete(), "five blinks, then the words letter by letter, then the fade");

static void DrawWordsUpTo(Uint8 letters) {
    ScreenText shown = GameOverWords;
    std::snprintf(visuals->TextBuffer, TextBufferSize, "%.*s", static_cast<int>(letters), GameOverWords.Text);
    shown.Text = visuals->TextBuffer;
    DrawScreenText(shown);
}

// Frames since the sequence began.
Uint16 GameOverFrame = 0;

// Called once per frame by the frame loop while CurrentScreen is ScreenGameOver.
void RunGameOverScreen() {
    ++GameOverFrame;
    for (const GameOverStep& step : GameOverSteps) {
        if (step.Frame != GameOverFrame) continue;
        switch (step.Action) {
        case ShowWithoutPiece:
        case ShowWithPiece:
            engine->DrawPlayfield(step.Action == ShowWithPiece);
            Present();
            break;
        case ShowText:
            DrawWordsUpTo(step.Letters);
            Present();
            break;
        case SoundOnly: break;
        case FadeToStaff:
            // The picture is on the window: the fade's snapshot takes the layer's memory, and
            // the next game composes its own.
            visuals->ReleasePlayfieldPictures();
            visuals->FadeOut();
            RequestScreen(ScreenStaff);
            break;
        }
        if (step.Sound >= 0) audio->PlaySound(static_cast<Uint8>(step.Sound));
    }
}

static void EnterGameOverScreen() { GameOverFrame = 0; }

// No input: the directions stay as the game left them.
const ScreenRow GameOverScreen = {RunGameOverScreen, EnterGameOverScreen, DirectionsHeld, KeysPress};
