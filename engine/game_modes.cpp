// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The seven game modes' own rules, and the rising line of the panic mode.
#include "engine/game_mode_rules.h"

#include "app/game.h"
#include "audio/audio.h"

//   time   lines  gravity  wall garbage  panic
const GameModeRule GameModeRules[GameModeCount] = {
    {0, 0, 2, false, false},      // GameModeOriginal: ends only when a piece has no room
    {0, 25, 2, false, false},     // GameModeLineChallenge
    {3000, 0, 2, false, false},   // GameModeTimeAttack30
    {6000, 0, 2, false, false},   // GameModeTimeAttack60
    {12000, 0, 2, false, false},  // GameModeTimeAttack120
    {0, 0, 2, true, false},       // GameModeGarbage: unbreakable-looking garbage
    {0, 0, 4, false, true},       // GameModeStravok
};

const GameModeRule& RulesFor(Uint8 mode) { return GameModeRules[mode < GameModeCount ? mode : Uint8(GameModeOriginal)]; }

void Brikka_EnginE::AddIncomingLine() {
    // No room left to rise into: the game is lost.
    if (TopRowOccupied()) {
        game->CurrentScreen = ScreenGameOver;
        return;
    }
    // A piece resting on the stack is locked first, so it rises with it instead of being overlapped.
    if (CheckCollisionBelow()) {
        LandPiece();
        // If the locked piece reached the top row, rising now would push its blocks out of the
        // well: the game is lost instead, as when the top row was occupied already.
        if (TopRowOccupied()) {
            game->CurrentScreen = ScreenGameOver;
            return;
        }
    }
    for (int row = 0; row < WellBottomRow; ++row)
        for (int column = WellLeftColumn; column <= WellRightColumn; ++column)
            Playfield[column][row] = Playfield[column][row + 1];
    FillRandomRow(WellBottomRow, false);
    // The piece that entered after that landing was only checked where it stood; the stack that
    // rose may now fill its cells. It then has no room, as at a blocked spawn.
    if (CheckCollisionInPlace()) game->CurrentScreen = ScreenGameOver;
}

void Brikka_EnginE::RunModeRules() {
    const GameModeRule& rules = RulesFor(GameMode);

    // The count keeps its value while row 0 is clear and goes on from there next time.
    if (rules.Panic && TopRowOccupied() && ++DangerSoundTimer >= DangerSoundFrames) {
        audio->PlaySound(SoundDanger);
        DangerSoundTimer = 0;
    }

    if (rules.LineLimit && Lines >= rules.LineLimit) game->CurrentScreen = ScreenGameOver;

    // Counted in playing frames: a paused frame never gets here.
    if (rules.TimeLimit && --TimeRemaining == 0) game->CurrentScreen = ScreenGameOver;

    if (rules.Panic && --IncomingLineTimer == 0) {
        AddIncomingLine();
        RedrawNeeded = 1;
        audio->PlaySound(SoundIncomingLine);
        IncomingLineTimer = IncomingLineFrames;
    }
}
