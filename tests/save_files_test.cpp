// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The settings and high-score files: their text form, hand-edited and broken files, the Linux
// folders, and saving that never loses the old file.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "app/program.h"
#include "audio/audio.h"
#include "core/game.h"
#include "engine/brikka_engine.h"
#include "platform/platform.h"
#include "saves/save_files.h"
#include "tests/support/fake_devices.h"
#include "tests/support/program_fixture.h"
#include "tests/support/save_file_lines.h"
#include "tests/support/screen_recorder.h"

using testsupport::FileExists;
using testsupport::FileText;
using testsupport::WriteFileText;

namespace {

const std::string DefaultSettingsText = testsupport::SettingsFileText({0, 0, 0, 1, 0, 0, 0, 64, 64});

// The 140 lines of the default tables.
std::string DefaultHighScoreText() {
    std::string text;
    for (int mode = 0; mode < GameModeCount; ++mode)
        for (int p = 0; p < HighScorePlaces; ++p)
            text += std::string(DefaultHighScoreName) + "\n" + std::to_string(10 - p) + "\n" +
                    std::to_string(100 - 10 * p) + "\n" + std::to_string(5000 - 1000 * p) + "\n";
    return text;
}

// Only the two objects the files fill, without SDL.
class SaveText : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(engine, nullptr);
        ASSERT_EQ(audio, nullptr);
        engine = new Brikka_EnginE();
        audio = new Audio();
    }
    void TearDown() override {
        delete engine;
        delete audio;
        engine = nullptr;
        audio = nullptr;
    }
    static std::string Settings() {
        std::ostringstream out;
        WriteSettings(out);
        return out.str();
    }
    static std::string HighScores() {
        std::ostringstream out;
        WriteHighScores(out);
        return out.str();
    }
    static void ReadSettingsText(const std::string& text) {
        std::istringstream in(text);
        ReadSettings(in);
    }
    static void ReadHighScoreText(const std::string& text) {
        std::istringstream in(text);
        ReadHighScores(in);
    }
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir))
            if (strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0) names.push_back(entry->d_name);
        closedir(dir);
    }
    return names;
}

}  // namespace

TEST_F(SaveText, DefaultsWriteTheDocumentedFiles) {
    EXPECT_EQ(Settings(), DefaultSettingsText);
    std::string scores = HighScores();
    EXPECT_EQ(scores, DefaultHighScoreText());
    EXPECT_EQ(Lines(scores).size(), testsupport::HighScoreFileLines);
}

TEST_F(SaveText, NamesWithSpacesAndEmptyNamesAndSignedScoresReadBackUnchanged) {
    strcpy(engine->HighScoreNames[0][0], "A B  C");
    strcpy(engine->HighScoreNames[3][2], "");
    strcpy(engine->HighScoreNames[6][4], " lead");
    strcpy(engine->HighScoreNames[5][1], "TENLETTERS");
    engine->HighScoreScores[2][3] = 0xFFFFFFFBu;  // written as -5
    engine->HighScoreLevels[4][0] = 65535;
    engine->GameMode = 6;
    audio->MusicVolume = 0;
    std::string settings = Settings();
    std::string scores = HighScores();
    EXPECT_NE(scores.find("\n-5\n"), std::string::npos);

    TearDown();
    SetUp();
    ReadSettingsText(settings);
    ReadHighScoreText(scores);
    EXPECT_STREQ(engine->HighScoreNames[0][0], "A B  C");
    EXPECT_STREQ(engine->HighScoreNames[3][2], "");
    EXPECT_STREQ(engine->HighScoreNames[6][4], " lead");
    EXPECT_STREQ(engine->HighScoreNames[5][1], "TENLETTERS");
    EXPECT_EQ(engine->HighScoreScores[2][3], 0xFFFFFFFBu);
    EXPECT_EQ(engine->HighScoreLevels[4][0], 65535);
    EXPECT_EQ(engine->GameMode, 6);
    EXPECT_EQ(audio->MusicVolume, 0);
    EXPECT_EQ(Settings(), settings);
    EXPECT_EQ(HighScores(), scores);
}

// Each setting's highest value and one step more, a line each, from the table.
static const std::string OnePastEachRange = [] {
    std::string text;
    for (int id = 0; id < SettingCount; ++id) text += std::to_string(Settings[id].Highest + Settings[id].Step) + "\n";
    return text;
}();

// What each settings line holds after reading a file. -1 in Expected: the field's default.
struct SettingsCase {
    const char* Name;
    const char* File;
    int Expected[9];  // GameMode .. SoundVolume
};

class SettingsFiles : public SaveText, public testing::WithParamInterface<SettingsCase> {};

TEST_P(SettingsFiles, ReadLineByLine) {
    const SettingsCase& c = GetParam();
    // Start from values no case expects, so a line that is not stored shows.
    engine->GameMode = engine->GarbageLevel = engine->StartingLevel = 77;
    engine->DisplayNextPiece = engine->DisplayDropShadow = engine->BackgroundOff = engine->PressingUp = 77;
    audio->MusicVolume = audio->SoundVolume = 77;
    ReadSettingsText(c.File);
    const int defaults[9] = {0, 0, 0, 1, 0, 0, 0, 64, 64};
    const int got[9] = {engine->GameMode,         engine->GarbageLevel,      engine->StartingLevel,
                        engine->DisplayNextPiece, engine->DisplayDropShadow, engine->BackgroundOff,
                        engine->PressingUp,       audio->MusicVolume,        audio->SoundVolume};
    for (int line = 0; line < 9; ++line) {
        int expected = c.Expected[line] == -1 ? defaults[line] : c.Expected[line];
        EXPECT_EQ(got[line], expected) << c.Name << ", line " << line + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsFiles,
    testing::Values(
        SettingsCase{"all in range", "6\n15\n9\n0\n1\n1\n2\n128\n32\n", {6, 15, 9, 0, 1, 1, 2, 128, 32}},
        SettingsCase{"no final line end", "1\n2\n3\n1\n1\n0\n1\n96\n96", {1, 2, 3, 1, 1, 0, 1, 96, 96}},
        SettingsCase{"short: missing lines read as 0", "2\n5\n", {2, 5, 0, 0, 0, 0, 0, 0, 0}},
        SettingsCase{"empty file", "", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        SettingsCase{"as atoi reads", " 3x\n+4\nabc\n\t1\n-0\n1.9\n2 2\n 64 \n32abc\n", {3, 4, 0, 1, 0, 1, 2, 64, 32}},
        SettingsCase{
            "windows line ends", "5\r\n1\r\n1\r\n0\r\n1\r\n0\r\n2\r\n0\r\n128\r\n", {5, 1, 1, 0, 1, 0, 2, 0, 128}},
        // A line longer than any buffer is read whole; the lines after it are still its own.
        SettingsCase{"overlong line",
                     "000000000000000000000000000000000000000004\n3\n2\n0\n1\n1\n1\n32\n0\n",
                     {4, 3, 2, 0, 1, 1, 1, 32, 0}},
        SettingsCase{"one past each range", OnePastEachRange.c_str(), {-1, -1, -1, -1, -1, -1, -1, -1, -1}},
        SettingsCase{"negative", "-1\n-1\n-1\n-1\n-1\n-1\n-1\n-32\n-1\n", {-1, -1, -1, -1, -1, -1, -1, -1, -1}},
        // 300 and 256 narrow to 44 and 0 in a byte; they are off the range all the same.
        SettingsCase{
            "past a byte", "256\n300\n265\n257\n256\n256\n258\n64\n64\n", {-1, -1, -1, -1, -1, -1, -1, 64, 64}},
        SettingsCase{"volume off its step", "0\n0\n0\n1\n0\n0\n0\n50\n127\n", {0, 0, 0, 1, 0, 0, 0, -1, -1}},
        SettingsCase{"huge numbers",
                     "99999999999999999999999\n0\n0\n1\n0\n0\n0\n-99999999999999999999\n64\n",
                     {-1, 0, 0, 1, 0, 0, 0, -1, 64}}),
    [](const testing::TestParamInfo<SettingsCase>& info) {
        std::string name;
        for (const char* p = info.param.Name; *p; ++p) name += isalnum((unsigned char)*p) ? *p : '_';
        return name;
    });

// Files from before a setting existed end before its line: each of the oldest file's nine
// lines reads as written (or, missing, as 0, as such files always have), every later setting
// takes its default, also from blank lines after the nine.
TEST(SettingsFileLines, AMissingLineReadsAsZeroAmongTheOldestNineAndAsItsDefaultAfterThem) {
    const Sint32 oldest[SettingLinesOfOldestFile] = {6, 15, 9, 0, 1, 1, 2, 128, 32};
    std::string nineLines;
    for (Sint32 value : oldest) nineLines += std::to_string(value) + "\n";
    for (const std::string& file :
         {std::string(), nineLines, nineLines.substr(0, nineLines.size() - 1), nineLines + "\n \n\n\n"}) {
        SCOPED_TRACE("file \"" + file + "\"");
        Sint32 values[SettingCount];
        std::istringstream in(file);
        ParseSettings(in, values);
        for (int id = 0; id < SettingCount; ++id) {
            const Sint32 expected = id >= SettingLinesOfOldestFile ? Settings[id].Default
                                    : file.empty()                 ? 0
                                                                   : oldest[id];
            EXPECT_EQ(values[id], expected) << Settings[id].Label;
        }
    }
}

TEST_F(SaveText, HighScoreLinesAreReadWholeAndFallBackPerEntry) {
    std::string text = DefaultHighScoreText();
    std::vector<std::string> lines = Lines(text);
    lines[0] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";  // mode 0 place 0: longer than the field
    lines[1] = "7";
    lines[2] = "000000000000000000000000000000000000000000012";  // lines of mode 0 place 0
    lines[3] = "123456";
    lines[4 * 1 + 1] = "-1";          // level of mode 0 place 1
    lines[4 * 2 + 2] = "70000";       // lines of mode 0 place 2
    lines[4 * 3 + 3] = "5000000000";  // score of mode 0 place 3: beyond 32 bits
    lines[4 * 5 + 0] = "Rita";        // mode 1 place 0, after all of that
    std::string edited;
    for (const std::string& line : lines) edited += line + "\n";
    ReadHighScoreText(edited);

    EXPECT_STREQ(engine->HighScoreNames[0][0], "ABCDEFGHIJK");
    EXPECT_EQ(engine->HighScoreLevels[0][0], 7);
    EXPECT_EQ(engine->HighScoreLines[0][0], 12);
    EXPECT_EQ(engine->HighScoreScores[0][0], 123456u);
    EXPECT_EQ(engine->HighScoreLevels[0][1], 9);
    EXPECT_EQ(engine->HighScoreLines[0][2], 80);
    EXPECT_EQ(engine->HighScoreScores[0][3], 2000u);
    EXPECT_STREQ(engine->HighScoreNames[1][0], "Rita");
    EXPECT_EQ(engine->HighScoreScores[6][4], 1000u);
}

// The table the file breaks off in keeps empty names and zeros; the tables after it are missing
// whole and start fresh.
TEST_F(SaveText, ShortHighScoreFileLeavesEmptyNamesAndZeros) {
    ReadHighScoreText("Ann\n3\n30\n300");  // one entry, no final line end
    EXPECT_STREQ(engine->HighScoreNames[0][0], "Ann");
    EXPECT_EQ(engine->HighScoreScores[0][0], 300u);
    EXPECT_STREQ(engine->HighScoreNames[0][1], "");
    EXPECT_EQ(engine->HighScoreLevels[0][1], 0);
    EXPECT_EQ(engine->HighScoreLines[0][4], 0);
    EXPECT_EQ(engine->HighScoreScores[0][4], 0u);
    EXPECT_STREQ(engine->HighScoreNames[6][4], DefaultHighScoreName);
    EXPECT_EQ(engine->HighScoreLines[6][4], 60);
    EXPECT_EQ(engine->HighScoreScores[6][4], 1000u);
}

// A file written before the later modes existed holds fewer tables: those it holds read as they
// are, the others get the five default entries, whatever the tables held before the read.
TEST_F(SaveText, AFileWithFewerTablesThanModesGivesTheMissingOnesTheirDefaults) {
    for (int held : {3, GameModeCount - 1}) {
        SCOPED_TRACE(held);
        std::string text;
        for (int mode = 0; mode < held; ++mode)
            for (int p = 0; p < HighScorePlaces; ++p)
                text += "Old" + std::to_string(mode) + "\n1\n2\n" + std::to_string(900 + mode) + "\n";
        for (int mode = 0; mode < GameModeCount; ++mode) {
            std::strcpy(engine->HighScoreNames[mode][2], "Stale");
            engine->HighScoreScores[mode][2] = 77;
        }
        ReadHighScoreText(text);
        for (int mode = 0; mode < GameModeCount; ++mode)
            for (int p = 0; p < HighScorePlaces; ++p) {
                SCOPED_TRACE(testing::Message() << "mode " << mode << " place " << p);
                if (mode < held) {
                    EXPECT_EQ(std::string(engine->HighScoreNames[mode][p]), "Old" + std::to_string(mode));
                    EXPECT_EQ(engine->HighScoreScores[mode][p], Uint32(900 + mode));
                } else {
                    EXPECT_STREQ(engine->HighScoreNames[mode][p], DefaultHighScoreName);
                    EXPECT_EQ(engine->HighScoreLevels[mode][p], 10 - p);
                    EXPECT_EQ(engine->HighScoreLines[mode][p], 100 - 10 * p);
                    EXPECT_EQ(engine->HighScoreScores[mode][p], Uint32(5000 - 1000 * p));
                }
            }
    }
}

// The files on disk, through the real start-up and shut-down.
class SaveFiles : public FreshUserFixture {};

TEST_F(SaveFiles, FirstStartUsesDefaultsAndCreatesBothFilesAtTheEnd) {
    StartProgram();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(engine->DisplayNextPiece, 1);
    EXPECT_EQ(audio->MusicVolume, 64);
    EXPECT_STREQ(engine->HighScoreNames[6][0], DefaultHighScoreName);
    EXPECT_EQ(engine->HighScoreLevels[6][0], 10);  // shown as won
    EXPECT_FALSE(FileExists(SettingsPath));
    EXPECT_FALSE(FileExists(HighScorePath));

    ShutDown();
    EXPECT_EQ(FileText(SettingsPath), DefaultSettingsText);
    EXPECT_EQ(FileText(HighScorePath), DefaultHighScoreText());
    struct stat st;
    ASSERT_EQ(stat(HighScorePath.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    // Only the two files: no temporary file left beside them.
    EXPECT_EQ(FolderEntries(ConfigHome + "/brikkastravok").size(), 1u);
    EXPECT_EQ(FolderEntries(DataHome + "/brikkastravok").size(), 1u);
}

TEST_F(SaveFiles, ASecondUserGetsDefaultSettingsAndTheSharedScores) {
    StartProgram();
    ASSERT_FALSE(HasFatalFailure());
    engine->StartingLevel = 5;
    strcpy(engine->HighScoreNames[2][0], "First");
    ShutDown();

    setenv("XDG_CONFIG_HOME", (TempFolder + "/second-user").c_str(), 1);
    StartProgram();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(engine->StartingLevel, 0);
    EXPECT_STREQ(engine->HighScoreNames[2][0], "First");
    ShutDown();
    EXPECT_EQ(FileText(SettingsPath).substr(0, 6), "0\n0\n5\n");  // the first user's, kept
    EXPECT_EQ(FileText(TempFolder + "/second-user/brikkastravok/BK100_01.cfg"), DefaultSettingsText);
}

TEST_F(SaveFiles, APlantedLinkIsNeitherReadNorWrittenThrough) {
    std::string folder = DataHome + "/brikkastravok";
    // As the game makes it, private: the folder itself is then the lock, and no lock file is added.
    ASSERT_EQ(system(("mkdir -p -m 0700 '" + folder + "'").c_str()), 0);
    std::string victim = TempFolder + "/victim";
    // A file that would parse as scores, so reading through the link would show.
    std::string victimText = "Mallory\n1\n2\n3\n";
    WriteFileText(victim, victimText);
    ASSERT_EQ(symlink(victim.c_str(), HighScorePath.c_str()), 0);

    StartProgram();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_STREQ(engine->HighScoreNames[0][0], DefaultHighScoreName);
    ShutDown();

    EXPECT_EQ(FileText(victim), victimText);
    struct stat st;
    ASSERT_EQ(lstat(HighScorePath.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(FileText(HighScorePath), DefaultHighScoreText());
}

TEST_F(SaveFiles, AFileThatCannotBeWrittenKeepsItsOldContentsAndTheOtherIsStillSaved) {
    StartProgram();
    ASSERT_FALSE(HasFatalFailure());
    ShutDown();
    std::string oldScores = "Old\n1\n1\n1\n";
    WriteFileText(HighScorePath, oldScores);

    StartProgram();
    ASSERT_FALSE(HasFatalFailure());
    engine->GameMode = 4;
    // A nearly full disk: room for the settings, not for the 140 score lines.
    void (*oldHandler)(int) = signal(SIGXFSZ, SIG_IGN);
    rlimit oldLimit;
    getrlimit(RLIMIT_FSIZE, &oldLimit);
    rlimit small = oldLimit;
    small.rlim_cur = 200;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    ShutDown();
    setrlimit(RLIMIT_FSIZE, &oldLimit);
    signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(FileText(HighScorePath), oldScores);
    EXPECT_EQ(FileText(SettingsPath).substr(0, 2), "4\n");
    EXPECT_EQ(FolderEntries(DataHome + "/brikkastravok").size(), 1u) << "temporary file left behind";
}

static void QuitOnFirstFrame(Uint8) { game->QuitRequested = 1; }

TEST_F(SaveFiles, AFailedSaveStillEndsTheGameWithStatusZero) {
    std::string folder = DataHome + "/brikkastravok";
    // As the game makes it, private: the folder itself is then the lock, and no lock file is added.
    ASSERT_EQ(system(("mkdir -p -m 0700 '" + folder + "'").c_str()), 0);
    // A folder where the file should be: nothing can be renamed over it.
    ASSERT_EQ(mkdir(HighScorePath.c_str(), 0755), 0);
    testsupport::SetRealScreensRun(false);
    testsupport::SetScreenHook(QuitOnFirstFrame);

    EXPECT_EQ(BrikkaMain(), 0);
    struct stat st;
    ASSERT_EQ(stat(HighScorePath.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(FolderEntries(folder).size(), 1u) << "temporary file left behind";
    EXPECT_EQ(FileText(SettingsPath), DefaultSettingsText);
}

TEST_F(SaveFiles, ReplaceFileNeverTouchesAnythingButThePath) {
    std::string path = TempFolder + "/file";
    WriteFileText(path, "old");
    EXPECT_FALSE(ReplaceFile(TempFolder + "/missing-folder/file", "new"));
    EXPECT_TRUE(ReplaceFile(path, "new"));
    EXPECT_EQ(FileText(path), "new");
    // A name taken at the temporary file's place does not stop the save.
    WriteFileText(path + "." + std::to_string(getpid()) + ".0.tmp", "taken");
    WriteFileText(path + "." + std::to_string(getpid()) + ".1.tmp", "taken");
    EXPECT_TRUE(ReplaceFile(path, "newer"));
    EXPECT_EQ(FileText(path), "newer");
}

// Where the two folders are, for the XDG variables and the shared system folder.
struct FolderCase {
    const char* Name;
    const char* ConfigHome;  // value of XDG_CONFIG_HOME relative to the temp folder; null: unset
    const char* DataHome;    // likewise for XDG_DATA_HOME
    bool SharedExists;       // the system-wide score folder exists (and root may write anywhere)
    const char* AppData;     // expected folder, relative to the temp folder
    const char* Common;
};

class SaveFolders : public FreshUserFixture, public testing::WithParamInterface<FolderCase> {};

TEST_P(SaveFolders, FollowTheBaseDirectoryRules) {
    const FolderCase& c = GetParam();
    const char* oldHome = getenv("HOME");
    std::string savedHome = oldHome ? oldHome : "";
    setenv("HOME", (TempFolder + "/home").c_str(), 1);
    mkdir((TempFolder + "/home").c_str(), 0700);
    auto set = [&](const char* name, const char* value) {
        if (!value) unsetenv(name);
        else if (value[0] == '/' || value[0] == 0) setenv(name, value[0] ? (TempFolder + value).c_str() : "", 1);
        else setenv(name, value, 1);  // relative: to be ignored
    };
    set("XDG_CONFIG_HOME", c.ConfigHome);
    set("XDG_DATA_HOME", c.DataHome);
    std::string shared = TempFolder + "/var-games/brikkastravok/";
    if (c.SharedExists) {
        ASSERT_EQ(system(("mkdir -p '" + shared + "'").c_str()), 0);
    }
    SharedScoreFolder = shared.c_str();

    saveLocation = new SaveLocation();
    testing::internal::CaptureStdout();
    FindSaveFolders();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "");
    EXPECT_EQ(saveLocation->AppDataFolder, TempFolder + c.AppData);
    EXPECT_EQ(saveLocation->CommonDocumentsFolder, TempFolder + c.Common);
    struct stat st;
    EXPECT_EQ(stat(saveLocation->AppDataFolder.c_str(), &st), 0);
    EXPECT_EQ(stat(saveLocation->CommonDocumentsFolder.c_str(), &st), 0);
    delete saveLocation;
    saveLocation = nullptr;
    // The fixture restores the XDG variables.
    if (oldHome) setenv("HOME", savedHome.c_str(), 1);
    else unsetenv("HOME");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFolders,
    testing::Values(FolderCase{"set", "/cfg", "/dat", false, "/cfg/brikkastravok/", "/dat/brikkastravok/"},
                    FolderCase{"unset", nullptr, nullptr, false, "/home/.config/brikkastravok/",
                               "/home/.local/share/brikkastravok/"},
                    FolderCase{"empty", "", "", false, "/home/.config/brikkastravok/",
                               "/home/.local/share/brikkastravok/"},
                    FolderCase{"relative", "cfg", "dat", false, "/home/.config/brikkastravok/",
                               "/home/.local/share/brikkastravok/"},
                    FolderCase{"shared", "/cfg", "/dat", true, "/cfg/brikkastravok/", "/var-games/brikkastravok/"}),
    [](const testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.Name); });

// The shared folder is only for users who may write in it; anyone else keeps scores of their own.
// Judged by this user's rights, so as root the check runs in a child that has become "nobody".
TEST_F(SaveFiles, ASharedFolderThisUserMayNotWriteInFallsBackToTheUsersOwn) {
    std::string shared = TempFolder + "/var-games/brikkastravok/";
    std::string ownData = TempFolder + "/own-data";
    ASSERT_EQ(system(("mkdir -p '" + shared + "' '" + ownData + "'").c_str()), 0);
    SharedScoreFolder = shared.c_str();
    setenv("XDG_DATA_HOME", ownData.c_str(), 1);
    const std::string expected = ownData + "/brikkastravok/";
    if (getuid() != 0) {
        ASSERT_EQ(chmod(shared.c_str(), 0555), 0);
        EXPECT_EQ(ScoreFolder(), expected);
        chmod(shared.c_str(), 0755);
        return;
    }
    // Reachable and writable for the child, except the shared folder (root's, mode 0755).
    ASSERT_EQ(chmod(TempFolder.c_str(), 0755), 0);
    ASSERT_EQ(chmod(ownData.c_str(), 0777), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const uid_t nobody = 65534;
        if (setegid(nobody) != 0 || seteuid(nobody) != 0) _exit(2);
        _exit(ScoreFolder() == expected ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 2) << "could not become another user";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the shared folder was chosen without the right to write in it";
}

TEST_F(SaveFiles, AFolderThatCannotBeHadIsReportedAndNeitherReadNorWritten) {
    // Folders under a plain file cannot be created.
    std::string blocker = TempFolder + "/blocker";
    WriteFileText(blocker, "");
    setenv("XDG_CONFIG_HOME", (blocker + "/cfg").c_str(), 1);
    setenv("XDG_DATA_HOME", (blocker + "/dat").c_str(), 1);
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    std::string work = TempFolder + "/work";
    mkdir(work.c_str(), 0755);

    saveLocation = new SaveLocation();
    engine = new Brikka_EnginE();
    audio = new Audio();
    testing::internal::CaptureStdout();
    FindSaveFolders();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "error getting the common documents folder\nerror getting the application data folder\n");
    ASSERT_EQ(chdir(work.c_str()), 0);
    LoadSettingsAndHighScores();
    SaveSettingsAndHighScores();
    EXPECT_EQ(chdir(cwd), 0);
    EXPECT_TRUE(FolderEntries(work).empty()) << "a file landed in the working folder";
    delete saveLocation;
    delete engine;
    delete audio;
    saveLocation = nullptr;
    engine = nullptr;
    audio = nullptr;
}
