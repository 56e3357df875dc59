// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Where the settings and high-score files live, and their reading and writing.
#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "engine/brikka_engine.h"
#include "engine/settings_table.h"
#include "saves/controls_file.h"

// The seven tables as one value, for what a file held and what a merge makes.
struct HighScoreTables {
    char Names[GameModeCount][HighScorePlaces][HighScoreNameSize];
    Uint16 Levels[GameModeCount][HighScorePlaces];
    Uint16 Lines[GameModeCount][HighScorePlaces];
    Uint32 Scores[GameModeCount][HighScorePlaces];
};

// The files kept between runs, each saved by the rules of saves/kept_file.h.
enum KeptFileId : Uint8 { KeptSettingsFile, KeptHighScoreFile, KeptControlsFile, KeptFileCount };

struct SaveLocation {
    std::string CommonDocumentsFolder;  // shared high scores, with a trailing '/'
    std::string AppDataFolder;          // per-user settings, with a trailing '/'

    // What this run last read from or wrote to each file: a save writes only what changed since
    // (other copies of the game may have saved in the meantime). Unknown before the first load.
    bool SettingsKnown = false;
    Sint32 KnownSettings[SettingCount] = {};
    bool TablesKnown = false;
    HighScoreTables KnownTables = {};
    bool ControlsKnown = false;
    ControlBindings KnownControls = {};
    // Set once the files are loaded, cleared by the last save: what an exit from outside the
    // frame loop (a lost display) still owes.
    bool SavesOwed = false;
    // By KeptFileId: a save point could not lock the file's folder, so the file is tried again
    // at the next save point and at the end.
    bool Owed[KeptFileCount] = {};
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
// The controls file on its own, when the Controls screen is left; by the settings' rules.
void SaveControls();

// Parsers and writers on streams, so bad input can be tested without the disk. The settings
// parser fills an array by SettingId: a value off its range reads as its default, a missing line
// among the oldest file's nine as 0, a missing later line (or one without a number) as its
// default. ReadSettings stores what it parsed into the live settings at the end, all at once
// (the mixer takes the volumes at its next play); WriteSettings writes the live settings.
void ParseSettings(std::istream& in, Sint32 (&values)[SettingCount]);
void FormatSettings(std::ostream& out, const Sint32 (&values)[SettingCount]);
void ReadSettings(std::istream& in);
void WriteSettings(std::ostream& out);
// The high-score parser fills the seven tables: a missing line reads as 0 or an empty name, a
// whole table missing at the end (a file from before its mode) as the defaults, and a name keeps
// its first 11 characters. ReadHighScores stores what it parsed into the engine, WriteHighScores
// writes the engine's tables.
void ParseHighScores(std::istream& in, HighScoreTables& tables);
void FormatHighScores(std::ostream& out, const HighScoreTables& tables);
void ReadHighScores(std::istream& in);
void WriteHighScores(std::ostream& out);

// The merge rule of the settings: target holds what the file holds now; every setting of mine
// that differs from known (this run set it since it last read or wrote the file) replaces it.
void MergeSettings(const Sint32 (&known)[SettingCount], const Sint32 (&mine)[SettingCount],
                   Sint32 (&target)[SettingCount]);
// The merge rule of the tables: every entry of mine that known does not hold (this run placed
// it) goes into target by the placing rule, above an equal score; target's own entries stay.
void MergeNewEntries(const HighScoreTables& known, const HighScoreTables& mine, HighScoreTables& target);
