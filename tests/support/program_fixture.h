// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Fixtures that run the real program in the test process, with its save folders in a fresh
// temporary folder, so a test never reads or writes the files of the person running it.
//
//   class MyScreen : public ProgramFixture {};     // started: StartUp() gave 1
//   TEST_F(MyScreen, Something) {
//       game->CurrentScreen = ScreenTitle;
//       testsupport::PushKeyDown(SDLK_RETURN);       // scripted input: fake_devices.h
//       RunFrames(3);                                // three frames through RunFrame()
//       EXPECT_EQ(game->CurrentScreen, ScreenNewGame);
//   }
//
// Teardown calls ShutDown() (which saves both files into the temporary folder) unless the test
// has already done so; the folder is removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>
#include <string>

// The program not yet started: HOME is a fresh temporary folder, and XDG_CONFIG_HOME,
// XDG_DATA_HOME and XDG_STATE_HOME point into it (created empty; the game makes brikkastravok/ inside), the system-wide score folder
// points at a path that does not exist, and the fake devices, the recorders and the screen
// recorder are reset. Call StartProgram() (or StartUp() to look at a failure) in the test.
// Teardown: ShutDown() after a successful start the test did not end itself, or the release of a
// half-done start-up (nothing saved); then the environment is restored and the folder removed.
class FreshUserFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // StartUp() must give 1; then SDL's queue is emptied (game->Event does nothing) and the
    // recorders are reset, so a test starts from a quiet first frame on ScreenFirstMessage.
    void StartProgram();

    // n frames through RunFrame() (poll, one handler, sleep on the virtual clock), also past a quit.
    void RunFrames(int n);
    // Frames until CurrentScreen is screen; the number of frames run, or -1 after maxFrames.
    int RunFramesUntilScreen(Uint8 screen, int maxFrames);

    std::string TempFolder;     // the fresh folder, without a trailing '/'
    std::string ConfigHome;     // $XDG_CONFIG_HOME
    std::string DataHome;       // $XDG_DATA_HOME
    std::string StateHome;      // $XDG_STATE_HOME
    std::string SettingsPath;   // where the game keeps BK100_01.cfg
    std::string HighScorePath;  // where the game keeps BK100_02.cfg (not the shared folder)
    bool Started = false;

private:
    std::string savedConfigHome_, savedDataHome_, savedStateHome_, savedHome_;
    bool hadConfigHome_ = false, hadDataHome_ = false, hadStateHome_ = false, hadHome_ = false;
    const char* savedSharedFolder_ = nullptr;
    std::string sharedFolder_;
};

// Started in SetUp: StartUp() gave 1 with the data/ of the repository (tests run from its root).
class ProgramFixture : public FreshUserFixture {
protected:
    void SetUp() override;
};

namespace testsupport {
// The whole text of a file, or "" when it cannot be read.
std::string FileText(const std::string& path);
void WriteFileText(const std::string& path, const std::string& text);
bool FileExists(const std::string& path);  // also a dangling link
// Gives a file to another user (uid and gid 65534, or 65533 when the tests run as 65534, as a
// package build may): true only when it then belongs to someone else, which takes root.
bool GiveToAnotherUser(const std::string& path);
// Removes a folder with everything in it.
void RemoveTree(const std::string& path);
}  // namespace testsupport
