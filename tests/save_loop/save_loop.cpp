// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The game's own load and save, without the window, as fast as they go: for a test that kills it
// at any moment. "save_loop start" loads (which clears stale temporary files) and ends; plain
// "save_loop" loads, then saves changed settings and new entries until it is killed.
#include <cstdio>
#include <cstring>

#include "audio/audio.h"
#include "engine/brikka_engine.h"
#include "saves/save_files.h"
#include "screens/screens.h"

int main(int argc, char** argv) {
    engine = new Brikka_EnginE();
    audio = new Audio();
    saveLocation = new SaveLocation();
    FindSaveFolders();
    LoadSettingsAndHighScores();
    if (argc > 1 && strcmp(argv[1], "start") == 0) return 0;
    for (unsigned round = 0;; ++round) {
        engine->GameMode = static_cast<Uint8>(round % GameModeCount);
        audio->MusicVolume = static_cast<Sint32>(32 * (round % 5));
        engine->Score = engine->HighScoreScores[engine->GameMode][0] + 1;
        PlaceNewHighScore();
        snprintf(engine->HighScoreNames[engine->GameMode][0], HighScoreNameSize, "R%u", round % 100000);
        SaveSettings();
        SaveHighScores();
    }
}
