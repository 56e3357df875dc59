// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The handler of the game-over screen: a fixed, frame-counted sequence that takes no input.
#include "audio/audio.h"
#include "core/game.h"
#include "engine/brikka_engine.h"
#include "presentation/present.h"
#include "presentation/visuals.h"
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
    const char* Text;   // ShowText only
    Sint8 Sound;        // -1 for none
};

// Frames not listed do nothing. The words grow at (105, 300), each over the one before.
//   frame  action            text         sound
static const GameOverStep GameOverSteps[] = {
    {1, ShowWithoutPiece, nullptr, SoundMovePiece},
    {5, ShowWithPiece, nullptr, SoundMovePiece},
    {10, ShowWithoutPiece, nullptr, SoundMovePiece},
    {15, ShowWithPiece, nullptr, SoundMovePiece},
    {20, ShowWithoutPiece, nullptr, SoundMovePiece},
    {25, ShowWithPiece, nullptr, SoundMovePiece},
    {30, ShowWithoutPiece, nullptr, SoundMovePiece},
    {35, ShowWithPiece, nullptr, SoundMovePiece},
    {40, ShowWithoutPiece, nullptr, SoundMovePiece},
    {45, ShowWithPiece, nullptr, SoundMovePiece},
    {55, ShowText, "G", SoundMovePiece},
    {60, ShowText, "GA", SoundMovePiece},
    {65, ShowText, "GAM", SoundMovePiece},
    {70, ShowText, "GAME", SoundMovePiece},
    {75, ShowText, "GAME ", SoundMovePiece},
    {80, ShowText, "GAME O", SoundMovePiece},
    {85, ShowText, "GAME OV", SoundMovePiece},
    {90, ShowText, "GAME OVE", SoundMovePiece},
    {95, ShowText, "GAME OVER", SoundPieceCollision},
    {100, SoundOnly, nullptr, SoundGameOver},
    {130, FadeToStaff, nullptr, -1},
};

// Called once per frame by the frame loop while CurrentScreen is ScreenGameOver.
void RunGameOverScreen() {
    ++game->GameOverFrame;
    for (const GameOverStep& step : GameOverSteps) {
        if (step.Frame != game->GameOverFrame) continue;
        switch (step.Action) {
        case ShowWithoutPiece:
        case ShowWithPiece:
            engine->DrawPlayfield(step.Action == ShowWithPiece);
            Present();
            break;
        case ShowText:
            visuals->DrawTextOutlined(GameFont, step.Text, 255, 255, 255, 105, 300, JustifyLeft);
            Present();
            break;
        case SoundOnly:
            break;
        case FadeToStaff:
            visuals->FadeOut();
            game->CurrentScreen = ScreenStaff;
            break;
        }
        if (step.Sound >= 0) audio->PlaySound(static_cast<Uint8>(step.Sound));
    }
}
