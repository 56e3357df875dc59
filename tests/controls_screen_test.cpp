// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
// The Controls screen through whole frames: reached from the options screen's Back row, a key or
// pad button taken for an action, a key of another action refused, Escape keeping the binding,
// the defaults back, the file saved on leaving; and the texts naming the bound keys.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cstring>
#include <string>

#include "core/game.h"
#include "input/control.h"
#include "saves/save_files.h"
#include "screens/bound_key_texts.h"
#include "screens/controls_screen.h"
#include "screens/options_screen.h"
#include "tests/support/fake_devices.h"
#include "tests/support/program_fixture.h"

using namespace testsupport;

namespace {

struct PhysicalKey {
    Uint8 Scancode;
    Uint16 Sym;
    Uint16 Unicode;
};

void PushKey(Uint8 type, const PhysicalKey& key) {
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = key.Scancode;
    event.key.keysym.sym = static_cast<SDLKey>(key.Sym);
    event.key.keysym.unicode = key.Unicode;
    SDL_PushEvent(&event);
}

const PhysicalKey KeyA{38, SDLK_a, 'a'}, KeyQ{24, SDLK_q, 'q'}, KeyX{53, SDLK_x, 'x'};
const PhysicalKey Return{36, SDLK_RETURN, '\r'}, Escape{9, SDLK_ESCAPE, 27}, Right{114, SDLK_RIGHT, 0};
const PhysicalKey Down{116, SDLK_DOWN, 0};

}  // namespace

class ControlsScreen : public FreshUserFixture {
protected:
    void SetUp() override {
        FreshUserFixture::SetUp();
        SetJoystickLayout(0, 2, 11, 1);
        SetJoystickCount(1);
        StartProgram();
        game->CurrentScreen = ScreenControls;
        game->MenuCursor = 0;
        game->ScreenDrawn = 0;
        RunFrames(2);  // on show, and nothing pressed yet
    }
    // A tap as a player makes it, and the frames for it to be seen.
    void Tap(const PhysicalKey& key, int frames = 3) {
        PushKey(SDL_KEYDOWN, key);
        PushKey(SDL_KEYUP, key);
        RunFrames(frames);
    }
    void Bind(Uint8 row, const PhysicalKey& key) {
        while (game->MenuCursor != row) Tap(Down, 2);
        Tap(Return);
        Tap(key);
    }
};

TEST_F(ControlsScreen, TheOptionsBackRowLeadsToItAndBack) {
    game->CurrentScreen = ScreenOptions;
    game->MenuCursor = OptionsRowBack;
    RunFrames(2);
    Tap(Right);
    EXPECT_EQ(OptionsControlsChosen, 1);
    Tap(Return, 4);
    EXPECT_EQ(game->CurrentScreen, ScreenControls);
    EXPECT_EQ(game->MenuCursor, 0);

    game->MenuCursor = ControlsRowBack;
    Tap(Return, 20);
    EXPECT_EQ(game->CurrentScreen, ScreenOptions);
    EXPECT_EQ(game->MenuCursor, OptionsRowBack);
}

TEST_F(ControlsScreen, AKeyIsTakenAnotherActionsIsRefusedAndEscapeKeepsTheOld) {
    Bind(ActionLeft, KeyA);
    EXPECT_EQ(control->Keys[ActionLeft].Scancode, 38);
    EXPECT_EQ(control->Capture, CaptureOff);

    // X turns clockwise: refused for Right, with the reason on the screen.
    Bind(ActionRight, KeyX);
    EXPECT_EQ(control->Keys[ActionRight].Sym, SDLK_RIGHT);
    EXPECT_STREQ(ControlsMessage[0], "[X] is already used for");
    EXPECT_STREQ(ControlsMessage[1], "Turn Clockwise: not taken");

    // Escape during a capture keeps the binding and does not end the game.
    Tap(Return);
    EXPECT_EQ(control->Capture, CaptureWaiting);
    Tap(Escape);
    EXPECT_EQ(game->QuitRequested, 0);
    EXPECT_EQ(control->Keys[ActionRight].Sym, SDLK_RIGHT);
    EXPECT_EQ(control->Capture, CaptureOff);

    // The menu still answers to the arrows and Return, whatever Left is now.
    const Uint8 before = game->MenuCursor;
    Tap(Down, 2);
    EXPECT_EQ(game->MenuCursor, before + 1);
}

TEST_F(ControlsScreen, APadButtonIsTakenOnceThePadIsAtRest) {
    game->MenuCursor = ActionPause;
    SetJoystickButton(0, 0, true);  // the first button presses the row, and is still down
    RunFrames(2);
    EXPECT_EQ(control->Capture, CaptureWaiting);
    RunFrames(2);
    EXPECT_EQ(control->Capture, CaptureWaiting) << "the press that started it is no answer";
    SetJoystickButton(0, 0, false);
    RunFrames(2);
    SetJoystickButton(0, 3, true);
    RunFrames(2);
    SetJoystickButton(0, 3, false);
    EXPECT_EQ(control->Pads[ActionPause][0].Kind, PadButton);
    EXPECT_EQ(control->Pads[ActionPause][0].Index, 3);
    EXPECT_EQ(control->Capture, CaptureOff);
}

TEST_F(ControlsScreen, TheDefaultsComeBackAndLeavingSavesTheFile) {
    Bind(ActionPause, KeyQ);
    EXPECT_EQ(control->Keys[ActionPause].Sym, SDLK_q);
    EXPECT_STREQ(WithBoundKeys("Press [SPACE] To Play"), "Press [Q] To Play");
    EXPECT_STREQ(WithBoundKeys("Hit [SPACEBAR] to continue..."), "Hit [Q] to continue...");

    game->MenuCursor = ControlsRowBack;
    Tap(Return, 20);
    const std::string file = FileText(saveLocation->AppDataFolder + ControlsFileName);
    EXPECT_NE(file.find("24 113 5 0 0 0"), std::string::npos) << file;

    game->CurrentScreen = ScreenControls;
    game->MenuCursor = ControlsRowDefaults;
    RunFrames(2);
    Tap(Return);
    EXPECT_EQ(control->Keys[ActionPause].Sym, SDLK_SPACE);
    EXPECT_STREQ(ControlsMessage[0], "The default controls are back");
    const char* pauseHint = "Press [SPACE] To Play";
    EXPECT_EQ(WithBoundKeys(pauseHint), pauseHint) << "with the defaults every text is its own";
}
