// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
// The screens by id, and a screen change: asked for in a frame, entered by the frame loop before
// the next poll, with the entered screen's own start state whoever asked.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "app/program.h"
#include "audio/audio.h"
#include "core/game.h"
#include "engine/brikka_engine.h"
#include "input/control.h"
#include "screens/screen_table.h"
#include "tests/support/fake_devices.h"
#include "tests/support/program_fixture.h"
#include "tests/support/test_support.h"

namespace {

TEST(ScreenTable, EveryListedIdHasItsOwnRowAndNoOtherValueHasOne) {
    const std::vector<Uint8> listed = {
#define BRIKKA_SCREEN(id, value, row) id,
#include "core/screen_list.h"
#undef BRIKKA_SCREEN
    };
    std::vector<const ScreenRow*> rows;
    for (int value = 0; value < 256; ++value) {
        const ScreenRow* row = ScreenRowFor(static_cast<Uint8>(value));
        const bool isListed = std::find(listed.begin(), listed.end(), value) != listed.end();
        EXPECT_EQ(row != nullptr, isListed) << "value " << value;
        if (!row) continue;
        EXPECT_NE(row->Run, nullptr) << "value " << value;
        EXPECT_EQ(std::find(rows.begin(), rows.end(), row), rows.end()) << "value " << value << " shares a row";
        rows.push_back(row);
    }
    EXPECT_EQ(ScreenRowFor(1), nullptr) << "value 1 names no screen";
    EXPECT_EQ(ScreenRowFor(ScreenCount), nullptr);
}

// The one screen a frame asks for, from the dispatch in place of the current screen's handler.
Uint8 Asked = ScreenCount;
bool AskInsteadOfRunning(Uint8) {
    RequestScreen(Asked);
    return false;
}

class ScreenChange : public ProgramFixture {
protected:
    void TearDown() override {
        screenDispatchHook = nullptr;
        ProgramFixture::TearDown();
    }
    // One frame through the frame loop in which the current screen asks for screen.
    void FrameAskingFor(Uint8 screen) {
        Asked = screen;
        screenDispatchHook = AskInsteadOfRunning;
        RunFrames(1);
        screenDispatchHook = nullptr;
    }
};

// The name entry is entered at the end of the frame that asked for it: its first poll already
// reads Z as a letter, its cursor is on Exit and its music plays, before its handler ever ran.
TEST_F(ScreenChange, ARequestedScreenIsEnteredBeforeTheNextPoll) {
    game->CurrentScreen = ScreenStaff;
    control->DirectionOnPressOnly = 0;
    engine->NewHighScorePlace = 0;
    game->MenuCursor = 0;
    FrameAskingFor(ScreenNameEntry);
    EXPECT_EQ(game->CurrentScreen, ScreenNameEntry);
    EXPECT_EQ(game->ScreenRequested, 0);
    EXPECT_EQ(game->ScreenDrawn, 0);
    EXPECT_EQ(game->MenuCursor, 1);
    EXPECT_EQ(control->DirectionOnPressOnly, 1);
    ASSERT_EQ(testsupport::MusicPlayed().size(), 1u);
    EXPECT_EQ(testsupport::MusicPlayed()[0].Id, MusicNewTopScore);

    // The next frame's poll: Z is typed, not pressed.
    screenDispatchHook = [](Uint8) { return false; };
    testsupport::PressKey(SDLK_z);
    testsupport::PushKeyDown(SDLK_z);
    RunFrames(1);
    testsupport::ReleaseKey(SDLK_z);
    EXPECT_EQ(control->KeyChar, 'z');
    EXPECT_EQ(control->Button1[SlotAny], 0);

    // Left for the tables: Z and X are buttons again.
    FrameAskingFor(ScreenHighScores);
    EXPECT_EQ(control->ButtonKeysAreLetters, 0);
}

// The title's music goes on when a screen that kept it returns to the title, and starts again
// after the tables played their own; the tables start theirs whoever leads to them.
TEST_F(ScreenChange, EachScreenStartsItsOwnMusicUnlessItPlaysAlready) {
    struct Step {
        Uint8 Screen;
        int Music;  // the track the entry starts, -1 for none
    };
    const Step steps[] = {
        {ScreenTitle, MusicTitle}, {ScreenOptions, -1},
        {ScreenTitle, -1},         {ScreenHowToPlay, -1},
        {ScreenTitle, -1},         {ScreenHighScores, MusicHighScores},
        {ScreenTitle, MusicTitle}, {ScreenHighScores, MusicHighScores},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(int(step.Screen));
        testsupport::ResetRecorders();
        FrameAskingFor(step.Screen);
        if (step.Music < 0) {
            EXPECT_TRUE(testsupport::MusicPlayed().empty());
        } else {
            ASSERT_EQ(testsupport::MusicPlayed().size(), 1u);
            EXPECT_EQ(testsupport::MusicPlayed()[0].Id, step.Music);
            EXPECT_EQ(testsupport::MusicPlayed()[0].Loops, -1);
        }
    }
}

}  // namespace
