// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Gravity, the player's soft and instant drops, and the landing that locks a piece.
#include "engine/brikka_engine.h"

#include "audio/audio.h"

void Brikka_EnginE::RunGravityStep(bool downHeld) {
    // While down is held the player's own drop moves the piece and the countdown stands still.
    if (!downHeld) --DropDelay;
    if (DropDelay != 0) return;
    MovePieceDown();
    audio->PlaySound(SoundPieceDrop);
    // A level gained meanwhile takes effect only from here.
    DropDelay = ComputeDropDelay();
}

// One row lower; DropBonus counts it, and the playing screen clears the bonus whenever down is
// not held, so only the player's own drop scores.
static void StepDown(Brikka_EnginE& e) {
    ++e.PieceY;
    e.PieceScreenY += CellSize;
    ++e.DropBonus;
}

void Brikka_EnginE::MovePieceDown() {
    if (CheckCollisionBelow()) {
        LandPiece();
        return;
    }
    StepDown(*this);
    RedrawNeeded = 1;
}

void Brikka_EnginE::DropPieceInstantly() {
    while (!CheckCollisionBelow()) StepDown(*this);
    LandPiece();
}

void Brikka_EnginE::LandPiece() {
    for (int cell = 1; cell <= BoxCells; ++cell)
        if (PieceData[Piece][PieceRotation][cell]) Playfield[PieceX + (cell - 1) % 4][PieceY + (cell - 1) / 4] = Piece;
    Score += DropBonus;
    audio->PlaySound(SoundPieceCollision);
    ClearCompletedLines();
    SpawnNextPiece();
}
