// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Saving when the system refuses: every way the disk can fail the save at exit must leave the
// previous file exactly as it was, end the program normally, and write nowhere but the two save
// folders. The faults come from a seam on open, write, fsync and rename (linked in with
// -Wl,--wrap, see tests/CMakeLists.txt); a planted link is a real link on the disk.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "app/program.h"
#include "audio/audio.h"
#include "core/game.h"
#include "engine/brikka_engine.h"
#include "presentation/visuals.h"
#include "saves/save_files.h"
#include "tests/support/program_fixture.h"
#include "tests/support/screen_recorder.h"

namespace {

enum Fault {
    FaultNone,
    FaultOpen,        // the new file cannot be created
    FaultWrite,       // every write fails
    FaultDiskFull,    // the first write stops half-way, then the disk is full
    FaultFsync,       // the data does not reach the disk
    FaultRename,      // the new file cannot replace the old one
    FaultReadOnly,    // the folder is read-only: no file can be created or renamed in it
    FaultLinkAtFile,  // the save file itself is a link to a file elsewhere
    FaultLinkAtTemp,  // a link waits at the name the new file is first written under
    FaultCount
};

// What the seam does, and what it saw during the save.
struct Seam {
    Fault Armed = FaultNone;
    std::string Folder;                // the fault hits files in this folder only
    std::string Victim;                // where a planted link points
    std::vector<std::string> Written;  // every path opened for writing or renamed to
    bool LinkPlanted = false;          // a link is planted once, at the first new name
    int Fds[64] = {};                  // 1 for an fd the fault applies to
    bool HalfWritten[64] = {};
};
Seam seam;
Fault pendingFault = FaultNone;  // armed by the first frame, after the files were read

bool InFaultFolder(const char* path) {
    return seam.Armed != FaultNone && strncmp(path, seam.Folder.c_str(), seam.Folder.size()) == 0;
}

bool IsFaulted(int fd) { return fd >= 0 && fd < 64 && seam.Fds[fd]; }

}  // namespace

extern "C" {
int __real_open(const char* path, int flags, ...);
ssize_t __real_write(int fd, const void* buf, size_t count);
int __real_fsync(int fd);
int __real_rename(const char* from, const char* to);

int __wrap_open(const char* path, int flags, ...) {
    mode_t mode = 0;
    if (flags & O_CREAT) {
        va_list args;
        va_start(args, flags);
        mode = static_cast<mode_t>(va_arg(args, int));
        va_end(args);
    }
    const bool writing = (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
    if (writing && seam.Armed != FaultNone) seam.Written.push_back(path);
    if (writing && InFaultFolder(path)) {
        if (seam.Armed == FaultOpen) return errno = EACCES, -1;
        if (seam.Armed == FaultReadOnly) return errno = EROFS, -1;
        if (seam.Armed == FaultLinkAtTemp && (flags & O_CREAT) && !seam.LinkPlanted)
            seam.LinkPlanted = symlink(seam.Victim.c_str(), path) == 0;
    }
    int fd = __real_open(path, flags, mode);
    if (fd >= 0 && fd < 64) {
        seam.Fds[fd] = writing && InFaultFolder(path);
        seam.HalfWritten[fd] = false;
    }
    return fd;
}

ssize_t __wrap_write(int fd, const void* buf, size_t count) {
    if (IsFaulted(fd)) {
        if (seam.Armed == FaultWrite) return errno = EIO, -1;
        if (seam.Armed == FaultDiskFull) {
            if (seam.HalfWritten[fd] || count < 2) return errno = ENOSPC, -1;
            seam.HalfWritten[fd] = true;
            return __real_write(fd, buf, count / 2);
        }
    }
    return __real_write(fd, buf, count);
}

int __wrap_fsync(int fd) {
    if (IsFaulted(fd) && seam.Armed == FaultFsync) return errno = EIO, -1;
    return __real_fsync(fd);
}

int __wrap_rename(const char* from, const char* to) {
    if (seam.Armed != FaultNone) seam.Written.push_back(to);
    if (InFaultFolder(to) && seam.Armed == FaultRename) return errno = EIO, -1;
    if (InFaultFolder(to) && seam.Armed == FaultReadOnly) return errno = EROFS, -1;
    return __real_rename(from, to);
}
}  // extern "C"

namespace {

using testsupport::FileExists;
using testsupport::FileText;
using testsupport::GiveToAnotherUser;
using testsupport::WriteFileText;

const char* const FaultNames[FaultCount] = {
    "none", "open", "write", "disk full", "fsync", "rename", "read-only folder", "link at file", "link at temp",
};

// Settings and tables unlike the defaults, so a file written by the run can be told apart.
const char* const PreviousSettings = "3\n2\n5\n0\n1\n1\n2\n96\n32\n";
std::string PreviousHighScores() {
    std::string text;
    for (int entry = 0; entry < GameModeCount * HighScorePlaces; ++entry)
        text += "Before " + std::to_string(entry % 10) + "\n7\n70\n" + std::to_string(9000 - entry) + "\n";
    return text;
}
const char* const VictimText = "a file of the player's, outside the save folders\n";

// Changes what will be saved, arms the fault, and asks the program to end after this frame.
void ChangeStateAndQuit(Uint8) {
    engine->GameMode = 1;
    audio->MusicVolume = 128;
    strcpy(engine->HighScoreNames[0][0], "After");
    engine->HighScoreScores[0][0] = 12345;
    game->QuitRequested = 1;
    testsupport::SetScreenHook(nullptr);
}

// The whole program, as main runs it. An Xvfb started without -noreset resets whenever its last
// client leaves, and a start-up in that moment cannot open the display; only that failure, before
// any object exists, is tried again.
int RunWholeProgram() {
    for (int attempt = 0;; ++attempt) {
        const int status = BrikkaMain();
        if (status == 0 || visuals || attempt == 4) return status;
        SDL_Quit();
    }
}

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir))
            if (strcmp(entry->d_name, ".") && strcmp(entry->d_name, "..")) names.push_back(entry->d_name);
        closedir(dir);
    }
    return names;
}

bool IsLink(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

struct SaveFaultCase {
    Fault Kind;
    bool HighScores;  // false: the settings file is hit, true: the high-score file
};

class SaveFaults : public FreshUserFixture, public ::testing::WithParamInterface<SaveFaultCase> {
protected:
    void TearDown() override {
        seam = Seam();
        FreshUserFixture::TearDown();
    }
};

TEST_P(SaveFaults, PreviousFileSurvivesAndNothingIsWrittenElsewhere) {
    const SaveFaultCase c = GetParam();
    const std::string settingsFolder = ConfigHome + "/brikkastravok/";
    const std::string scoreFolder = DataHome + "/brikkastravok/";
    const std::string hitPath = c.HighScores ? HighScorePath : SettingsPath;
    const std::string otherPath = c.HighScores ? SettingsPath : HighScorePath;
    const std::string previous = c.HighScores ? PreviousHighScores() : PreviousSettings;
    const std::string otherPrevious = c.HighScores ? PreviousSettings : PreviousHighScores();
    const std::string victim = TempFolder + "/victim.txt";

    mkdir(ConfigHome.c_str(), 0700);
    mkdir(DataHome.c_str(), 0700);
    mkdir(settingsFolder.c_str(), 0700);
    mkdir(scoreFolder.c_str(), 0700);
    WriteFileText(victim, VictimText);
    WriteFileText(otherPath, otherPrevious);
    // In the player's own settings folder a link to a file of the player's is followed (the
    // player made it); a link to somebody else's file is the planted one.
    if (c.Kind == FaultLinkAtFile && !c.HighScores && !GiveToAnotherUser(victim))
        GTEST_SKIP() << "a file of another user is needed, and only root can make one";
    if (c.Kind == FaultLinkAtFile) ASSERT_EQ(symlink(victim.c_str(), hitPath.c_str()), 0);
    else WriteFileText(hitPath, previous);

    seam.Folder = c.HighScores ? scoreFolder : settingsFolder;
    seam.Victim = victim;
    pendingFault = c.Kind;
    testsupport::SetScreenHook([](Uint8 screen) {
        ChangeStateAndQuit(screen);
        seam.Armed = pendingFault;
    });
    const int status = RunWholeProgram();
    const Fault kind = seam.Armed;
    seam.Armed = FaultNone;

    EXPECT_EQ(status, 0);
    EXPECT_EQ(kind, c.Kind) << "the program ended before its first frame";
    EXPECT_EQ(FileText(victim), VictimText) << "a file outside the save folders was changed";
    for (const std::string& path : seam.Written)
        EXPECT_TRUE(path.rfind(settingsFolder, 0) == 0 || path.rfind(scoreFolder, 0) == 0)
            << "written outside the two save folders: " << path;

    const std::string hitText = FileText(hitPath);
    if (c.Kind == FaultLinkAtFile) {
        // The link itself is replaced by the new file; the file it pointed to stays as it was.
        EXPECT_FALSE(IsLink(hitPath));
        EXPECT_NE(hitText, VictimText);
    } else if (c.Kind == FaultLinkAtTemp) {
        // The save takes another fresh name, so the file is the whole new one, never the link's.
        EXPECT_FALSE(IsLink(hitPath));
        EXPECT_NE(hitText, previous);
        EXPECT_NE(hitText, VictimText);
        EXPECT_TRUE(seam.LinkPlanted);
    } else {
        EXPECT_EQ(hitText, previous) << "the failed save cost the previous file";
    }
    // The other file is saved on its own.
    EXPECT_NE(FileText(otherPath), otherPrevious);
    EXPECT_NE(FileText(otherPath), "");

    // No half-written temporary files are left behind; a planted link is the only stranger.
    for (const std::string& folder : {settingsFolder, scoreFolder})
        for (const std::string& name : FilesIn(folder)) {
            const std::string path = folder + name;
            if (path == SettingsPath || path == HighScorePath) continue;
            EXPECT_TRUE(c.Kind == FaultLinkAtTemp && IsLink(path)) << "left behind: " << path;
        }
}

std::vector<SaveFaultCase> AllCases() {
    std::vector<SaveFaultCase> cases;
    for (int kind = FaultOpen; kind < FaultCount; ++kind)
        for (bool highScores : {false, true}) cases.push_back({static_cast<Fault>(kind), highScores});
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<SaveFaultCase>& info) {
    std::string name = std::string(info.param.HighScores ? "HighScores_" : "Settings_") + FaultNames[info.param.Kind];
    for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EachFault, SaveFaults, ::testing::ValuesIn(AllCases()), CaseName);

}  // namespace
