// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The playing screen's picture: background, score panel, well, shadow, piece and next piece.
// Composes only; every caller presents the picture itself.
#include "engine/brikka_engine.h"

#include <cstdio>
#include <initializer_list>

#include "app/game.h"
#include "audio/audio.h"
#include "engine/game_mode_rules.h"
#include "presentation/visuals.h"

enum {
    FirstDrawnColumn = 1,     // the left wall
    LastDrawnColumn = 12,     // the right wall
    LastDrawnRow = 19,        // the floor
    ShadowMinDistance = 4,    // the shadow shows only further above the landing row than this
    NextFrameRows = 4,
    NextFrameColumns = 6,
    PanelBlinks = 8,
    PanelBlinkMs = 100        // each half of a blink
};

static void DrawLabel(const char* text, Sint16 x, Sint16 y) {
    visuals->DrawTextOutlined(GameFont, text, 255, 255, 255, x, y, JustifyLeft);
}

static void DrawNumber(unsigned long value, Sint16 x, Sint16 y, Uint8 shade = 255) {
    std::snprintf(visuals->TextBuffer, TextBufferSize, "%lu", value);
    visuals->DrawTextOutlined(GameFont, visuals->TextBuffer, shade, shade, shade, x, y, JustifyLeft);
}

// An empty cell is a darkened window on the background, or nothing on black.
static void DrawCell(Uint8 value, Sint16 x, Sint16 y, bool backgroundShown) {
    if (value) visuals->DrawSprite(static_cast<Uint8>(value + SpriteBoxBlack), x, y, 255);
    else if (backgroundShown) visuals->DrawSprite(SpriteBoxBlack, x, y, 128);
}

// One box per block of the falling piece's shape, its box's top-left corner at (x, y).
static void DrawShape(const Brikka_EnginE& e, Uint8 sprite, int x, int y, Uint8 alpha) {
    for (int cell = 1; cell <= BoxCells; ++cell)
        if (e.PieceData[e.Piece][e.PieceRotation][cell])
            visuals->DrawSprite(sprite, static_cast<Sint16>(x + 32 * ((cell - 1) % 4)),
                                static_cast<Sint16>(y + 32 * ((cell - 1) / 4)), alpha);
}

void BlinkPanelText(const char* label, Sint16 labelX, Sint16 labelY, unsigned long value, Sint16 valueX,
                    Sint16 valueY) {
    for (int blink = 0; blink < PanelBlinks; ++blink)
        for (Uint8 shade : {Uint8(0), Uint8(255)}) {
            visuals->DrawTextOutlined(GameFont, label, shade, shade, shade, labelX, labelY, JustifyLeft);
            DrawNumber(value, valueX, valueY, shade);
            SDL_Flip(visuals->ScreenSurface);
            SDL_Delay(PanelBlinkMs);
        }
}

void Brikka_EnginE::FlashNewTopScore() {
    audio->PlaySound(SoundNewTopHighScore);
    // The number that blinks is the old best, not the new score.
    BlinkPanelText("Hi-Score:", 420, 110, HighScoreScores[GameMode][0], 420, 140);
}

void Brikka_EnginE::DrawPlayfield(bool withPiece) {
    // 1. The blink shows over the picture last presented, so it comes before any drawing.
    if (Score > HighScoreScores[GameMode][0] && !NewTopScoreShown) {
        FlashNewTopScore();
        NewTopScoreShown = 1;
    }

    // 2.
    if (!BackgroundOff) visuals->DrawSprite(SpriteBackground, 0, 0, 255);
    else visuals->ClearScreen(0, 0, 0);

    // 3.-8. The panel.
    const GameModeRule& rules = RulesFor(GameMode);
    DrawLabel("Hi-Score:", 420, 110);
    DrawNumber(NewTopScoreShown ? Score : HighScoreScores[GameMode][0], 420, 140);
    if (TopRowOccupied() && rules.Panic)
        visuals->DrawTextOutlined(GameFont, "<=DANGER!", 255, 0, 0, 404, 0, JustifyLeft);
    DrawLabel("Score:", 420, 190);
    DrawNumber(Score, 420, 220);
    DrawLabel("Lines:", 420, 290);
    DrawNumber(Lines, 520, 290);
    DrawLabel("Level:", 420, 350);
    DrawNumber(Level, 520, 350);
    if (rules.TimeLimit) {
        DrawLabel("Time:", 420, 410);
        DrawNumber(TimeRemaining / 100, 520, 410);
    }

    // 9. The walls, the floor and the well; the margin columns 0, 13, 14 and row 20 stay hidden.
    for (int row = 0; row <= LastDrawnRow; ++row)
        for (int column = FirstDrawnColumn; column <= LastDrawnColumn; ++column)
            DrawCell(Playfield[column][row], CellScreenX(column), CellScreenY(row), !BackgroundOff);

    if (withPiece) {
        // 10. The shadow only while the piece is well above its landing row, so it never
        // touches the piece.
        if (DisplayDropShadow) {
            const Uint8 startY = PieceY;
            while (PieceY <= 17 && !CheckCollisionBelow()) ++PieceY;
            const int landingY = PieceY;
            PieceY = startY;
            if (landingY - startY > ShadowMinDistance)
                DrawShape(*this, SpriteBoxWhite, PieceScreenX, CellScreenY(landingY), 100);
        }

        // 11. The piece, bleached while the game-over sequence runs.
        DrawShape(*this, static_cast<Uint8>(Piece + SpriteBoxBlack), PieceScreenX, PieceScreenY, 255);
        if (game->CurrentScreen == ScreenGameOver) DrawShape(*this, SpriteBoxWhite, PieceScreenX, PieceScreenY, 128);
    }

    // 12. The next-piece frame: a wall ring around the rotation-1 shape's two box rows. With the
    // display off the frame stays and its inside looks empty.
    for (int q = 0; q < NextFrameRows; ++q)
        for (int p = 0; p < NextFrameColumns; ++p) {
            const Sint16 x = static_cast<Sint16>(420 + 32 * p);
            const Sint16 y = static_cast<Sint16>(497 + 32 * q);
            if (q == 0 || q == NextFrameRows - 1 || p == 0 || p == NextFrameColumns - 1) {
                visuals->DrawSprite(SpriteBoxBorder, x, y, 255);
                continue;
            }
            const bool block = PieceData[NextPiece][1][9 + 4 * (q - 1) + (p - 1)];
            if (block && DisplayNextPiece) visuals->DrawSprite(static_cast<Uint8>(NextPiece + SpriteBoxBlack), x, y, 255);
            else visuals->DrawSprite(SpriteBoxBlack, x, y, 128);
        }

    // 13.
    DrawLabel("NEXT", 467, 480);
}
