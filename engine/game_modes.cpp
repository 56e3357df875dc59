// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// What the modes' rules do each playing frame: the danger count, the line and time limits, and
// the rising line of the panic mode.
#include "engine/game_mode_rules.h"

#include "audio/audio.h"
#include "core/game.h"

void Brikka_EnginE::AddIncomingLine() {
    // No room left to rise into: the game is lost.
    if (TopRowOccupied()) {
        EndGame();
        return;
    }
    // A piece resting on the stack is locked first, so it rises with it instead of being overlapped.
    if (CheckCollisionBelow()) {
        LandPiece();
        // If the locked piece reached the top row, rising now would push its blocks out of the
        // well: the game is lost instead, as when the top row was occupied already.
        if (TopRowOccupied()) {
            EndGame();
            return;
        }
    }
    for (int row = 0; row < WellBottomRow; ++row)
        for (int column = WellLeftColumn; column <= WellRightColumn; ++column)
            Playfield[column][row] = Playfield[column][row + 1];
    FillRandomRow(WellBottomRow, false);
    // The piece that entered after that landing was only checked where it stood; the stack that
    // rose may now fill its cells. It then has no room, as at a blocked spawn.
    if (CheckCollisionInPlace()) EndGame();
}

void Brikka_EnginE::RunModeRules() {
    const GameModeRule& rules = RulesFor(GameMode);

    // The count keeps its value while row 0 is clear and goes on from there next time.
    if (rules.Panic && TopRowOccupied() && ++DangerSoundTimer >= DangerSoundFrames) {
        audio->PlaySound(SoundDanger);
        DangerSoundTimer = 0;
    }

    if (rules.LineLimit && Lines >= rules.LineLimit) EndGame();

    // Counted in playing frames: a paused frame never gets here.
    if (rules.TimeLimit && --TimeRemaining == 0) EndGame();

    if (rules.Panic && --IncomingLineTimer == 0) {
        AddIncomingLine();
        RedrawNeeded = 1;
        audio->PlaySound(SoundIncomingLine);
        IncomingLineTimer = IncomingLineFrames;
    }
}
