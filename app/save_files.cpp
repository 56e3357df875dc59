// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The settings file (per user) and the high-score file (shared): plain text, one value per line.
// Parsing and writing work on streams; the disk is touched only by Load/Save below.
#include "app/save_files.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "app/platform.h"
#include "audio/audio.h"
#include "engine/brikka_engine.h"

const char* const SettingsFileName = "BK100_01.cfg";
const char* const HighScoreFileName = "BK100_02.cfg";

enum SettingId : Uint8 {
    SettingGameMode,
    SettingGarbageLevel,
    SettingStartingLevel,
    SettingDisplayNextPiece,
    SettingDisplayDropShadow,
    SettingBackgroundOff,
    SettingPressingUp,
    SettingMusicVolume,
    SettingSoundVolume,
    SettingCount
};

// One row per line of the settings file, in file order. A value off its range or its step (a
// hand-edited file) reads as the default: several of them index tables.
struct SettingRow {
    Uint8 Brikka_EnginE::*EngineField;  // or null
    Sint32 Audio::*AudioField;          // or null
    Sint32 Lowest, Highest, Step, Default;
};
//  engine field                        audio field          low  high step default
static const SettingRow Settings[] = {
    {&Brikka_EnginE::GameMode, nullptr, 0, 6, 1, 0},             // SettingGameMode
    {&Brikka_EnginE::GarbageLevel, nullptr, 0, 15, 1, 0},        // SettingGarbageLevel
    {&Brikka_EnginE::StartingLevel, nullptr, 0, 9, 1, 0},        // SettingStartingLevel
    {&Brikka_EnginE::DisplayNextPiece, nullptr, 0, 1, 1, 1},     // SettingDisplayNextPiece
    {&Brikka_EnginE::DisplayDropShadow, nullptr, 0, 1, 1, 0},    // SettingDisplayDropShadow
    {&Brikka_EnginE::BackgroundOff, nullptr, 0, 1, 1, 0},        // SettingBackgroundOff
    {&Brikka_EnginE::PressingUp, nullptr, 0, 2, 1, 0},           // SettingPressingUp
    {nullptr, &Audio::MusicVolume, 0, 128, 32, 64},              // SettingMusicVolume
    {nullptr, &Audio::SoundVolume, 0, 128, 32, 64},              // SettingSoundVolume
};
static_assert(sizeof Settings / sizeof *Settings == SettingCount, "one row per settings line");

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

static bool InRange(long long value, long long lowest, long long highest) {
    return value >= lowest && value <= highest;
}

void ReadSettings(std::istream& in) {
    for (const SettingRow& row : Settings) {
        long long value = ParseNumber(NextLine(in));
        if (!InRange(value, row.Lowest, row.Highest) || (value - row.Lowest) % row.Step != 0) value = row.Default;
        if (row.EngineField) engine->*row.EngineField = (Uint8)value;
        if (row.AudioField) audio->*row.AudioField = (Sint32)value;
    }
}

void ReadHighScores(std::istream& in) {
    for (int mode = 0; mode < GameModeCount; ++mode)
        for (int place = 0; place < HighScorePlaces; ++place) {
            // A name keeps what its field holds, with room for the terminator.
            std::string name = NextLine(in);
            char* field = engine->HighScoreNames[mode][place];
            strncpy(field, name.c_str(), HighScoreNameSize - 1);
            field[HighScoreNameSize - 1] = '\0';
            // Nor a carriage return at its end: written back it would read as a Windows line
            // end, and the name would lose one on every save.
            for (size_t n = strlen(field); n > 0 && field[n - 1] == '\r'; --n) field[n - 1] = '\0';

            long long level = ParseNumber(NextLine(in));
            long long lines = ParseNumber(NextLine(in));
            long long score = ParseNumber(NextLine(in));
            engine->HighScoreLevels[mode][place] = InRange(level, 0, USHRT_MAX) ? (Uint16)level : DefaultHighScoreLevel(place);
            engine->HighScoreLines[mode][place] = InRange(lines, 0, USHRT_MAX) ? (Uint16)lines : DefaultHighScoreLines(place);
            // Scores are written signed; any value the game can write reads back as it was.
            engine->HighScoreScores[mode][place] =
                InRange(score, INT_MIN, UINT_MAX) ? (Uint32)score : DefaultHighScoreScore(place);
        }
}

void WriteSettings(std::ostream& out) {
    for (const SettingRow& row : Settings) {
        Sint32 value = row.EngineField ? engine->*row.EngineField : audio->*row.AudioField;
        out << value << '\n';
    }
}

void WriteHighScores(std::ostream& out) {
    for (int mode = 0; mode < GameModeCount; ++mode)
        for (int place = 0; place < HighScorePlaces; ++place) {
            const char* name = engine->HighScoreNames[mode][place];
            out.write(name, (std::streamsize)strnlen(name, HighScoreNameSize));
            out << '\n'
                << (unsigned)engine->HighScoreLevels[mode][place] << '\n'
                << (unsigned)engine->HighScoreLines[mode][place] << '\n'
                << (Sint32)engine->HighScoreScores[mode][place] << '\n';
        }
}

void FindSaveFolders() {
    saveLocation->CommonDocumentsFolder = ScoreFolder();
    if (saveLocation->CommonDocumentsFolder.empty()) printf("error getting the common documents folder\n");
    saveLocation->AppDataFolder = UserConfigFolder();
    if (saveLocation->AppDataFolder.empty()) printf("error getting the application data folder\n");
}

// A folder that could not be had stays empty, and its file is then neither read nor written
// (rather than landing in whatever the working folder is).
static void ReadSaveFile(const std::string& folder, const char* name, void (*parse)(std::istream&)) {
    std::string contents;
    if (folder.empty() || !ReadWholeFile(folder + name, contents)) return;
    std::istringstream in(contents);
    parse(in);
}

static void WriteSaveFile(const std::string& folder, const char* name, void (*write)(std::ostream&)) {
    if (folder.empty()) return;
    std::ostringstream out;
    write(out);
    ReplaceFile(folder + name, out.str());  // a failed save leaves the old file; nothing to say
}

void LoadSettingsAndHighScores() {
    ReadSaveFile(saveLocation->AppDataFolder, SettingsFileName, ReadSettings);
    ReadSaveFile(saveLocation->CommonDocumentsFolder, HighScoreFileName, ReadHighScores);
}

void SaveSettingsAndHighScores() {
    // Each file on its own: a failure leaves that file as it was and says nothing.
    WriteSaveFile(saveLocation->AppDataFolder, SettingsFileName, WriteSettings);
    WriteSaveFile(saveLocation->CommonDocumentsFolder, HighScoreFileName, WriteHighScores);
}
