// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The seven high-score tables: their fresh entries, and the placing of a finished game.
#include "engine/brikka_engine.h"

#include <cstring>

const char* const DefaultHighScoreName = "Orvelle";

// The array references fix both dimensions at compile time, so a table of another size does not
// compile.
void SetDefaultHighScoreTable(char (&names)[HighScorePlaces][HighScoreNameSize], Uint16 (&levels)[HighScorePlaces],
                              Uint16 (&lines)[HighScorePlaces], Uint32 (&scores)[HighScorePlaces]) {
    for (int place = 0; place < HighScorePlaces; ++place) {
        std::memset(names[place], 0, HighScoreNameSize);
        // Copying one byte less than the field leaves the last zero from the memset as terminator.
        std::strncpy(names[place], DefaultHighScoreName, HighScoreNameSize - 1);
        levels[place] = DefaultHighScoreLevel(place);
        lines[place] = DefaultHighScoreLines(place);
        scores[place] = DefaultHighScoreScore(place);
    }
}

// Finds the finished game's place in its mode's table, shifts the lower entries down and writes
// the result there.
void PlaceNewHighScore() {
    Uint8 mode = engine->GameMode;
    // An id outside the table would index past the score arrays below.
    if (mode >= GameModeCount) {
        engine->NewHighScorePlace = PlaceNone;
        return;
    }
    int place = PlaceNone;
    // The scores run best first, so the first one not above the new score marks its place: 300
    // against 500, 300, 100 takes place 1.
    for (int p = 0; p < HighScorePlaces; ++p) {
        // An equal score goes above the older entry.
        if (engine->Score >= engine->HighScoreScores[mode][p]) {
            place = p;
            break;
        }
    }
    engine->NewHighScorePlace = static_cast<Uint8>(place);
    if (place == PlaceNone) return;

    // From the bottom up, so each entry is copied before it is overwritten; the last one drops
    // out.
    for (int i = HighScorePlaces - 1; i > place; --i) {
        std::strncpy(engine->HighScoreNames[mode][i], engine->HighScoreNames[mode][i - 1], HighScoreNameSize - 1);
        engine->HighScoreNames[mode][i][HighScoreNameSize - 1] = 0;
        engine->HighScoreLevels[mode][i] = engine->HighScoreLevels[mode][i - 1];
        engine->HighScoreLines[mode][i] = engine->HighScoreLines[mode][i - 1];
        engine->HighScoreScores[mode][i] = engine->HighScoreScores[mode][i - 1];
    }
    // The previous holder's name has moved down; this one starts blank.
    std::memset(engine->HighScoreNames[mode][place], 0, HighScoreNameSize);
    engine->HighScoreLevels[mode][place] = engine->Level;
    engine->HighScoreLines[mode][place] = engine->Lines;
    engine->HighScoreScores[mode][place] = engine->Score;
}
