// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Full lines: the flash, the removal from the top down, the points and the level-ups.
#include "engine/brikka_engine.h"

#include <cstring>

#include "audio/audio.h"
#include "core/game.h"
#include "engine/game_mode_rules.h"
#include "engine/panel_texts.h"
#include "presentation/present.h"
#include "presentation/visuals.h"

enum {
    WellRows = WellBottomRow + 1,
    LineFlashes = 7,
    LineFlashMs = 30,     // each half of a flash
    LineRemovedMs = 110,  // after each removed line
    LinesPerLevel = 10,
    MostLinesAtOnce = 4
};

// Points per clear, multiplied by the level after the clear plus one.
// clang-format off
//   points   lines at once
static const Uint32 LineClearPoints[] = {
    0,     // none
    40,    // one
    100,   // two
    300,   // three
    1200,  // four
};
// clang-format on
static_assert(sizeof LineClearPoints / sizeof *LineClearPoints == MostLinesAtOnce + 1, "points for 0..4 lines");

static bool RowFull(const Brikka_EnginE& e, int row) {
    for (int column = WellLeftColumn; column <= WellRightColumn; ++column)
        if (!e.Playfield[column][row]) return false;
    return true;
}

// Compose the playing screen without the piece, show it and hold it for `ms`.
static void ShowWithoutPiece(Brikka_EnginE& e, Uint32 ms) {
    e.DrawPlayfield(false);
    Present();
    Hold(ms);
}

static void RemoveRow(Brikka_EnginE& e, int row) {
    for (int r = row; r > 0; --r)
        for (int column = WellLeftColumn; column <= WellRightColumn; ++column)
            e.Playfield[column][r] = e.Playfield[column][r - 1];
    for (int column = WellLeftColumn; column <= WellRightColumn; ++column) e.Playfield[column][0] = CellEmpty;
}

void Brikka_EnginE::ClearCompletedLines() {
    bool full[WellRows];
    int count = 0;
    for (int row = 0; row < WellRows; ++row)
        if ((full[row] = RowFull(*this, row))) ++count;
    if (count == 0) return;

    Uint8 saved[PlayfieldColumns][PlayfieldRows];
    std::memcpy(saved, Playfield, sizeof saved);
    for (int flash = 0; flash < LineFlashes; ++flash) {
        for (int row = 0; row < WellRows; ++row)
            if (full[row])
                for (int column = WellLeftColumn; column <= WellRightColumn; ++column)
                    Playfield[column][row] = CellFlash;
        ShowWithoutPiece(*this, LineFlashMs);
        for (int row = 0; row < WellRows; ++row)
            if (full[row])
                for (int column = WellLeftColumn; column <= WellRightColumn; ++column)
                    Playfield[column][row] = saved[column][row];
        ShowWithoutPiece(*this, LineFlashMs);
    }

    // Top down: the rows above a removed row move down, the rows below keep their index.
    const Uint8 winLevel = GameModeFor(GameMode).WinLevel;
    for (int row = 0; row < WellRows; ++row) {
        if (!RowFull(*this, row)) continue;
        RemoveRow(*this, row);
        ++Lines;
        if (Lines % LinesPerLevel == 0) {
            ++Level;
            FlashLevelUp();
            // The win ends the game, but this clear still finishes.
            if (winLevel && Level == winLevel) {
                EndGame();
                WonGame = 1;
            }
        }
        audio->PlaySound(SoundLineCleared);
        ShowWithoutPiece(*this, LineRemovedMs);
    }

    Score += LineClearPoints[count <= MostLinesAtOnce ? count : MostLinesAtOnce] * (Level + 1);
    if (count >= MostLinesAtOnce) audio->PlaySound(SoundStakkorCleared);
}

void Brikka_EnginE::FlashLevelUp() {
    if (RulesFor(GameMode).Panic && Level == PanicTrackLevel) audio->PlayMusic(MusicStravokLevel7, -1);
    DrawPlayfield(false);
    audio->PlaySound(SoundLevelUp);
    BlinkPanelText(PanelLevelLabel, PanelLevel, Level);
}
