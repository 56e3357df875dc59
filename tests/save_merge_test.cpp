// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Saving while other copies of the game save too: only what this run changed reaches the file,
// files the game may not read are left alone, links in the player's own folder are followed,
// stale temporary files are cleared, and a lock nobody releases neither hangs the save nor is
// saved through.
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include "audio/audio.h"
#include "engine/brikka_engine.h"
#include "platform/platform.h"
#include "saves/save_files.h"
#include "screens/screens.h"
#include "tests/support/program_fixture.h"
#include "tests/support/save_file_lines.h"

using testsupport::FileExists;
using testsupport::FileText;
using testsupport::GiveToAnotherUser;
using testsupport::WriteFileText;

namespace {

// Leaves out "." and "..", so an empty folder gives 0. A folder that can't be opened gives 0 as
// well, so a check against 1 also proves that the folder is there.
size_t FolderEntries(const std::string& folder) {
    size_t count = 0;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir))
            if (strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0) ++count;
        closedir(dir);
    }
    return count;
}

// --- The merge rule on its own

struct Entry {
    const char* Name;
    Uint32 Score;
};

// Fills mode 0 and leaves the other modes zeroed. The copy stops one byte short of the name's
// size, and the zeroed table supplies the terminator. Nothing checks the number of entries, so a
// list may hold at most HighScorePlaces of them, best score first.
HighScoreTables TableOf(std::initializer_list<Entry> entries) {
    HighScoreTables t = {};
    int p = 0;
    for (const Entry& e : entries) {
        strncpy(t.Names[0][p], e.Name, HighScoreNameSize - 1);
        t.Levels[0][p] = 1;
        t.Lines[0][p] = 2;
        t.Scores[0][p] = e.Score;
        ++p;
    }
    return t;
}

// Joins the names of mode 0 with single spaces, so a whole table compares as one string such as "a
// x b me c".
std::string NamesOf(const HighScoreTables& t) {
    std::string names;
    for (int p = 0; p < HighScorePlaces; ++p) names += std::string(p ? " " : "") + t.Names[0][p];
    return names;
}

// One three-way merge. An entry in Mine that has no partner in Known counts as placed by this run
// and must find its place in File; the rest of Mine is old knowledge and must not come back.
struct MergeCase {
    const char* What;
    HighScoreTables Known;  // the file as this run last knew it
    HighScoreTables Mine;   // this run's tables now
    HighScoreTables File;   // the file as it is now
    const char* Expected;
};

class MergeRule : public testing::TestWithParam<MergeCase> {};

TEST_P(MergeRule, PlacesThisRunsEntriesAmongTheFilesOwn) {
    const MergeCase& c = GetParam();
    // The merge works in place on its third argument, so it starts from a copy of the file's
    // table.
    HighScoreTables merged = c.File;
    MergeNewEntries(c.Known, c.Mine, merged);
    EXPECT_EQ(NamesOf(merged), c.Expected) << c.What;
}

const HighScoreTables Old = TableOf({{"a", 50}, {"b", 40}, {"c", 30}, {"d", 20}, {"e", 10}});

// In the second case "me" (35) is missing from the known table, so it goes between the file's b
// (40) and c (30), and d falls off the end: "a x b me c". In the fourth, new and old both hold 60.
// As an equal score goes above the one already there, inserting them one by one from the top would
// turn them round to "old new", so the merge has to keep their order itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, MergeRule,
    testing::Values(MergeCase{"nothing placed: the file stays as the other copy left it", Old, Old,
                              TableOf({{"a", 50}, {"x", 45}, {"b", 40}, {"c", 30}, {"d", 20}}), "a x b c d"},
                    MergeCase{"both copies placed: both entries stay", Old,
                              TableOf({{"a", 50}, {"b", 40}, {"me", 35}, {"c", 30}, {"d", 20}}),
                              TableOf({{"a", 50}, {"x", 45}, {"b", 40}, {"c", 30}, {"d", 20}}), "a x b me c"},
                    MergeCase{"an equal score goes above the entry already there", Old,
                              TableOf({{"a", 50}, {"me", 40}, {"b", 40}, {"c", 30}, {"d", 20}}),
                              TableOf({{"a", 50}, {"x", 40}, {"b", 40}, {"c", 30}, {"d", 20}}), "a me x b c"},
                    MergeCase{"two of this run with one score keep their order", Old,
                              TableOf({{"new", 60}, {"old", 60}, {"a", 50}, {"b", 40}, {"c", 30}}), Old,
                              "new old a b c"},
                    MergeCase{"the same entry twice is a new one", Old,
                              TableOf({{"a", 50}, {"a", 50}, {"b", 40}, {"c", 30}, {"d", 20}}), Old, "a a b c d"},
                    MergeCase{"an entry below the file's whole table drops out", Old,
                              TableOf({{"a", 50}, {"b", 40}, {"c", 30}, {"d", 20}, {"me", 15}}),
                              TableOf({{"v", 90}, {"w", 80}, {"x", 70}, {"y", 60}, {"z", 55}}), "v w x y z"},
                    MergeCase{"a name typed after the placing is the entry's name", Old,
                              TableOf({{"a", 50}, {"b", 40}, {"named", 30}, {"c", 30}, {"d", 20}}), Old,
                              "a b named c d"}),
    [](const testing::TestParamInfo<MergeCase>& param) { return "Case" + std::to_string(param.index); });

// Each setting on its own: the file's value stays unless this run set its own since it last
// knew the file; then this run's wins, also over another copy's change of the same setting.
TEST(SettingsMergeRule, KeepsTheFilesValueUnlessThisRunChangedItsOwn) {
    Sint32 known[SettingCount], mine[SettingCount], file[SettingCount];
    for (int id = 0; id < SettingCount; ++id) known[id] = mine[id] = file[id] = Settings[id].Default;
    known[SettingGameMode] = mine[SettingGameMode] = 3;  // set and saved before: not a change now
    file[SettingGameMode] = 1;
    mine[SettingStartingLevel] = 5;
    file[SettingStartingLevel] = 7;
    file[SettingMusicVolume] = 32;
    mine[SettingSoundVolume] = 0;

    MergeSettings(known, mine, file);
    for (int id = 0; id < SettingCount; ++id) {
        Sint32 expected = Settings[id].Default;
        if (id == SettingGameMode) expected = 1;
        if (id == SettingStartingLevel) expected = 5;
        if (id == SettingMusicVolume) expected = 32;
        if (id == SettingSoundVolume) expected = 0;
        EXPECT_EQ(file[id], expected) << Settings[id].Label;
    }
}

// --- Through the files

const std::string DefaultSettingsText = testsupport::SettingsFileText({0, 0, 0, 1, 0, 0, 0, 64, 64});

// Writes each entry as four lines: name, level 3, 30 lines, score. The filler scores fall by one
// per entry (899, 898, ...), so a first score above 899 keeps the table in order, as the callers
// here do.
std::string TableText(const char* firstName, int firstScore) {
    std::string text;
    for (int entry = 0; entry < GameModeCount * HighScorePlaces; ++entry) {
        const bool first = entry == 0;
        text += std::string(first ? firstName : "Old") + "\n3\n30\n" +
                std::to_string(first ? firstScore : 900 - entry) + "\n";
    }
    return text;
}

// The save module with its two objects, its folders in the fixture's temporary folder, no SDL.
class SaveMerge : public FreshUserFixture {
protected:
    // The order matters: the fixture prepares the temporary folder before the save folders are
    // looked up. New objects for each test keep one test's settings and scores out of the next.
    void SetUp() override {
        FreshUserFixture::SetUp();
        engine = new Brikka_EnginE();
        audio = new Audio();
        saveLocation = new SaveLocation();
        FindSaveFolders();
    }
    void TearDown() override {
        // The globals are set to null after the delete, so a later use can't reach the freed
        // objects of an earlier test.
        delete engine;
        delete audio;
        delete saveLocation;
        engine = nullptr;
        audio = nullptr;
        saveLocation = nullptr;
        FreshUserFixture::TearDown();
    }
    // Hands back what loading wrote to stderr, so a test can demand silence with "" or one exact
    // message. Googletest allows one stderr capture at a time, so this can't be called while
    // another is running.
    std::string Load() {
        testing::internal::CaptureStderr();
        LoadSettingsAndHighScores();
        return testing::internal::GetCapturedStderr();
    }
    // Saves both files in one call and returns the complaints of both together; an expected text
    // with one line therefore also says that the other file gave no trouble.
    std::string SaveBoth() {
        testing::internal::CaptureStderr();
        SaveSettingsAndHighScores();
        return testing::internal::GetCapturedStderr();
    }
    // This run finishes a game of mode 0 with score and names its entry.
    static void PlaceAndName(Uint32 score, const char* name) {
        // PlaceNewHighScore works from these engine fields, so they are set before it is called.
        // The name is written after the placing, into the slot it reports.
        engine->GameMode = 0;
        engine->Score = score;
        engine->Level = 3;
        engine->Lines = 30;
        PlaceNewHighScore();
        // A score that missed the table has no slot, and the copy below would write outside the
        // names. A failed assert leaves this helper but not the test that called it. The name must
        // fit HighScoreNameSize, terminator included.
        ASSERT_LT(engine->NewHighScorePlace, HighScorePlaces);
        strcpy(engine->HighScoreNames[0][engine->NewHighScorePlace], name);
    }
};

TEST_F(SaveMerge, AnIdleCopyKeepsWhatAnotherSavedAndOnlyItsOwnChangesReplaceTheFile) {
    WriteFileText(SettingsPath, DefaultSettingsText);
    WriteFileText(HighScorePath, TableText("First", 1000));
    EXPECT_EQ(Load(), "");

    // Meanwhile another copy lowers the music and places a score of its own.
    WriteFileText(SettingsPath, "0\n0\n0\n1\n0\n0\n0\n32\n64\n");
    WriteFileText(HighScorePath, TableText("Other", 2000));
    engine->StartingLevel = 5;  // this run's own change
    PlaceAndName(1500, "Mine");
    EXPECT_EQ(SaveBoth(), "");

    EXPECT_EQ(FileText(SettingsPath), testsupport::SettingsFileText({0, 0, 5, 1, 0, 0, 0, 32, 64}));
    const std::string scores = FileText(HighScorePath);
    EXPECT_EQ(scores.substr(0, scores.find("Old")), "Other\n3\n30\n2000\nMine\n3\n30\n1500\n");
    // The run keeps its own volume; the tables show every copy's entries, the named one where it
    // went.
    EXPECT_EQ(audio->MusicVolume, 64);
    EXPECT_STREQ(engine->HighScoreNames[0][0], "Other");
    EXPECT_EQ(engine->NewHighScorePlace, 1);

    // Saved once, a value changed again by the other copy is not undone by the next save.
    WriteFileText(SettingsPath, "0\n0\n5\n1\n0\n0\n0\n96\n64\n");
    SaveSettings();
    EXPECT_EQ(FileText(SettingsPath), testsupport::SettingsFileText({0, 0, 5, 1, 0, 0, 0, 96, 64}));
    // Nor is an entry saved before counted again.
    SaveHighScores();
    EXPECT_EQ(FileText(HighScorePath), scores);
}

TEST_F(SaveMerge, AFileThatWentAwayIsWrittenFromTheRunsOwnState) {
    EXPECT_EQ(Load(), "");
    engine->PressingUp = 2;
    PlaceAndName(7000, "Solo");
    EXPECT_EQ(SaveBoth(), "");
    EXPECT_EQ(FileText(SettingsPath), testsupport::SettingsFileText({0, 0, 0, 1, 0, 0, 2, 64, 64}));
    EXPECT_EQ(FileText(HighScorePath).substr(0, 15), "Solo\n3\n30\n7000\n");
}

// Something at a save file's path that the game must neither read nor replace.
enum Blocker { BlockerFolder, BlockerHardLink, BlockerFifo, BlockerCount };
const char* const BlockerNames[BlockerCount] = {"folder", "hard_link", "fifo"};
const char* const BlockerReasons[BlockerCount] = {"Is a directory", "Too many links", "Not a regular file"};

// SaveMerge already is a googletest Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base. The bool picks the high scores (true) or the
// settings (false).
class RefusedFile : public SaveMerge, public testing::WithParamInterface<std::tuple<Blocker, bool>> {};

TEST_P(RefusedFile, IsReportedUsedAsDefaultsAndLeftAlone) {
    const Blocker blocker = std::get<0>(GetParam());
    const bool scores = std::get<1>(GetParam());
    const std::string path = scores ? HighScorePath : SettingsPath;
    const std::string text = scores ? TableText("Private", 9999) : "6\n0\n9\n0\n1\n1\n2\n0\n0\n";
    const std::string elsewhere = TempFolder + "/private-file";
    if (blocker == BlockerFolder) {
        ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
    }
    if (blocker == BlockerFifo) {
        // Nobody writes to this fifo, so a plain blocking open for reading would hang the test
        // here instead of failing it.
        ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    }
    if (blocker == BlockerHardLink) {
        WriteFileText(elsewhere, text);
        // Both names now lead to the same file, whose link count is 2. That count is what gives it
        // away, as it is a regular file in every other respect.
        ASSERT_EQ(link(elsewhere.c_str(), path.c_str()), 0);
    }

    const std::string readLine = "Couldn't read " + path + ": " + BlockerReasons[blocker] + "\n";
    EXPECT_EQ(Load(), readLine);
    EXPECT_EQ(engine->GameMode, 0);
    EXPECT_EQ(engine->HighScoreScores[0][0], DefaultHighScoreScore(0));
    engine->GameMode = 3;
    PlaceAndName(99999, "Run");
    EXPECT_EQ(SaveBoth(), "Couldn't save " + path + ": " + BlockerReasons[blocker] + "\n");

    struct stat st;
    // lstat looks at the path itself, so a symbolic link put in its place would show up too.
    ASSERT_EQ(lstat(path.c_str(), &st), 0);
    if (blocker == BlockerFolder) {
        EXPECT_TRUE(S_ISDIR(st.st_mode));
    }
    if (blocker == BlockerFifo) {
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
    }
    if (blocker == BlockerHardLink) {
        // Two ways of damage are checked: writing in place would change the text, and renaming a
        // new file over the path would bring the link count down to 1.
        EXPECT_EQ(FileText(path), text);
        EXPECT_EQ(st.st_nlink, 2u);
    }
    // The other file is saved as usual, and nothing is left beside the refused one.
    EXPECT_TRUE(FileExists(scores ? SettingsPath : HighScorePath));
    // The settings and the high scores lie in different folders, so the other file saved above
    // doesn't count here. A temporary file left behind would make this 2.
    EXPECT_EQ(FolderEntries(path.substr(0, path.rfind('/'))), 1u);
}

INSTANTIATE_TEST_SUITE_P(Each, RefusedFile,
                         testing::Combine(testing::Values(BlockerFolder, BlockerHardLink, BlockerFifo),
                                          testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<Blocker, bool>>& param) {
                             // Googletest takes letters, digits and underscores in these names.
                             // Three blockers times two files give six tests, such as
                             // "fifo_Settings".
                             return std::string(BlockerNames[std::get<0>(param.param)]) +
                                    (std::get<1>(param.param) ? "_HighScores" : "_Settings");
                         });

TEST_F(SaveMerge, AnOversizedFileIsReadByItsFirstMebibyte) {
    // A whole valid table, then junk up to well past the limit.
    std::string text = TableText("Kept", 4321);
    text += std::string(MaxSaveFileBytes + 4096 - text.size(), 'J');
    WriteFileText(HighScorePath, text);
    WriteFileText(SettingsPath, "2\n0\n0\n1\n0\n0\n0\n64\n64\n" + std::string(2 * MaxSaveFileBytes, '\n'));
    EXPECT_EQ(Load(), "");
    EXPECT_STREQ(engine->HighScoreNames[0][0], "Kept");
    EXPECT_EQ(engine->GameMode, 2);
    EXPECT_EQ(SaveBoth(), "");
    EXPECT_EQ(FileText(HighScorePath), TableText("Kept", 4321));
    EXPECT_EQ(FileText(SettingsPath), testsupport::SettingsFileText({2, 0, 0, 1, 0, 0, 0, 64, 64}));
}

TEST_F(SaveMerge, ThePlayersOwnLinkToTheirOwnFileIsFollowedForReadingAndWriting) {
    const std::string dotfiles = TempFolder + "/dotfiles";
    ASSERT_EQ(mkdir(dotfiles.c_str(), 0700), 0);
    const std::string target = dotfiles + "/brikka.cfg";
    WriteFileText(target, "4\n0\n0\n1\n0\n0\n0\n64\n64\n");
    ASSERT_EQ(chmod(target.c_str(), 0600), 0);
    ASSERT_EQ(symlink(target.c_str(), SettingsPath.c_str()), 0);

    EXPECT_EQ(Load(), "");
    EXPECT_EQ(engine->GameMode, 4);
    audio->SoundVolume = 0;
    EXPECT_EQ(SaveBoth(), "");

    struct stat st;
    ASSERT_EQ(lstat(SettingsPath.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link was replaced";
    EXPECT_EQ(FileText(target), testsupport::SettingsFileText({4, 0, 0, 1, 0, 0, 0, 64, 0}));
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the player's file changed its mode";
    EXPECT_EQ(FolderEntries(dotfiles), 1u);
}

TEST_F(SaveMerge, StartUpRemovesOnlyItsOwnStaleTemporaryFiles) {
    const std::string folder = DataHome + "/brikkastravok/";
    const std::string base = folder + HighScoreFileName;
    const std::string staleNew = base + ".0123456789ab.tmp", staleOld = base + ".4242.7.tmp";
    const std::string fresh = base + ".ba9876543210.tmp", foreign = base + ".00000000000f.tmp";
    const std::string unrelated = folder + "notes.4242.7.tmp", otherName = base + ".backup";
    for (const std::string& path : {staleNew, staleOld, fresh, foreign, unrelated, otherName}) WriteFileText(path, "x");
    const bool canChown = GiveToAnotherUser(foreign);
    const utimbuf longAgo = {time(nullptr) - 120, time(nullptr) - 120};
    for (const std::string& path : {staleNew, staleOld, foreign, unrelated, otherName})
        ASSERT_EQ(utime(path.c_str(), &longAgo), 0);

    Load();
    EXPECT_FALSE(FileExists(staleNew));
    EXPECT_FALSE(FileExists(staleOld));
    EXPECT_TRUE(FileExists(fresh)) << "another copy's save in progress was removed";
    EXPECT_EQ(FileExists(foreign), canChown) << "another player's file was removed";
    EXPECT_TRUE(FileExists(unrelated));
    EXPECT_TRUE(FileExists(otherName));
}

static double SecondsSince(const timespec& before) {
    timespec after;
    clock_gettime(CLOCK_MONOTONIC, &after);
    return static_cast<double>(after.tv_sec - before.tv_sec) +
           static_cast<double>(after.tv_nsec - before.tv_nsec) / 1e9;
}

TEST_F(SaveMerge, ALockNobodyReleasesIsNeverSavedThroughAndTheSaveIsKeptForLater) {
    WriteFileText(HighScorePath, TableText("Other", 2000));
    Load();
    PlaceAndName(9000, "Mine");
    const std::string folder = DataHome + "/brikkastravok/";
    int holder = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(flock(holder, LOCK_EX), 0);

    // A save point waits a little, writes nothing and says nothing: the save is kept.
    timespec before;
    clock_gettime(CLOCK_MONOTONIC, &before);
    testing::internal::CaptureStderr();
    SaveHighScores();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    double waited = SecondsSince(before);
    EXPECT_GE(waited, LockWaitMs / 1000.0 - 0.05);
    EXPECT_LT(waited, LockWaitMs / 1000.0 + 3.0);
    EXPECT_EQ(FileText(HighScorePath), TableText("Other", 2000)) << "saved without the lock";

    // The end of the game waits longer, and only then says so; still nothing is written.
    clock_gettime(CLOCK_MONOTONIC, &before);
    testing::internal::CaptureStderr();
    SaveSettingsAndHighScores();
    const std::string err = testing::internal::GetCapturedStderr();
    waited = SecondsSince(before);
    EXPECT_GE(waited, ExitLockWaitMs / 1000.0 - 0.05);
    EXPECT_LT(waited, ExitLockWaitMs / 1000.0 + 3.0);
    EXPECT_EQ(err, "Couldn't save " + HighScorePath + ": Locked by another copy of the game\n");
    EXPECT_EQ(FileText(HighScorePath), TableText("Other", 2000)) << "saved without the lock";

    // Once the lock is free, the next save point puts in what was kept.
    close(holder);
    engine->GameMode = 1;  // the settings' save point: the tables come along
    testing::internal::CaptureStderr();
    SaveSettings();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(FileText(HighScorePath).substr(0, 15), "Mine\n3\n30\n9000\n");
}

TEST_F(SaveMerge, TemporaryNamesCannotBeGuessed) {
    // Every name the game might use, in the game's old scheme, taken by somebody else.
    const std::string path = TempFolder + "/file";
    // The names carry this process's own id and the counters 0 to 199, so a save that still
    // counted upwards would run into them.
    for (int n = 0; n < 200; ++n)
        WriteFileText(path + "." + std::to_string(getpid()) + "." + std::to_string(n) + ".tmp", "taken");
    std::string error;
    EXPECT_TRUE(ReplaceFile(path, "new", error)) << error;
    EXPECT_EQ(FileText(path), "new");
    // The folder is not created on the way, and the error text holds the system's reason alone,
    // without the path.
    EXPECT_FALSE(ReplaceFile(TempFolder + "/missing-folder/file", "new", error));
    EXPECT_EQ(error, "No such file or directory");
}

}  // namespace
