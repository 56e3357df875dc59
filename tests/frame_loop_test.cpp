// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The frame loop: dispatch, the 47 ms budget on the virtual clock, and the ways it ends.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cstring>
#include <string>
#include <vector>

#include "app/program.h"
#include "core/game.h"
#include "engine/brikka_engine.h"
#include "tests/support/fake_devices.h"
#include "tests/support/program_fixture.h"
#include "tests/support/save_file_lines.h"
#include "tests/support/screen_recorder.h"
#include "tests/support/test_support.h"

using namespace testsupport;

namespace {
Uint32 handlerTakesMs = 0;
void SlowHandler(Uint8) { Advance(handlerTakesMs); }
void QuitInTheHandler(Uint8) { game->QuitRequested = 1; }
}  // namespace

// Started, with the real screens replaced by the recorder, so the loop is tested on its own.
class FrameLoop : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        SetRealScreensRun(false);
    }
};

TEST_F(FrameLoop, EveryScreenValueRunsItsOwnHandler) {
    const Uint8 screens[] = {ScreenFirstMessage, ScreenSdlLogo,   ScreenMakerLogo, ScreenTitle,      ScreenNewGame,
                             ScreenPlaying,      ScreenGameOver,  ScreenOptions,   ScreenHighScores, ScreenNameEntry,
                             ScreenStaff,        ScreenHowToPlay, ScreenHistory};
    std::vector<Uint8> expected;
    for (Uint8 screen : screens) {
        game->CurrentScreen = screen;
        RunFrame();
        expected.push_back(screen);
    }
    EXPECT_EQ(ScreensRun(), expected);
}

TEST_F(FrameLoop, UnknownScreenValuesGiveIdleFramesUntilEscape) {
    for (Uint8 screen : {Uint8(1), Uint8(ScreenCount), Uint8(200)}) {
        ResetRecorders();
        game->CurrentScreen = screen;
        RunFrames(3);
        EXPECT_TRUE(ScreensRun().empty()) << int(screen);
        EXPECT_EQ(FileWaits(), (std::vector<Uint32>{47, 47, 47})) << int(screen);
    }
    PushKeyDown(SDLK_ESCAPE);
    RunFrameLoop();
    EXPECT_EQ(game->QuitRequested, 1);
    EXPECT_TRUE(ScreensRun().empty());
}

// How long the handler takes, and what the frame then sleeps (waiting on the display connection,
// which the test stand-in counts as a wait on a file).
TEST_F(FrameLoop, SleepsOutTheBudgetWithoutCatchingUp) {
    struct Case {
        Uint32 HandlerMs;
        std::vector<Uint32> Sleeps;
    };
    const Case cases[] = {{0, {47}}, {10, {37}}, {46, {1}}, {47, {}}, {48, {}}, {1500, {}}};
    SetScreenHook(SlowHandler);
    game->CurrentScreen = ScreenTitle;
    for (const Case& c : cases) {
        ResetRecorders();
        handlerTakesMs = c.HandlerMs;
        Uint32 start = Now();
        RunFrame();
        EXPECT_EQ(FileWaits(), c.Sleeps) << "handler took " << c.HandlerMs << " ms";
        EXPECT_EQ(Now() - start, c.HandlerMs > 47 ? c.HandlerMs : 47u);
        EXPECT_EQ(game->NextFrameTicks, start + 47);
    }
    // The next frame after an overrun starts at once and has a full budget of its own.
    ResetRecorders();
    handlerTakesMs = 100;
    RunFrame();
    handlerTakesMs = 0;
    RunFrame();
    EXPECT_EQ(FileWaits(), (std::vector<Uint32>{47}));
}

// The deadline and the end tick compared as unsigned 32-bit numbers, around the counter's wrap.
TEST_F(FrameLoop, ComparesTicksUnsignedAcrossTheWrapAround) {
    struct Case {
        Uint32 Start;
        Uint32 HandlerMs;
        std::vector<Uint32> Sleeps;
    };
    // clang-format off
    const Case cases[] = {
        {0xFFFFFFFFu - 100, 10, {37}},  // nothing wraps
        {0xFFFFFFFFu - 10, 5, {}},      // the deadline wrapped, the end tick not: no sleep
        {0xFFFFFFF0u, 20, {27}},        // both wrapped
        {0xFFFFFFF0u, 0, {}},           // deadline wrapped to 31, end tick still high
    };
    // clang-format on
    SetScreenHook(SlowHandler);
    game->CurrentScreen = ScreenTitle;
    for (const Case& c : cases) {
        ResetRecorders();
        SetNow(c.Start);
        handlerTakesMs = c.HandlerMs;
        RunFrame();
        EXPECT_EQ(FileWaits(), c.Sleeps) << "start " << c.Start << ", handler " << c.HandlerMs;
    }
    SetNow(1000);
}

TEST_F(FrameLoop, AQuitInTheMiddleOfAFrameLetsTheFrameFinish) {
    SetScreenHook(QuitInTheHandler);
    game->CurrentScreen = ScreenOptions;
    RunFrameLoop();
    EXPECT_EQ(ScreensRun(), (std::vector<Uint8>{ScreenOptions}));
    EXPECT_EQ(FileWaits(), (std::vector<Uint32>{47}));
}

// Escape and the window's close button: the frame's handler still runs once, then both files
// are saved and the program ends with status 0.
class FrameLoopEnds : public FreshUserFixture, public testing::WithParamInterface<bool> {};

static bool closeWindow = false;
static void AskToEndOnFirstFrame(Uint8) {
    if (ScreensRun().size() == 1) closeWindow ? PushQuit() : PushKeyDown(SDLK_ESCAPE);
}

TEST_P(FrameLoopEnds, FinishesTheFrameSavesBothFilesAndReturnsZero) {
    closeWindow = GetParam();
    SetRealScreensRun(false);
    SetScreenHook(AskToEndOnFirstFrame);
    // The frame's rest waits on input and takes the quit there: the frame that asked for it ends
    // and no other runs.
    EXPECT_EQ(BrikkaMain(), 0);
    ASSERT_EQ(ScreensRun().size(), 1u);
    for (Uint8 screen : ScreensRun()) EXPECT_EQ(screen, ScreenFirstMessage);
    EXPECT_EQ(game, nullptr);
    EXPECT_TRUE(FileExists(SettingsPath));
    EXPECT_TRUE(FileExists(HighScorePath));
    EXPECT_EQ(FileText(SettingsPath), testsupport::SettingsFileText({0, 0, 0, 1, 0, 0, 0, 64, 64}));
}

INSTANTIATE_TEST_SUITE_P(Ways, FrameLoopEnds, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "WindowClosed" : "Escape");
                         });

// Changes made during the run are what shut-down saves.
TEST_F(FrameLoop, ShutDownSavesWhatTheRunChanged) {
    engine->StartingLevel = 7;
    strcpy(engine->HighScoreNames[1][0], "Winner");
    PushKeyDown(SDLK_ESCAPE);
    RunFrameLoop();
    ShutDown();
    EXPECT_EQ(FileText(SettingsPath), testsupport::SettingsFileText({0, 0, 7, 1, 0, 0, 0, 64, 64}));
    // Mode 1, place 0: the entry after the five of mode 0.
    std::string scores = FileText(HighScorePath);
    std::vector<std::string> lines;
    for (size_t at = 0, end; (end = scores.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(scores.substr(at, end - at));
    ASSERT_EQ(lines.size(), HighScoreFileLines);
    EXPECT_EQ(lines[HighScoreTableLines], "Winner");
    EXPECT_EQ(lines[HighScoreTableLines + 1], "10");
}
