// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
// The action table: each action's default key on every keyboard layout, keys bound elsewhere,
// the menus' fixed keys, typed characters of other layouts, and the pads (hat, stick, buttons,
// Start, plugged in while the game runs).
#include <gtest/gtest.h>

#include <SDL.h>
#include <cstring>
#include <string>
#include <vector>

#include "core/game.h"
#include "input/control.h"
#include "input/pads.h"
#include "screens/screen_table.h"
#include "tests/support/fake_devices.h"
#include "tests/support/program_fixture.h"

using namespace testsupport;

namespace {

// A key event as an X keyboard gives it: the physical key, the layout's symbol and character.
struct PhysicalKey {
    Uint8 Scancode;
    Uint16 Sym;
    Uint16 Unicode;
};

SDL_Event KeyEvent(Uint8 type, const PhysicalKey& key, bool shift) {
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = key.Scancode;
    event.key.keysym.sym = static_cast<SDLKey>(key.Sym);
    event.key.keysym.unicode = key.Unicode;
    event.key.keysym.mod = shift ? KMOD_LSHIFT : KMOD_NONE;
    return event;
}

void Down(const PhysicalKey& key, bool shift = false) {
    SDL_Event e = KeyEvent(SDL_KEYDOWN, key, shift);
    SDL_PushEvent(&e);
}
void Up(const PhysicalKey& key) {
    SDL_Event e = KeyEvent(SDL_KEYUP, key, false);
    SDL_PushEvent(&e);
}

}  // namespace

class InputActions : public ProgramFixture {
protected:
    void Poll() { control->PollInput(); }
    // A tap that goes down and up before the poll, and the poll that examines its key-down
    // (after the polls that take what still waits of the taps before).
    void Tap(const PhysicalKey& key, bool shift = false) {
        while (control->WaitingEventCount > 0) Poll();
        Down(key, shift);
        Up(key);
        Poll();
    }
};

// What each physical key gives on four layouts, as classic SDL 1.2 reports it under X (probed
// with setxkbmap and XTest): the US keys Z, W, Space and Left, and what is typed.
struct LayoutCase {
    const char* Name;
    PhysicalKey Z, W;  // the keys at the US Z and W
    Uint8 TypedZ, TypedW;
};

class InputLayouts : public InputActions, public testing::WithParamInterface<LayoutCase> {};

TEST_P(InputLayouts, TheDefaultsSitWhereTheyDoOnAUsKeyboard) {
    const LayoutCase& c = GetParam();
    const PhysicalKey space{65, SDLK_SPACE, ' '}, left{113, SDLK_LEFT, 0}, ret{36, SDLK_RETURN, '\r'};
    game->CurrentScreen = ScreenTitle;
    Tap(c.Z);
    EXPECT_EQ(control->Button1[SlotKeyboard], 1) << c.Name << ": the turn at the US Z";
    EXPECT_EQ(control->Button2[SlotKeyboard], 0) << c.Name;
    EXPECT_EQ(control->KeyChar, c.TypedZ) << c.Name;
    Tap(c.W);
    EXPECT_EQ(control->Action[ActionWinKey], 1) << c.Name << ": the win key at the US W";
    EXPECT_EQ(control->Button1[SlotKeyboard], 0) << c.Name;
    EXPECT_EQ(control->KeyChar, c.TypedW) << c.Name;
    Tap(space);
    EXPECT_EQ(control->Action[ActionPause], 1) << c.Name;
    EXPECT_EQ(control->KeyChar, ' ') << c.Name;
    Tap(ret);
    EXPECT_EQ(control->Action[ActionConfirm], 1) << c.Name;
    Tap(left);
    EXPECT_EQ(control->Direction[SlotKeyboard], DirectionLeft) << c.Name;

    // Held: the physical key is found down until its key-up, whatever symbol it gives.
    control->DirectionOnPressOnly = 0;
    Down(c.Z);
    Poll();
    EXPECT_EQ(control->Button1[SlotKeyboard], 1) << c.Name;
    EXPECT_EQ(control->Button1Held[SlotKeyboard], 1) << c.Name;
    Poll();
    EXPECT_EQ(control->Button1Held[SlotKeyboard], 1) << c.Name << ": still held";
    Up(c.Z);
    Poll();
    EXPECT_EQ(control->Button1Held[SlotKeyboard], 0) << c.Name;

    // A capital with Shift, from the layout or from the key's place.
    Tap(c.Z, true);
    EXPECT_EQ(control->KeyChar, c.TypedZ - 'a' + 'A') << c.Name;
}

INSTANTIATE_TEST_SUITE_P(Table, InputLayouts,
                         testing::Values(LayoutCase{"us", {52, SDLK_z, 'z'}, {25, SDLK_w, 'w'}, 'z', 'w'},
                                         LayoutCase{
                                             "ru", {52, SDLK_WORLD_49, 0x44F}, {25, SDLK_WORLD_35, 0x446}, 'z', 'w'},
                                         LayoutCase{"fr", {52, SDLK_w, 'w'}, {25, SDLK_z, 'z'}, 'w', 'z'},
                                         LayoutCase{"de", {52, SDLK_y, 'y'}, {25, SDLK_w, 'w'}, 'y', 'w'}),
                         [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.Name); });

// The layout's own letters where they are Latin-1; Caps Lock is not consulted.
TEST_F(InputActions, NamesAreTypedWithTheLayoutsLatin1Letters) {
    struct TypedCase {
        const char* Name;
        PhysicalKey Key;
        bool Shift;
        Uint8 Expected;
    };
    const TypedCase cases[] = {
        {"de o umlaut", {47, SDLK_WORLD_86, 0xF6}, false, 0xF6},
        {"de O umlaut", {47, SDLK_WORLD_86, 0xD6}, true, 0xD6},
        {"de sharp s", {20, SDLK_WORLD_63, 0xDF}, false, 0xDF},
        {"fr e acute", {11, SDLK_WORLD_73, 0xE9}, false, 0xE9},
        {"fr shifted e acute key is 2", {11, SDLK_WORLD_73, '2'}, true, '2'},
        {"fr ampersand is no character", {10, SDLK_AMPERSAND, '&'}, false, 0},
        {"fr shifted ampersand key is 1", {10, SDLK_AMPERSAND, '1'}, true, '1'},
        {"us caps lock alone gives the small letter", {38, SDLK_a, 'A'}, false, 'a'},
        {"us shifted digit stays the digit", {10, SDLK_1, '!'}, true, '1'},
        {"us semicolon", {47, SDLK_SEMICOLON, ';'}, false, 0},
        {"ru key off the letter rows", {34, SDLK_WORLD_69, 0x445}, false, 0},
        {"ru capital from the key's place", {38, SDLK_WORLD_70, 0x424}, true, 'A'},
        {"return", {36, SDLK_RETURN, '\r'}, false, '>'},
        {"backspace", {22, SDLK_BACKSPACE, '\b'}, false, '<'},
    };
    for (const TypedCase& c : cases) {
        ClearEvents();
        Tap(c.Key, c.Shift);
        EXPECT_EQ(control->KeyChar, c.Expected) << c.Name;
    }
}

TEST_F(InputActions, KeysBoundElsewhereReplaceTheDefaultsInAGameButNotTheMenuKeys) {
    const PhysicalKey a{38, SDLK_a, 'a'}, q{24, SDLK_q, 'q'}, w{25, SDLK_w, 'w'};
    const PhysicalKey left{113, SDLK_LEFT, 0}, space{65, SDLK_SPACE, ' '}, ret{36, SDLK_RETURN, '\r'};
    control->Keys[ActionLeft] = KeyBinding{38, SDLK_a};
    control->Keys[ActionPause] = KeyBinding{24, SDLK_q};
    control->Keys[ActionTurnAnticlockwise] = KeyBinding{25, SDLK_w};
    control->Keys[ActionWinKey] = KeyBinding{0, 0};
    control->Keys[ActionConfirm] = KeyBinding{38, SDLK_a};

    // In a game: only the bound keys.
    game->CurrentScreen = ScreenPlaying;
    control->DirectionOnPressOnly = 0;
    Tap(a);
    EXPECT_EQ(control->Direction[SlotAny], DirectionLeft);
    Tap(left);
    EXPECT_EQ(control->Direction[SlotAny], DirectionNone) << "the arrow is no longer Left in a game";
    Tap(q);
    EXPECT_EQ(control->Action[ActionPause], 1);
    Tap(space);
    EXPECT_EQ(control->Action[ActionPause], 0);
    Tap(w);
    EXPECT_EQ(control->Button1[SlotAny], 1);
    EXPECT_EQ(control->Action[ActionWinKey], 0) << "a turn bound to W is no win key";

    // On a menu the arrows and Return work as well, whatever is bound.
    game->CurrentScreen = ScreenTitle;
    control->DirectionOnPressOnly = 1;
    Tap(left);
    EXPECT_EQ(control->Direction[SlotAny], DirectionLeft);
    Tap(a);
    EXPECT_EQ(control->Direction[SlotAny], DirectionLeft);
    EXPECT_EQ(control->Action[ActionConfirm], 1);
    Tap(ret);
    EXPECT_EQ(control->Action[ActionConfirm], 1);

    // On the name entry the bound keys type; only Return confirms.
    game->CurrentScreen = ScreenNameEntry;
    control->ButtonKeysAreLetters = ScreenRowFor(ScreenNameEntry)->Keys == KeysAreText;  // as entering it sets
    Tap(a);
    EXPECT_EQ(control->KeyChar, 'a');
    EXPECT_EQ(control->Action[ActionConfirm], 0);
    Tap(w);
    EXPECT_EQ(control->Button1[SlotAny], 0);
    Tap(ret);
    EXPECT_EQ(control->Action[ActionConfirm], 1);
}

TEST_F(InputActions, EscapeAndTheKeyBoundToQuitLeave) {
    control->Keys[ActionBack] = KeyBinding{24, SDLK_q};
    Tap(PhysicalKey{24, SDLK_q, 'q'});
    EXPECT_EQ(game->QuitRequested, 1);
    game->QuitRequested = 0;
    Tap(PhysicalKey{9, SDLK_ESCAPE, 27});
    EXPECT_EQ(game->QuitRequested, 1) << "Escape always leaves";
}

// A key held through a focus change is up until it is let go, found by its physical place too.
TEST_F(InputActions, APhysicalKeyHeldThroughAFocusChangeIsUp) {
    const PhysicalKey z{52, SDLK_WORLD_49, 0x44F};
    Down(z);
    PressKey(SDLK_WORLD_49);
    Poll();
    EXPECT_EQ(control->Button1Held[SlotKeyboard], 1);
    PushFocusChange(false);
    PushFocusChange(true);
    Down(z);  // sent anew with the focus
    Poll();
    Poll();
    EXPECT_EQ(control->Button1Held[SlotKeyboard], 0);
    EXPECT_EQ(control->Button1[SlotKeyboard], 0);
    Up(z);
    ReleaseKey(SDLK_WORLD_49);
    Poll();
    Tap(z);
    EXPECT_EQ(control->Button1[SlotKeyboard], 1) << "a new press counts again";
}

// Pads: started with the pads plugged in, as a player starts the game.
class InputPads : public FreshUserFixture {
protected:
    void Start(int pads, int axes, int buttons, int hats) {
        for (int pad = 0; pad < pads; ++pad) SetJoystickLayout(pad, axes, buttons, hats);
        SetJoystickCount(pads);
        StartProgram();
    }
    void Poll() { control->PollInput(); }
    void TearDown() override {
        EXPECT_EQ(JoystickFaults(), 0) << "no call real SDL would refuse";
        FreshUserFixture::TearDown();
    }
};

TEST_F(InputPads, TheHatAndTheLeftStickMoveLikeTheArrows) {
    Start(1, 4, 11, 1);
    ASSERT_FALSE(HasFatalFailure());
    struct PadCase {
        const char* Name;
        Uint8 Hat;
        int Axis;
        Sint16 Value;
        int Expected;
    };
    const PadCase cases[] = {
        {"hat up", SDL_HAT_UP, 0, 0, DirectionUp},
        {"hat down", SDL_HAT_DOWN, 0, 0, DirectionDown},
        {"hat left", SDL_HAT_LEFT, 0, 0, DirectionLeft},
        {"hat right", SDL_HAT_RIGHT, 0, 0, DirectionRight},
        {"hat down-left, later test wins", SDL_HAT_LEFTDOWN, 0, 0, DirectionLeft},
        {"stick left", SDL_HAT_CENTERED, 0, -20000, DirectionLeft},
        {"stick down", SDL_HAT_CENTERED, 1, 20000, DirectionDown},
        {"right stick is no direction", SDL_HAT_CENTERED, 2, -32768, DirectionNone},
        {"stick below half", SDL_HAT_CENTERED, 0, 16383, DirectionNone},
    };
    for (const PadCase& c : cases) {
        SetJoystickHat(0, 0, SDL_HAT_CENTERED);
        for (int axis = 0; axis < 4; ++axis) SetJoystickAxis(0, axis, 0);
        Poll();
        SetJoystickHat(0, 0, c.Hat);
        SetJoystickAxis(0, c.Axis, c.Value);
        Poll();
        EXPECT_EQ(control->Direction[SlotJoystick1], c.Expected) << c.Name;
        EXPECT_EQ(control->Direction[SlotAny], c.Expected) << c.Name;
    }
}

TEST_F(InputPads, ButtonsTurnAndStartPausesAndConfirms) {
    struct StartCase {
        int Buttons;
        int Start;  // 255: none
    };
    const StartCase starts[] = {{2, 255}, {7, 255}, {8, 7}, {10, 9}, {11, 7}, {12, 7}, {13, 9}, {16, 9}};
    for (const StartCase& c : starts) EXPECT_EQ(StartLikeButton(Uint8(c.Buttons)), c.Start) << c.Buttons;

    Start(1, 2, 11, 1);
    ASSERT_FALSE(HasFatalFailure());
    SetJoystickButton(0, 0, true);
    Poll();
    EXPECT_EQ(control->Button1[SlotJoystick1], 1);
    EXPECT_EQ(control->Button1[SlotAnyButMouse], 1);
    SetJoystickButton(0, 0, false);
    SetJoystickButton(0, 1, true);
    Poll();
    EXPECT_EQ(control->Button2[SlotAny], 1);
    SetJoystickButton(0, 1, false);
    SetJoystickButton(0, 7, true);
    Poll();
    EXPECT_EQ(control->Action[ActionPause], 1);
    EXPECT_EQ(control->Action[ActionConfirm], 1);
    EXPECT_EQ(control->Button1[SlotAny], 0);
    Poll();
    EXPECT_EQ(control->Action[ActionPause], 0) << "on its press only";
    SetJoystickButton(0, 7, false);
    Poll();

    // Bound elsewhere: button 3 pauses, the hat's right is the turn.
    control->Pads[ActionPause][0] = PadBinding{PadButton, 3};
    control->Pads[ActionTurnAnticlockwise][0] = PadBinding{PadHat, 1};
    control->Pads[ActionRight][0] = PadBinding{PadNone, 0};
    SetJoystickButton(0, 3, true);
    SetJoystickHat(0, 0, SDL_HAT_RIGHT);
    Poll();
    EXPECT_EQ(control->Action[ActionPause], 1);
    EXPECT_EQ(control->Button1[SlotAny], 1);
    EXPECT_EQ(control->Direction[SlotAny], DirectionNone);
}

TEST_F(InputPads, APadPluggedInIsFoundAtMostOnceASecondWhileNoneIsOpen) {
    Start(0, 2, 11, 1);
    ASSERT_FALSE(HasFatalFailure());
    const int scans = JoystickScanCount();
    control->LookForNewPads();
    EXPECT_EQ(JoystickScanCount(), scans) << "not within a second of start-up's";
    PlugJoystick(0, true);
    SDL_Delay(1000);
    control->LookForNewPads();
    EXPECT_EQ(JoystickScanCount(), scans + 1);
    ASSERT_TRUE(control->Joystick[0] != nullptr);
    EXPECT_TRUE(JoystickIsOpen(0));
    SetJoystickHat(0, 0, SDL_HAT_LEFT);
    Poll();
    EXPECT_EQ(control->Direction[SlotAny], DirectionLeft);
    SDL_Delay(5000);
    control->LookForNewPads();
    EXPECT_EQ(JoystickScanCount(), scans + 1) << "no re-scan while a pad is open";

    // With none open, once a second however often it is asked.
    control->Joystick[0] = nullptr;
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    PlugJoystick(0, false);
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    const int before = JoystickScanCount();
    for (int frame = 0; frame < 64; ++frame) {  // three seconds of frames
        control->LookForNewPads();
        SDL_Delay(47);
    }
    EXPECT_EQ(JoystickScanCount() - before, 3);
}

// The title screen looks for pads on its own.
TEST_F(InputPads, TheTitleFindsAPadPluggedInAfterStartUp) {
    Start(0, 2, 11, 1);
    ASSERT_FALSE(HasFatalFailure());
    game->CurrentScreen = ScreenTitle;
    PlugJoystick(0, true);
    RunFrames(30);
    EXPECT_TRUE(control->Joystick[0] != nullptr);
}
