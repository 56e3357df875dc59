// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The settings file (per user) and the high-score file (shared): plain text, one value per line.
// Parsing and writing work on streams; the disk is touched only by Load/Save below.
#include "saves/save_files.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <sstream>
#include <sys/stat.h>

#include "engine/brikka_engine.h"
#include "engine/settings_table.h"
#include "platform/platform.h"
#include "saves/kept_file.h"

const char* const SettingsFileName = "BK100_01.cfg";
const char* const HighScoreFileName = "BK100_02.cfg";

// The next line whole, without its line end (a Windows line end too). Empty when the stream has
// no more lines, so a short file reads as empty names and zeros.
static std::string NextLine(std::istream& in) {
    std::string line;
    if (!std::getline(in, line)) return "";
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

// As atoi reads a number: leading blanks, an optional sign, digits up to the first non-digit, 0
// without digits. Saturates instead of overflowing, so a huge number is simply out of range.
static long long ParseNumber(const std::string& line) {
    size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || (line[i] >= '\t' && line[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < line.size() && (line[i] == '-' || line[i] == '+')) negative = line[i++] == '-';
    long long value = 0;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i)
        if (value < 100000000000LL) value = value * 10 + (line[i] - '0');
    return negative ? -value : value;
}

// Whether ParseNumber finds digits in the line, rather than reading 0 for want of any.
static bool HoldsNumber(const std::string& line) {
    size_t i = line.find_first_not_of(" \t\n\v\f\r");
    if (i != std::string::npos && (line[i] == '-' || line[i] == '+')) ++i;
    return i < line.size() && line[i] >= '0' && line[i] <= '9';
}

static bool InRange(long long value, long long lowest, long long highest) {
    return value >= lowest && value <= highest;
}

void ParseSettings(std::istream& in, Sint32 (&values)[SettingCount]) {
    for (int id = 0; id < SettingCount; ++id) {
        const SettingRow& row = Settings[id];
        const std::string line = NextLine(in);
        // A setting the file is older than finds no line, or an empty one after a hand edit.
        if (id >= SettingLinesOfOldestFile && !HoldsNumber(line)) {
            values[id] = row.Default;
            continue;
        }
        long long value = ParseNumber(line);
        // Several settings index tables, so a value that is none of the setting's reads as its default.
        values[id] = SettingValueValid(row, value) ? static_cast<Sint32>(value) : row.Default;
    }
}

void FormatSettings(std::ostream& out, const Sint32 (&values)[SettingCount]) {
    for (int id = 0; id < SettingCount; ++id) out << values[id] << '\n';
}

static void TakeSettings(Sint32 (&values)[SettingCount]) {
    for (int id = 0; id < SettingCount; ++id) values[id] = SettingValue(static_cast<SettingId>(id));
}

static void PutSettings(const Sint32 (&values)[SettingCount]) {
    for (int id = 0; id < SettingCount; ++id) StoreSettingValue(static_cast<SettingId>(id), values[id]);
}

void ReadSettings(std::istream& in) {
    Sint32 values[SettingCount];
    ParseSettings(in, values);
    PutSettings(values);
}

void WriteSettings(std::ostream& out) {
    Sint32 values[SettingCount];
    TakeSettings(values);
    FormatSettings(out, values);
}

void MergeSettings(const Sint32 (&known)[SettingCount], const Sint32 (&mine)[SettingCount],
                   Sint32 (&target)[SettingCount]) {
    for (int id = 0; id < SettingCount; ++id)
        if (mine[id] != known[id]) target[id] = mine[id];
}

static void TakeTables(HighScoreTables& tables) {
    memcpy(tables.Names, engine->HighScoreNames, sizeof tables.Names);
    memcpy(tables.Levels, engine->HighScoreLevels, sizeof tables.Levels);
    memcpy(tables.Lines, engine->HighScoreLines, sizeof tables.Lines);
    memcpy(tables.Scores, engine->HighScoreScores, sizeof tables.Scores);
}

static void PutTables(const HighScoreTables& tables) {
    memcpy(engine->HighScoreNames, tables.Names, sizeof tables.Names);
    memcpy(engine->HighScoreLevels, tables.Levels, sizeof tables.Levels);
    memcpy(engine->HighScoreLines, tables.Lines, sizeof tables.Lines);
    memcpy(engine->HighScoreScores, tables.Scores, sizeof tables.Scores);
}

void ParseHighScores(std::istream& in, HighScoreTables& t) {
    for (int mode = 0; mode < GameModeCount; ++mode) {
        // A file from before a mode existed ends before that mode's table: it starts fresh.
        if (in.peek() == std::char_traits<char>::eof()) {
            SetDefaultHighScoreTable(t.Names[mode], t.Levels[mode], t.Lines[mode], t.Scores[mode]);
            continue;
        }
        for (int place = 0; place < HighScorePlaces; ++place) {
            // A name keeps what its field holds, with room for the terminator.
            std::string name = NextLine(in);
            char* field = t.Names[mode][place];
            strncpy(field, name.c_str(), HighScoreNameSize - 1);
            field[HighScoreNameSize - 1] = '\0';
            // Nor a carriage return at its end: written back it would read as a Windows line
            // end, and the name would lose one on every save.
            for (size_t n = strlen(field); n > 0 && field[n - 1] == '\r'; --n) field[n - 1] = '\0';

            long long level = ParseNumber(NextLine(in));
            long long lines = ParseNumber(NextLine(in));
            long long score = ParseNumber(NextLine(in));
            t.Levels[mode][place] =
                InRange(level, 0, USHRT_MAX) ? static_cast<Uint16>(level) : DefaultHighScoreLevel(place);
            t.Lines[mode][place] =
                InRange(lines, 0, USHRT_MAX) ? static_cast<Uint16>(lines) : DefaultHighScoreLines(place);
            // Scores are written signed; any value the game can write reads back as it was.
            t.Scores[mode][place] =
                InRange(score, INT_MIN, UINT_MAX) ? static_cast<Uint32>(score) : DefaultHighScoreScore(place);
        }
    }
}

void FormatHighScores(std::ostream& out, const HighScoreTables& t) {
    for (int mode = 0; mode < GameModeCount; ++mode)
        for (int place = 0; place < HighScorePlaces; ++place) {
            const char* name = t.Names[mode][place];
            out.write(name, static_cast<std::streamsize>(strnlen(name, HighScoreNameSize)));
            out << '\n'
                << static_cast<unsigned>(t.Levels[mode][place]) << '\n'
                << static_cast<unsigned>(t.Lines[mode][place]) << '\n'
                << static_cast<Sint32>(t.Scores[mode][place]) << '\n';
        }
}

void ReadHighScores(std::istream& in) {
    HighScoreTables tables;
    ParseHighScores(in, tables);
    PutTables(tables);
}

void WriteHighScores(std::ostream& out) {
    HighScoreTables tables;
    TakeTables(tables);
    FormatHighScores(out, tables);
}

void FindSaveFolders() {
    saveLocation->CommonDocumentsFolder = ScoreFolder();
    if (saveLocation->CommonDocumentsFolder.empty()) printf("error getting the common documents folder\n");
    saveLocation->AppDataFolder = UserConfigFolder();
    if (saveLocation->AppDataFolder.empty()) printf("error getting the application data folder\n");
}

// --- What a run changed, and the merge with what other copies saved meanwhile

static bool SameEntry(const HighScoreTables& a, int mode, int p, const HighScoreTables& b, int q) {
    return a.Levels[mode][p] == b.Levels[mode][q] && a.Lines[mode][p] == b.Lines[mode][q] &&
           a.Scores[mode][p] == b.Scores[mode][q] &&
           strncmp(a.Names[mode][p], b.Names[mode][q], HighScoreNameSize) == 0;
}

// Into place p of the table of mode, the entries below it one place down, the last one off.
static void InsertEntry(HighScoreTables& t, int mode, int p, const HighScoreTables& from, int q) {
    for (int i = HighScorePlaces - 1; i > p; --i) {
        memcpy(t.Names[mode][i], t.Names[mode][i - 1], HighScoreNameSize);
        t.Levels[mode][i] = t.Levels[mode][i - 1];
        t.Lines[mode][i] = t.Lines[mode][i - 1];
        t.Scores[mode][i] = t.Scores[mode][i - 1];
    }
    memcpy(t.Names[mode][p], from.Names[mode][q], HighScoreNameSize);
    t.Levels[mode][p] = from.Levels[mode][q];
    t.Lines[mode][p] = from.Lines[mode][q];
    t.Scores[mode][p] = from.Scores[mode][q];
}

void MergeNewEntries(const HighScoreTables& known, const HighScoreTables& mine, HighScoreTables& target) {
    for (int mode = 0; mode < GameModeCount; ++mode) {
        // Placing only inserts and pushes down, so an entry of mine is old when known still has
        // one like it that no other entry of mine was matched with.
        bool isNew[HighScorePlaces];
        bool matched[HighScorePlaces] = {};
        for (int p = 0; p < HighScorePlaces; ++p) {
            isNew[p] = true;
            for (int q = 0; q < HighScorePlaces && isNew[p]; ++q)
                if (!matched[q] && SameEntry(mine, mode, p, known, q)) matched[q] = true, isNew[p] = false;
        }
        // The lowest first: among equal scores of this run the later one, higher up, goes above.
        for (int p = HighScorePlaces - 1; p >= 0; --p) {
            if (!isNew[p]) continue;
            for (int place = 0; place < HighScorePlaces; ++place)
                if (mine.Scores[mode][p] >= target.Scores[mode][place]) {
                    InsertEntry(target, mode, place, mine, p);
                    break;
                }
        }
    }
}

// --- The files on the disk

// A folder that could not be had stays empty, and its file is then neither read nor written
// (rather than landing in whatever the working folder is). The settings may be a link of the
// player's own to a file elsewhere; the score folder is shared, and nothing in it is followed.
static std::string SettingsPath() {
    if (saveLocation->AppDataFolder.empty()) return "";
    return OwnLinkTarget(saveLocation->AppDataFolder + SettingsFileName);
}

// Beside the settings, under the same link rule.
static std::string ControlsPath() {
    if (saveLocation->AppDataFolder.empty()) return "";
    return OwnLinkTarget(saveLocation->AppDataFolder + ControlsFileName);
}

static std::string HighScoresPath() {
    if (saveLocation->CommonDocumentsFolder.empty()) return "";
    return saveLocation->CommonDocumentsFolder + HighScoreFileName;
}

// --- Saving and loading: what each file merges, by the rules every kept file follows

// What a save of the settings writes: the file's values (now, when this run knows the file),
// with this run's own in the place of every one it set since it last knew the file.
static std::string MergedSettings(const Sint32 (&mine)[SettingCount], const std::string* now) {
    Sint32 merged[SettingCount];
    std::copy(std::begin(mine), std::end(mine), merged);
    if (now && saveLocation->SettingsKnown) {
        std::istringstream in(*now);
        ParseSettings(in, merged);
        MergeSettings(saveLocation->KnownSettings, mine, merged);
    }
    std::ostringstream out;
    FormatSettings(out, merged);
    return out.str();
}

// The run goes on with its own values, whatever the file holds: the mixer and the screens
// already show them.
static void SaveSettingsFile(bool last) {
    Sint32 mine[SettingCount];
    TakeSettings(mine);
    if (!SaveKeptFile(SettingsPath(), saveLocation->AppDataFolder, last, saveLocation->Owed[KeptSettingsFile],
                      [&](const std::string* now) { return MergedSettings(mine, now); }))
        return;
    std::copy(std::begin(mine), std::end(mine), saveLocation->KnownSettings);
    saveLocation->SettingsKnown = true;
}

// The entry being named (or last named) is found again in the merged tables, so that it blinks
// where it went; gone from them, nothing blinks.
static void FollowNamedEntry(const HighScoreTables& mine, const HighScoreTables& merged) {
    const Uint8 mode = engine->GameMode, place = engine->NewHighScorePlace;
    if (mode >= GameModeCount || place >= HighScorePlaces) return;
    engine->NewHighScorePlace = PlaceNone;
    for (int q = 0; q < HighScorePlaces; ++q)
        if (SameEntry(mine, mode, place, merged, q)) {
            engine->NewHighScorePlace = static_cast<Uint8>(q);
            return;
        }
}

// One save of the tables: this run's, the file's as it was found, and what goes into the file.
struct TablesSave {
    HighScoreTables Mine, File, Merged;
    bool FromFile = false;  // File holds the file, and this run knew it before
};

// What a save of the tables writes: the file's tables with this run's new entries placed among
// them, which from now on are the tables the screens show.
static std::string MergedTables(TablesSave& save, const std::string* now) {
    save.Merged = save.Mine;
    save.FromFile = now && saveLocation->TablesKnown;
    if (save.FromFile) {
        std::istringstream in(*now);
        ParseHighScores(in, save.File);
        save.Merged = save.File;
        MergeNewEntries(saveLocation->KnownTables, save.Mine, save.Merged);
    }
    PutTables(save.Merged);
    FollowNamedEntry(save.Mine, save.Merged);
    std::ostringstream out;
    FormatHighScores(out, save.Merged);
    return out.str();
}

static void SaveHighScoresFile(bool last) {
    TablesSave save;
    TakeTables(save.Mine);
    if (SaveKeptFile(HighScoresPath(), saveLocation->CommonDocumentsFolder, last, saveLocation->Owed[KeptHighScoreFile],
                     [&](const std::string* now) { return MergedTables(save, now); })) {
        saveLocation->KnownTables = save.Merged;
        saveLocation->TablesKnown = true;
    } else if (save.FromFile) {
        // What this run placed is still new against the file, and is tried again next time.
        saveLocation->KnownTables = save.File;
    }
}

// What a save of the controls writes: the file's bindings, with this run's own for every action
// it changed since it last knew the file.
static std::string MergedControls(const ControlBindings& mine, const std::string* now) {
    ControlBindings merged = mine;
    if (now && saveLocation->ControlsKnown) {
        std::istringstream in(*now);
        ParseControls(in, merged);
        MergeControls(saveLocation->KnownControls, mine, merged);
    }
    std::ostringstream out;
    FormatControls(out, merged);
    return out.str();
}

// Written only once this run changed a binding, as the display file is: a player who never
// opens the Controls screen gets no file.
static void SaveControlsFile(bool last) {
    ControlBindings mine;
    TakeControls(mine);
    bool changed = !saveLocation->ControlsKnown;
    for (Uint8 action = 0; action < ActionCount && !changed; ++action)
        changed = !SameActionBindings(mine, saveLocation->KnownControls, action);
    if (!changed) {
        saveLocation->Owed[KeptControlsFile] = false;
        return;
    }
    if (!SaveKeptFile(ControlsPath(), saveLocation->AppDataFolder, last, saveLocation->Owed[KeptControlsFile],
                      [&](const std::string* now) { return MergedControls(mine, now); }))
        return;
    saveLocation->KnownControls = mine;
    saveLocation->ControlsKnown = true;
}

// The save of each kept file, by KeptFileId.
static void (*const KeptFileSaves[])(bool last) = {
    SaveSettingsFile,    // KeptSettingsFile
    SaveHighScoresFile,  // KeptHighScoreFile
    SaveControlsFile,    // KeptControlsFile
};
static_assert(sizeof KeptFileSaves / sizeof *KeptFileSaves == KeptFileCount, "one save per kept file");

// A save point: its own file, then every other one that an earlier save point could not lock.
static void SaveAtSavePoint(KeptFileId id) {
    KeptFileSaves[id](false);
    for (int other = 0; other < KeptFileCount; ++other)
        if (other != id && saveLocation->Owed[other]) KeptFileSaves[other](false);
}

void SaveSettings() { SaveAtSavePoint(KeptSettingsFile); }

void SaveHighScores() { SaveAtSavePoint(KeptHighScoreFile); }

void SaveControls() { SaveAtSavePoint(KeptControlsFile); }

static void ReadControls(std::istream& in) {
    ControlBindings bindings;
    ParseControls(in, bindings);
    PutControls(bindings);
}

static void LoadFile(const std::string& path, void (*parse)(std::istream&)) {
    std::string contents;
    if (ReadKeptFile(path, contents) != SaveFileRead) return;
    std::istringstream in(contents);
    parse(in);
}

// An exit the frame loop never sees (Xlib ends the program when the display goes away) still
// saves what the run owes.
static void SaveOnExit() {
    if (saveLocation && saveLocation->SavesOwed && engine && audio) SaveSettingsAndHighScores();
}

void LoadSettingsAndHighScores() {
    const std::string settingsLink =
        saveLocation->AppDataFolder.empty() ? "" : saveLocation->AppDataFolder + SettingsFileName;
    const std::string settingsPath = SettingsPath();
    if (settingsPath != settingsLink) RemoveStaleTempFiles(settingsLink);
    const std::string controlsLink =
        saveLocation->AppDataFolder.empty() ? "" : saveLocation->AppDataFolder + ControlsFileName;
    if (ControlsPath() != controlsLink) RemoveStaleTempFiles(controlsLink);
    LoadFile(settingsPath, ReadSettings);
    LoadFile(HighScoresPath(), ReadHighScores);
    LoadFile(ControlsPath(), ReadControls);
    TakeSettings(saveLocation->KnownSettings);
    saveLocation->SettingsKnown = true;
    TakeTables(saveLocation->KnownTables);
    saveLocation->TablesKnown = true;
    TakeControls(saveLocation->KnownControls);
    saveLocation->ControlsKnown = true;

    static bool exitSaveSet = false;
    if (!exitSaveSet) exitSaveSet = atexit(SaveOnExit) == 0;
    saveLocation->SavesOwed = true;
}

void SaveSettingsAndHighScores() {
    // Each file on its own: a failure leaves that file as it was, says so, and the other one is
    // still saved.
    saveLocation->SavesOwed = false;
    for (auto save : KeptFileSaves) save(true);
}
