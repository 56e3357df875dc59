// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Setting up a new game, and the entry of each new piece.
#include "engine/brikka_engine.h"

#include <cstdlib>

#include "core/game.h"
#include "engine/game_mode_rules.h"

enum { SpawnColumn = 5, SpawnRow = 0 };

void Brikka_EnginE::InitializePlayfield() {
    for (auto& column : Playfield)
        for (Uint8& cell : column) cell = CellWall;
    for (int column = WellLeftColumn; column <= WellRightColumn; ++column)
        for (int row = 0; row <= WellBottomRow; ++row) Playfield[column][row] = CellEmpty;
}

void Brikka_EnginE::FillRandomRow(Uint8 row, bool wallColoured) {
    int blocks = 0;
    for (int column = WellLeftColumn; column <= WellRightColumn; ++column) {
        // 0 leaves a hole, 1..6 are the colours of pieces 1..6 (never the I piece's).
        const Uint8 v = static_cast<Uint8>(std::rand() % 7);
        if (v) ++blocks;
        Playfield[column][row] = (v && wallColoured) ? Uint8(CellWall) : v;
    }
    // A full garbage row would clear on the first landing; knock out the last cell instead.
    if (blocks == WellRightColumn - WellLeftColumn + 1) Playfield[WellRightColumn][row] = CellEmpty;
}

// The falling piece at the top of the well in its first rotation.
static void PlaceAtStart(Brikka_EnginE& e) {
    e.PieceRotation = 1;
    e.PieceX = SpawnColumn;
    e.PieceY = SpawnRow;
    e.PieceScreenX = CellScreenX(SpawnColumn);
    e.PieceScreenY = CellScreenY(SpawnRow);
}

void Brikka_EnginE::SpawnNextPiece() {
    Piece = NextPiece;
    PlaceAtStart(*this);
    NextPiece = GetRandomPiece();
    // A blocked entry ends the game; the piece stays, drawn over the stack.
    if (CheckCollisionInPlace()) EndGame();
    DropBonus = 0;
    RedrawNeeded = 1;
}

void Brikka_EnginE::SetupForNewGame() {
    InitializePieceData();
    InitializePlayfield();

    // The falling piece is drawn before the next one, so a seed gives the same pair every time.
    Piece = GetRandomPiece();
    PlaceAtStart(*this);
    NextPiece = GetRandomPiece();

    Score = 0;
    DropBonus = 0;
    Lines = 0;
    Level = StartingLevel;
    DropDelay = ComputeDropDelay();

    // Garbage from the bottom row up; the bound only matters for a setting out of its range.
    const GameModeRule& rules = RulesFor(GameMode);
    for (int i = 0; i < GarbageLevel && i <= WellBottomRow; ++i)
        FillRandomRow(static_cast<Uint8>(WellBottomRow - i), rules.WallGarbage);

    if (rules.TimeLimit) TimeRemaining = rules.TimeLimit;
    IncomingLineTimer = FirstIncomingLineFrames;
    DangerSoundTimer = 0;

    NewHighScorePlace = PlaceNone;
    NameInputLength = 0;
    NewTopScoreShown = 0;
    RedrawNeeded = 1;
    WonGame = 0;
    WinKeyUsed = 0;

    HighScoreBlinkTimer = 0;
    game->GameEnded = 0;
}
