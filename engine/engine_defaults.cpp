// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The engine's construction: every setting at its default, and the fresh high-score tables.
#include "engine/brikka_engine.h"

#include "core/settings.h"

Brikka_EnginE::Brikka_EnginE()
    : PieceData(), Playfield(), Piece(0), MoveRepeat(0), PieceRotation(0), PieceX(0), PieceY(0), PieceScreenX(0),
      PieceScreenY(0), NextPiece(0), Score(0), DropBonus(0), Lines(0), Level(0), DropDelay(0), RedrawNeeded(1),
      GameMode(), GarbageLevel(), StartingLevel(), DisplayNextPiece(), DisplayDropShadow(), BackgroundOff(),
      PressingUp(), TimeRemaining(0), IncomingLineTimer(0), DangerSoundTimer(0), RotateUpClockwise(0), HighScoreNames(),
      HighScoreLevels(), HighScoreLines(), HighScoreScores(), NewHighScorePlace(PlaceNone), NameInputLength(0),
      HighScoreBlinkTimer(0), NewTopScoreShown(0), WonGame(0), WinKeyUsed(0) {
    // The settings start at their table's defaults.
    for (int id = 0; id < SettingCount; ++id)
        if (Settings[id].EngineField) this->*Settings[id].EngineField = static_cast<Uint8>(Settings[id].Default);

    // Every mode starts with the same five entries, best first.
    for (int mode = 0; mode < GameModeCount; ++mode) SetDefaultHighScoreTable(*this, mode);
}

Brikka_EnginE::~Brikka_EnginE() {}
