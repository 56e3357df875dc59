// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Where the settings and high-score files live, and their reading and writing.
#pragma once

#include <string>
#include <istream>
#include <ostream>

struct SaveLocation {
    std::string CommonDocumentsFolder;  // shared high scores, with a trailing '/'
    std::string AppDataFolder;          // per-user settings, with a trailing '/'
};

extern SaveLocation* saveLocation;

extern const char* const SettingsFileName;   // "BK100_01.cfg"
extern const char* const HighScoreFileName;  // "BK100_02.cfg"

// Called once by start-up, right after the objects are created.
void FindSaveFolders();
// Called once by start-up, after the menu background is built.
void LoadSettingsAndHighScores();
// Called once after the frame loop ends, before anything is released.
void SaveSettingsAndHighScores();

// Parsers and writers on streams, so bad input can be tested without the disk. The readers store
// into engine and audio; a value off its range reads as its default, a missing line as 0 or an
// empty name, and a name keeps its first 11 characters.
void ReadSettings(std::istream& in);
void ReadHighScores(std::istream& in);
void WriteSettings(std::ostream& out);
void WriteHighScores(std::ostream& out);
