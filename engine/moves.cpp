// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Sideways moves with their auto-repeat, and the two rotations. No wall kicks: a move or turn
// that collides is refused.
#include "engine/brikka_engine.h"

#include "audio/audio.h"

enum { MoveRepeatLimit = 100, MoveRepeatSteady = 12 };

// Held frames 1, 4 and 8 move, then every frame from the 13th on.
static bool MoveFrame(int held) { return held == 1 || held == 4 || held == 8 || held > MoveRepeatSteady; }

void Brikka_EnginE::MovePieceLeft() {
    // The count runs on against a wall, so the piece slides as soon as the way is free.
    if (MoveRepeat > -MoveRepeatLimit) --MoveRepeat;
    // A press taken between frames moved already; its first held frame makes no second move.
    if (!MoveFrame(-MoveRepeat) || MoveMadeEarly < 0 || CheckCollisionLeft()) return;
    --PieceX;
    PieceScreenX -= CellSize;
    audio->PlaySound(SoundMovePiece);
    RedrawNeeded = 1;
}

void Brikka_EnginE::MovePieceRight() {
    if (MoveRepeat < MoveRepeatLimit) ++MoveRepeat;
    if (!MoveFrame(MoveRepeat) || MoveMadeEarly > 0 || CheckCollisionRight()) return;
    ++PieceX;
    PieceScreenX += CellSize;
    audio->PlaySound(SoundMovePiece);
    RedrawNeeded = 1;
}

void Brikka_EnginE::MovePieceNow(Sint8 step) {
    // A new press: the auto-repeat starts afresh, and this move stands for its first held frame.
    MoveRepeat = 0;
    MoveMadeEarly = step;
    if (step < 0 ? CheckCollisionLeft() : CheckCollisionRight()) return;
    PieceX = static_cast<Uint8>(PieceX + step);
    PieceScreenX = static_cast<Sint16>(PieceScreenX + step * CellSize);
    audio->PlaySound(SoundMovePiece);
    RedrawNeeded = 1;
}

static Uint8 NextRotation(Uint8 rotation) { return rotation == Rotations ? 1 : rotation + 1; }
static Uint8 PreviousRotation(Uint8 rotation) { return rotation == 1 ? Rotations : rotation - 1; }

// A refused turn flips the way the up direction turns, so the next up tries the other side.
static void FinishRotation(Brikka_EnginE& e, Uint8 previous) {
    if (e.CheckCollisionInPlace()) {
        e.PieceRotation = previous;
        e.RotateUpClockwise = !e.RotateUpClockwise;
        return;
    }
    audio->PlaySound(SoundPieceRotate);
    e.RedrawNeeded = 1;
}

void Brikka_EnginE::RotatePieceCounterClockwise() {
    const Uint8 previous = PieceRotation;
    PieceRotation = PreviousRotation(PieceRotation);
    FinishRotation(*this, previous);
}

void Brikka_EnginE::RotatePieceClockwise() {
    const Uint8 previous = PieceRotation;
    PieceRotation = NextRotation(PieceRotation);
    FinishRotation(*this, previous);
}
