// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The engine's construction: every setting at its default, and the fresh high-score tables.
#include "engine/brikka_engine.h"

#include "engine/settings_table.h"

// Its settings start at their table's defaults.
static constexpr Uint8 SettingDefault(SettingId id) { return static_cast<Uint8>(Settings[id].Default); }

Brikka_EnginE::Brikka_EnginE()
    : PieceData(), Playfield(), Piece(0), MoveRepeat(0), PieceRotation(0), PieceX(0), PieceY(0), PieceScreenX(0),
      PieceScreenY(0), NextPiece(0), Score(0), DropBonus(0), Lines(0), Level(0), DropDelay(0), RedrawNeeded(1),
      GameMode(SettingDefault(SettingGameMode)), GarbageLevel(SettingDefault(SettingGarbageLevel)),
      StartingLevel(SettingDefault(SettingStartingLevel)), DisplayNextPiece(SettingDefault(SettingDisplayNextPiece)),
      DisplayDropShadow(SettingDefault(SettingDisplayDropShadow)), BackgroundOff(SettingDefault(SettingBackgroundOff)),
      PressingUp(SettingDefault(SettingPressingUp)), TimeRemaining(0), IncomingLineTimer(0), DangerSoundTimer(0),
      RotateUpClockwise(0), HighScoreNames(), HighScoreLevels(), HighScoreLines(), HighScoreScores(),
      NewHighScorePlace(PlaceNone), NameInputLength(0), HighScoreBlinkTimer(0), NewTopScoreShown(0), WonGame(0),
      WinKeyUsed(0) {
    // So do the settings the table keeps itself: a fresh engine is a fresh set of settings.
    for (int id = 0; id < SettingCount; ++id) KeptSettings[id] = Settings[id].Default;

    // Every mode starts with the same five entries, best first.
    for (int mode = 0; mode < GameModeCount; ++mode)
        SetDefaultHighScoreTable(HighScoreNames[mode], HighScoreLevels[mode], HighScoreLines[mode],
                                 HighScoreScores[mode]);
}

Brikka_EnginE::~Brikka_EnginE() {}
