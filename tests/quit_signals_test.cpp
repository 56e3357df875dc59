// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// A hang-up, an interrupt or a terminate ends the game as Escape does: the frame in progress
// finishes, the loop ends, both files are saved, and the signal is the system's again afterwards.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "app/program.h"
#include "core/game.h"
#include "tests/support/program_fixture.h"
#include "tests/support/screen_recorder.h"

using testsupport::FileExists;

namespace {

class QuitSignals : public ProgramFixture, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        testsupport::SetRealScreensRun(false);
    }
};

TEST_P(QuitSignals, EndTheLoopAfterTheFrameAndSaveBothFiles) {
    RunFrames(2);
    ASSERT_EQ(game->QuitRequested, 0);
    const size_t framesBefore = testsupport::ScreensRun().size();
    ASSERT_EQ(raise(GetParam()), 0);  // would end the test process if the game did not take it
    RunFrameLoop();
    EXPECT_EQ(game->QuitRequested, 1);
    EXPECT_EQ(testsupport::ScreensRun().size(), framesBefore + 1) << "the frame after the signal did not run once";
    ShutDown();
    EXPECT_TRUE(FileExists(SettingsPath));
    EXPECT_TRUE(FileExists(HighScorePath));
    struct sigaction now;
    ASSERT_EQ(sigaction(GetParam(), nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
}

INSTANTIATE_TEST_SUITE_P(
    Each, QuitSignals, testing::Values(SIGHUP, SIGINT, SIGTERM), [](const testing::TestParamInfo<int>& param) {
        return std::string(param.param == SIGHUP ? "HangUp" : param.param == SIGINT ? "Interrupt" : "Terminate");
    });

}  // namespace
