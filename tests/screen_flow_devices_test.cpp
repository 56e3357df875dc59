// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The whole game with one device alone: a joystick, or the mouse wherever the screens take it.
// Through the real frame loop on the virtual clock, from the first message back to the saved files.
#include <gtest/gtest.h>

#include "app/program.h"
#include "audio/audio.h"
#include "core/game.h"
#include "engine/brikka_engine.h"
#include "input/control.h"
#include "tests/support/fake_devices.h"
#include "tests/support/program_fixture.h"

using namespace testsupport;

namespace {

enum {
    ButtonLeftX = 200,  // the 240-pixel buttons, centred
    ButtonInsideX = 320,
    TitleButtonY = 230,         // + 50 per row
    BottomButtonInsideY = 610,  // the bottom button at y 596
    PressFrames = 40,           // a button's press animation, its fade and some spare
    GameFrames = 40000,         // far more than gravity needs to top out a well
};

class OneDevice : public FreshUserFixture {
protected:
    void TapJoystickButton() {
        SetJoystickButton(0, 0, true);
        RunFrames(1);
        SetJoystickButton(0, 0, false);
        RunFrames(1);
    }

    void TapJoystick(int axis, Sint16 value) {
        SetJoystickAxis(0, axis, value);
        RunFrames(1);
        SetJoystickAxis(0, axis, 0);
        RunFrames(1);
    }

    void Click(int x, int y) {
        SetMouse(x, y, 1);
        RunFrames(1);
        SetMouse(x, y, 0);
        RunFrames(1);
    }

    void ExpectScreenWithin(Uint8 screen, int frames) {
        ASSERT_GE(RunFramesUntilScreen(screen, frames), 0)
            << "waiting for screen " << int(screen) << ", still on " << int(game->CurrentScreen);
    }

    // The finished game did not place: the tables follow with their Back button highlighted.
    void FinishGame() {
        ExpectScreenWithin(ScreenGameOver, GameFrames);
        ExpectScreenWithin(ScreenStaff, 200);
        ExpectScreenWithin(ScreenHighScores, 5);
        EXPECT_EQ(engine->NewHighScorePlace, PlaceNone);
        EXPECT_EQ(game->MenuCursor, 1);
    }
};

TEST_F(OneDevice, AJoystickAloneGoesFromTheFirstMessageThroughAGameToExit) {
    SetJoystickCount(1);
    StartProgram();

    for (Uint8 next : {ScreenSdlLogo, ScreenMakerLogo, ScreenTitle}) {
        TapJoystickButton();
        ExpectScreenWithin(next, 3);
    }

    // Start is highlighted; its press completes and the music choice follows.
    TapJoystickButton();
    ExpectScreenWithin(ScreenNewGame, PressFrames);
    TapJoystick(0, 32767);  // the next track
    EXPECT_EQ(audio->InGameTrack, 1);
    TapJoystickButton();
    ExpectScreenWithin(ScreenPlaying, 3);

    // Held down, every piece drops at once to the stack in the middle until one has no room.
    SetJoystickAxis(0, 1, 32767);
    FinishGame();
    SetJoystickAxis(0, 1, 0);
    EXPECT_GT(engine->Score, 0u) << "the soft drop scores";

    TapJoystickButton();  // Back
    ExpectScreenWithin(ScreenTitle, PressFrames);
    for (int row = 0; row < 5; ++row) TapJoystick(1, 32767);
    EXPECT_EQ(game->MenuCursor, 5);
    TapJoystickButton();  // Exit
    RunFrames(PressFrames);
    EXPECT_EQ(game->QuitRequested, 1);
    ShutDown();
    EXPECT_TRUE(FileExists(SettingsPath));
    EXPECT_TRUE(FileExists(HighScorePath));
}

TEST_F(OneDevice, TheMouseAloneGoesFromTheFirstMessageThroughTheMenusAndAGameToExit) {
    StartProgram();
    for (Uint8 next : {ScreenSdlLogo, ScreenMakerLogo, ScreenTitle}) {
        Click(10, 10);
        ExpectScreenWithin(next, 3);
    }

    // Options, a click on the left half of the game mode row, and Back.
    Click(ButtonInsideX, TitleButtonY + 50 + 20);
    ExpectScreenWithin(ScreenOptions, PressFrames);
    const Uint8 chosen = GameModeCount - 2;  // two to the left of Original
    Click(100, 60);
    EXPECT_EQ(engine->GameMode, GameModeCount - 1) << "left of Original";
    Click(100, 60);
    EXPECT_EQ(engine->GameMode, chosen);
    Click(ButtonInsideX, BottomButtonInsideY);
    ExpectScreenWithin(ScreenTitle, PressFrames);

    // Start, then any click starts the game; gravity alone tops out the well.
    Click(ButtonLeftX + 1, TitleButtonY + 1);
    ExpectScreenWithin(ScreenNewGame, PressFrames);
    Click(600, 600);
    ExpectScreenWithin(ScreenPlaying, 3);
    EXPECT_EQ(engine->GameMode, chosen);
    FinishGame();

    Click(ButtonInsideX, BottomButtonInsideY);  // Back
    ExpectScreenWithin(ScreenTitle, PressFrames);
    Click(ButtonInsideX, TitleButtonY + 5 * 50 + 20);  // Exit
    RunFrames(PressFrames);
    EXPECT_EQ(game->QuitRequested, 1);
    ShutDown();
    EXPECT_EQ(FileText(SettingsPath).rfind(std::to_string(chosen) + "\n", 0), 0u) << "the mode was saved";
}

}  // namespace
