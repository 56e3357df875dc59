// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
#include "tests/support/program_fixture.h"

#include <cstdlib>
#include <fstream>
#include <ftw.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "app/program.h"
#include "core/game.h"
#include "platform/platform.h"
#include "presentation/visuals.h"
#include "saves/save_files.h"
#include "tests/support/fake_devices.h"
#include "tests/support/screen_recorder.h"
#include "tests/support/test_support.h"

namespace testsupport {

// An empty file and one that cannot be opened both give "", so only FileExists tells them apart.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFileText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// lstat looks at the link itself, not its target, which is why a dangling link counts.
bool FileExists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

bool GiveToAnotherUser(const std::string& path) {
    const uid_t other = getuid() == 65534 ? 65533 : 65534;
    return chown(path.c_str(), other, other) == 0;
}

// Called by nftw for each entry; a nonzero result from remove ends the walk there and leaves the
// rest.
static int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) { return remove(path); }

// FTW_DEPTH visits a folder after its contents, since remove takes only empty folders; FTW_PHYS
// keeps the walk from following links out of the tree.
void RemoveTree(const std::string& path) { nftw(path.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS); }

}  // namespace testsupport

// had keeps an unset variable apart from one set to "", so that Restore can unset it again. The
// old value is copied before setenv, which may invalidate getenv's pointer.
static void RememberAndSet(const char* name, const std::string& value, bool& had, std::string& saved) {
    const char* old = getenv(name);
    had = old != nullptr;
    saved = old ? old : "";
    setenv(name, value.c_str(), 1);
}

static void Restore(const char* name, bool had, const std::string& saved) {
    if (had) setenv(name, saved.c_str(), 1);
    else unsetenv(name);
}

void FreshUserFixture::SetUp() {
    char pattern[] = "/tmp/brikka-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    TempFolder = pattern;
    ConfigHome = TempFolder + "/config";
    DataHome = TempFolder + "/data";
    StateHome = TempFolder + "/state";
    SettingsPath = ConfigHome + "/brikkastravok/" + SettingsFileName;
    HighScorePath = DataHome + "/brikkastravok/" + HighScoreFileName;
    RememberAndSet("XDG_CONFIG_HOME", ConfigHome, hadConfigHome_, savedConfigHome_);
    RememberAndSet("XDG_DATA_HOME", DataHome, hadDataHome_, savedDataHome_);
    RememberAndSet("XDG_STATE_HOME", StateHome, hadStateHome_, savedStateHome_);
    // The fresh folder is the player's home, so the home's links and files are the test's own.
    RememberAndSet("HOME", TempFolder, hadHome_, savedHome_);
    savedSharedFolder_ = SharedScoreFolder;
    sharedFolder_ = TempFolder + "/no-shared-folder/";
    // SharedScoreFolder holds a bare pointer, so the string behind it is a member that lives until
    // TearDown has put the old pointer back.
    SharedScoreFolder = sharedFolder_.c_str();

    testsupport::ResetFakeDevices();
    testsupport::ResetScreenRecorder();
    testsupport::ResetRecorders();
}

void FreshUserFixture::StartProgram() {
    ASSERT_EQ(StartUp(), 1) << "start-up failed; is data/ complete?";
    // Reached only when the assertion above holds; after a failed start TearDown therefore
    // releases without saving.
    Started = true;
    testsupport::ClearEvents();
    testsupport::ReleaseAllKeys();
    testsupport::ResetRecorders();
    testsupport::ResetScreenRecorder();
}

// The program ends first, while the save paths still lie in the temporary folder; the folder goes
// last.
void FreshUserFixture::TearDown() {
    // ShutDown and ReleaseEverything leave the global pointers null, so game tells whether
    // anything is left to end.
    if (game && Started) ShutDown();
    else if (game || visuals) ReleaseEverything();
    else SDL_Quit();  // a start-up that failed in SDL_Init
    testsupport::ResetScreenRecorder();
    SharedScoreFolder = savedSharedFolder_;
    Restore("XDG_CONFIG_HOME", hadConfigHome_, savedConfigHome_);
    Restore("XDG_DATA_HOME", hadDataHome_, savedDataHome_);
    Restore("XDG_STATE_HOME", hadStateHome_, savedStateHome_);
    Restore("HOME", hadHome_, savedHome_);
    if (!TempFolder.empty()) testsupport::RemoveTree(TempFolder);
}

void FreshUserFixture::RunFrames(int n) {
    for (int i = 0; i < n; ++i) RunFrame();
}

// The screen is checked before each frame, so one already showing gives 0 and runs nothing.
int FreshUserFixture::RunFramesUntilScreen(Uint8 screen, int maxFrames) {
    for (int frames = 0; frames < maxFrames; ++frames) {
        if (game->CurrentScreen == screen) return frames;
        RunFrame();
    }
    // With maxFrames 3, a screen that the third frame brings up is seen only here and gives 3.
    return game->CurrentScreen == screen ? maxFrames : -1;
}

void ProgramFixture::SetUp() {
    FreshUserFixture::SetUp();
    // A failed ASSERT leaves only the base SetUp, so without this check the program would start on
    // the person's own folders.
    if (HasFatalFailure()) return;
    StartProgram();
}
