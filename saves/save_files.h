// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Where the settings and high-score files live, and their reading and writing.
#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "core/settings.h"
#include "engine/brikka_engine.h"

// The seven tables as one value, for what a file held and what a merge makes.
struct HighScoreTables {
    char Names[GameModeCount][HighScorePlaces][HighScoreNameSize];
    Uint16 Levels[GameModeCount][HighScorePlaces];
    Uint16 Lines[GameModeCount][HighScorePlaces];
    Uint32 Scores[GameModeCount][HighScorePlaces];
};

struct SaveLocation {
    std::string CommonDocumentsFolder;  // shared high scores, with a trailing '/'
    std::string AppDataFolder;          // per-user settings, with a trailing '/'

    // What this run last read from or wrote to each file: a save writes only what changed since
    // (other copies of the game may have saved in the meantime). Unknown before the first load.
    bool SettingsKnown = false;
    Sint32 KnownSettings[SettingCount] = {};
    bool TablesKnown = false;
    HighScoreTables KnownTables = {};
    // Set once the files are loaded, cleared by the last save: what an exit from outside the
    // frame loop (a lost display) still owes.
    bool SavesOwed = false;
    // A save point that could not lock the file's folder: the file is tried again at the next
    // save point and at the end.
    bool SettingsOwed = false;
    bool TablesOwed = false;
};

extern SaveLocation* saveLocation;

extern const char* const SettingsFileName;   // "BK100_01.cfg"
extern const char* const HighScoreFileName;  // "BK100_02.cfg"

// Called once by start-up, right after the objects are created.
void FindSaveFolders();
// Called once by start-up, after the menu background is built. Also clears away what killed
// saves left in the two folders.
void LoadSettingsAndHighScores();
// Called once after the frame loop ends, before anything is released: both files.
void SaveSettingsAndHighScores();
// The two files on their own: the settings when the options screen is left, the tables when a
// name is entered. Each locks its folder, reads the file as it is now and merges in only what
// this run changed: the settings this run set, the entries this run placed. A file whose folder
// stays locked is not written, and tried again by the next of the three saves.
void SaveSettings();
void SaveHighScores();

// Parsers and writers on streams, so bad input can be tested without the disk. The readers store
// into engine and audio; a value off its range reads as its default, a missing line as 0 or an
// empty name, a whole table missing at the end (a file from before its mode) as the defaults,
// and a name keeps its first 11 characters.
void ReadSettings(std::istream& in);
void ReadHighScores(std::istream& in);
void WriteSettings(std::ostream& out);
void WriteHighScores(std::ostream& out);

// The merge rule of the tables: every entry of mine that known does not hold (this run placed
// it) goes into target by the placing rule, above an equal score; target's own entries stay.
void MergeNewEntries(const HighScoreTables& known, const HighScoreTables& mine, HighScoreTables& target);
