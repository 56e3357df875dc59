// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// PollInput: directions in press-only and hold mode, the buttons, typed characters, the one
// event per frame that persists, the mouse and the joysticks.
#include <gtest/gtest.h>

#include <SDL.h>
#include <string>
#include <vector>

#include "core/game.h"
#include "input/control.h"
#include "screens/screen_table.h"
#include "tests/support/fake_devices.h"
#include "tests/support/program_fixture.h"

using namespace testsupport;

namespace {

// Keys held at one poll, as a string: u d l r for the cursor keys.
void HoldCursorKeys(const char* held) {
    const std::string keys = held;
    auto set = [&](char c, SDLKey sym) { keys.find(c) != std::string::npos ? PressKey(sym) : ReleaseKey(sym); };
    set('u', SDLK_UP);
    set('d', SDLK_DOWN);
    set('l', SDLK_LEFT);
    set('r', SDLK_RIGHT);
}

// The keys read as the screen's row says, as entering it sets them.
void TypeKeysOf(Uint8 screen) { control->ButtonKeysAreLetters = ScreenRowFor(screen)->Keys == KeysAreText; }

}  // namespace

class Input : public ProgramFixture {
protected:
    void Poll() { control->PollInput(); }
};

// Successive polls with the keys held at each, and the direction each poll gives.
struct DirectionCase {
    const char* Name;
    Uint8 PressOnly;
    std::vector<const char*> Held;
    std::vector<int> Expected;
};

class InputDirections : public Input, public testing::WithParamInterface<DirectionCase> {};

TEST_P(InputDirections, FollowPressAndHoldRules) {
    const DirectionCase& c = GetParam();
    control->DirectionOnPressOnly = c.PressOnly;
    ASSERT_EQ(c.Held.size(), c.Expected.size());
    for (size_t i = 0; i < c.Held.size(); ++i) {
        HoldCursorKeys(c.Held[i]);
        Poll();
        EXPECT_EQ(control->Direction[SlotKeyboard], c.Expected[i]) << c.Name << ", poll " << i;
        EXPECT_EQ(control->Direction[SlotAny], c.Expected[i]) << c.Name << ", poll " << i;
        EXPECT_EQ(control->Direction[SlotMouse], 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputDirections,
    testing::Values(DirectionCase{"press_down_once", 1, {"d", "d", "d", "", "d"}, {2, 0, 0, 0, 2}},
                    DirectionCase{"press_each", 1, {"l", "", "r", "u", ""}, {3, 0, 4, 1, 0}},
                    DirectionCase{"press_up_and_left_together_gives_left", 1, {"ul"}, {3}},
                    DirectionCase{"press_later_test_wins", 1, {"dlr"}, {4}},
                    DirectionCase{"press_new_key_while_other_held", 1, {"d", "dl", "dl"}, {2, 3, 0}},
                    DirectionCase{"hold_down_repeats", 0, {"d", "d", "d", ""}, {2, 2, 2, 0}},
                    DirectionCase{"hold_up_only_once", 0, {"u", "u", "", "u"}, {1, 0, 0, 1}},
                    DirectionCase{"hold_down_beats_new_up", 0, {"ud"}, {2}},
                    DirectionCase{"hold_down_over_left_over_right", 0, {"dlr", "lr", "r"}, {2, 3, 4}}),
    [](const testing::TestParamInfo<DirectionCase>& info) { return std::string(info.param.Name); });

// In hold mode the down/left/right held flags are not brought up to date, so a direction held
// while switching back to press-only still counts as a new press.
TEST_F(Input, HoldModeLeavesTheHeldFlagsOfDownLeftRightAlone) {
    control->DirectionOnPressOnly = 1;
    HoldCursorKeys("l");
    Poll();
    control->DirectionOnPressOnly = 0;
    HoldCursorKeys("");
    Poll();
    EXPECT_EQ(control->LeftHeld[SlotKeyboard], 1);
    HoldCursorKeys("d");
    Poll();
    EXPECT_EQ(control->DownHeld[SlotKeyboard], 0);
    control->DirectionOnPressOnly = 1;
    Poll();
    EXPECT_EQ(control->Direction[SlotKeyboard], DirectionDown);
}

TEST_F(Input, ZAndXAreButtonsOnTheirPressExceptOnTheNameEntry) {
    PressKey(SDLK_z);
    Poll();
    EXPECT_EQ(control->Button1[SlotKeyboard], 1);
    EXPECT_EQ(control->Button1[SlotAny], 1);
    EXPECT_EQ(control->Button1[SlotAnyButMouse], 1);
    EXPECT_EQ(control->Button2[SlotAny], 0);
    Poll();
    EXPECT_EQ(control->Button1[SlotAny], 0);
    ReleaseKey(SDLK_z);
    PressKey(SDLK_x);
    Poll();
    EXPECT_EQ(control->Button2[SlotKeyboard], 1);
    EXPECT_EQ(control->Button2[SlotAny], 1);
    EXPECT_EQ(control->Button1[SlotAny], 0);
    ReleaseKey(SDLK_x);
    Poll();

    // On the name entry Z is a letter only, and its held flag waits.
    TypeKeysOf(ScreenNameEntry);
    PressKey(SDLK_z);
    PushKeyDown(SDLK_z);
    Poll();
    EXPECT_EQ(control->Button1[SlotAny], 0);
    EXPECT_EQ(control->Button1Held[SlotKeyboard], 0);
    EXPECT_EQ(control->KeyChar, 'z');
    TypeKeysOf(ScreenTitle);
    Poll();
    EXPECT_EQ(control->Button1[SlotKeyboard], 1) << "the press counts once the name entry is left";
}

TEST_F(Input, PressingZOnAMenuGivesTheButtonAndTheLetter) {
    PressKey(SDLK_z);
    PushKeyDown(SDLK_z);
    Poll();
    EXPECT_EQ(control->Button1[SlotAny], 1);
    EXPECT_EQ(control->KeyChar, 'z');
}

struct KeyCase {
    SDLKey Sym;
    bool Shift;  // 0: none, else the left or right Shift below
    SDLKey ShiftKey;
    Uint8 Expected;
};

class InputKeys : public Input, public testing::WithParamInterface<KeyCase> {};

TEST_P(InputKeys, GiveTheirCharacter) {
    const KeyCase& c = GetParam();
    if (c.Shift) PressKey(c.ShiftKey);
    PushKeyDown(c.Sym);
    Poll();
    EXPECT_EQ(control->KeyChar, c.Expected) << "key " << c.Sym;
    EXPECT_EQ(game->QuitRequested, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, InputKeys,
    testing::Values(KeyCase{SDLK_BACKSPACE, false, SDLK_UNKNOWN, '<'}, KeyCase{SDLK_RETURN, false, SDLK_UNKNOWN, '>'},
                    KeyCase{SDLK_SPACE, false, SDLK_UNKNOWN, ' '}, KeyCase{SDLK_0, false, SDLK_UNKNOWN, '0'},
                    KeyCase{SDLK_9, false, SDLK_UNKNOWN, '9'}, KeyCase{SDLK_a, false, SDLK_UNKNOWN, 'a'},
                    KeyCase{SDLK_z, false, SDLK_UNKNOWN, 'z'}, KeyCase{SDLK_a, true, SDLK_LSHIFT, 'A'},
                    KeyCase{SDLK_z, true, SDLK_RSHIFT, 'Z'}, KeyCase{SDLK_m, true, SDLK_LSHIFT, 'M'},
                    KeyCase{SDLK_5, true, SDLK_LSHIFT, '5'}, KeyCase{SDLK_KP_PLUS, false, SDLK_UNKNOWN, '+'},
                    KeyCase{SDLK_KP0, false, SDLK_UNKNOWN, 0}, KeyCase{SDLK_KP_ENTER, false, SDLK_UNKNOWN, 0},
                    KeyCase{SDLK_F1, false, SDLK_UNKNOWN, 0}, KeyCase{SDLK_MINUS, false, SDLK_UNKNOWN, 0},
                    KeyCase{SDLK_CAPSLOCK, false, SDLK_UNKNOWN, 0}),
    [](const testing::TestParamInfo<KeyCase>& info) {
        return "sym" + std::to_string(int(info.param.Sym)) + (info.param.Shift ? "_shift" : "");
    });

TEST_F(Input, CapsLockIsNotConsulted) {
    SDL_SetModState(KMOD_CAPS);
    PushKeyDown(SDLK_q);
    Poll();
    EXPECT_EQ(control->KeyChar, 'q');
    SDL_SetModState(KMOD_NONE);
}

TEST_F(Input, OneEventPerFrameAndTheLastOnePersists) {
    PushKeyDown(SDLK_a);
    PushKeyDown(SDLK_b);
    PushKeyDown(SDLK_c);
    std::string typed;
    for (int i = 0; i < 5; ++i) {
        Poll();
        typed += static_cast<char>(control->KeyChar);
    }
    EXPECT_EQ(typed, "abccc");
    PushKeyUp(SDLK_c);
    Poll();
    EXPECT_EQ(control->KeyChar, 0);
    PushKeyDown(SDLK_d);
    PushMouseMotion(5, 5);
    Poll();
    EXPECT_EQ(control->KeyChar, 'd');
    Poll();
    EXPECT_EQ(control->KeyChar, 0);
    Poll();
    EXPECT_EQ(control->KeyChar, 0);
}

// The window's own events are not input: they neither delay the next key nor end a held one.
TEST_F(Input, WindowEventsTakeNoFrameOfTheirOwn) {
    PushKeyDown(SDLK_a);
    PushExpose();
    PushExpose();
    PushKeyDown(SDLK_b);
    PushExpose();
    std::string typed;
    for (int i = 0; i < 3; ++i) {
        Poll();
        typed += static_cast<char>(control->KeyChar);
    }
    EXPECT_EQ(typed, "abb");
    EXPECT_EQ(game->Event.type, SDL_KEYDOWN);
}

TEST_F(Input, EscapeAndTheCloseButtonRequestTheQuit) {
    PushKeyDown(SDLK_ESCAPE);
    Poll();
    EXPECT_EQ(game->QuitRequested, 1);
    EXPECT_EQ(control->KeyChar, 0);

    game->QuitRequested = 0;
    PushQuit();
    Poll();
    EXPECT_EQ(game->QuitRequested, 1);
}

TEST_F(Input, TheMouseGivesPositionAndButtonsButNoDirection) {
    SetMouse(123, 456, SDL_BUTTON_LMASK);
    Poll();
    EXPECT_EQ(control->MouseX, 123);
    EXPECT_EQ(control->MouseY, 456);
    EXPECT_EQ(control->Button1[SlotMouse], 1);
    EXPECT_EQ(control->Button1[SlotAny], 1);
    EXPECT_EQ(control->Button1[SlotAnyButMouse], 0);
    EXPECT_EQ(control->Direction[SlotMouse], 0);
    Poll();
    EXPECT_EQ(control->Button1[SlotMouse], 0);

    SetMouse(7, 8, SDL_BUTTON_LMASK | SDL_BUTTON_RMASK);
    Poll();
    EXPECT_EQ(control->Button1[SlotMouse], 0);
    EXPECT_EQ(control->Button2[SlotMouse], 1);
    EXPECT_EQ(control->Button2[SlotAny], 1);
    SetMouse(7, 8, SDL_BUTTON_MMASK);  // the middle button does nothing
    Poll();
    EXPECT_EQ(control->Button1[SlotAny] + control->Button2[SlotAny], 0);
}

// Presses counted from their events. Before each poll the cursor-left key does one thing:
// "t" a tap over before the poll (its down and up events only), "D" goes down and stays,
// "U" goes up, "" nothing; "tt" two taps, "Ut" up and a tap, and so on.
struct PressCase {
    const char* Name;
    Uint8 PressOnly;
    std::vector<const char*> Steps;
    std::vector<int> Expected;  // Direction slot 0 at each poll
    std::vector<int> NewPress;  // DirectionIsNewPress slot 0 at each poll
};

class InputPresses : public Input, public testing::WithParamInterface<PressCase> {};

TEST_P(InputPresses, EveryKeyDownIsOnePress) {
    const PressCase& c = GetParam();
    control->DirectionOnPressOnly = c.PressOnly;
    ASSERT_EQ(c.Steps.size(), c.Expected.size());
    ASSERT_EQ(c.Steps.size(), c.NewPress.size());
    for (size_t i = 0; i < c.Steps.size(); ++i) {
        for (const char* step = c.Steps[i]; *step; ++step) {
            if (*step == 't' || *step == 'D') PushKeyDown(SDLK_LEFT);
            if (*step == 't' || *step == 'U') PushKeyUp(SDLK_LEFT);
            if (*step == 'D') PressKey(SDLK_LEFT);
            if (*step == 'U') ReleaseKey(SDLK_LEFT);
        }
        Poll();
        EXPECT_EQ(control->Direction[SlotAny], c.Expected[i]) << c.Name << ", poll " << i;
        EXPECT_EQ(control->DirectionIsNewPress[SlotAny], c.NewPress[i]) << c.Name << ", poll " << i;
    }
}

constexpr int L = DirectionLeft;

INSTANTIATE_TEST_SUITE_P(
    Cases, InputPresses,
    testing::Values(
        PressCase{"press_tap_between_polls", 1, {"t", "", ""}, {L, 0, 0}, {1, 0, 0}},
        PressCase{"press_taps_in_neighbouring_frames", 1, {"t", "t", "t", ""}, {L, L, L, 0}, {1, 1, 1, 0}},
        PressCase{"press_two_taps_in_one_frame", 1, {"tt", "", ""}, {L, L, 0}, {1, 1, 0}},
        PressCase{"press_at_most_four_wait", 1, {"tttttt", "", "", "", ""}, {L, L, L, L, 0}, {1, 1, 1, 1, 0}},
        PressCase{"press_held_reports_once", 1, {"D", "", "", "U", ""}, {L, 0, 0, 0, 0}, {1, 0, 0, 0, 0}},
        PressCase{"press_let_go_and_pressed_again_within_a_frame", 1, {"D", "UD", "", "U"}, {L, L, 0, 0}, {1, 1, 0, 0}},
        PressCase{"press_tap_then_hold_next_frame", 1, {"t", "D", "", "U"}, {L, L, 0, 0}, {1, 1, 0, 0}},
        PressCase{"hold_tap_moves_one_frame", 0, {"t", "", ""}, {L, 0, 0}, {1, 0, 0}},
        PressCase{
            "hold_held_repeats_and_is_new_only_first", 0, {"D", "", "", "U", ""}, {L, L, L, 0, 0}, {1, 0, 0, 0, 0}},
        PressCase{"hold_taps_in_neighbouring_frames", 0, {"t", "t", ""}, {L, L, 0}, {1, 1, 0}},
        PressCase{"hold_pressed_again_while_held", 0, {"D", "UD", ""}, {L, L, L}, {1, 1, 0}}),
    [](const testing::TestParamInfo<PressCase>& info) { return std::string(info.param.Name); });

TEST_F(Input, ButtonKeysAndMouseButtonsCountTapsShorterThanAFrame) {
    PushKeyDown(SDLK_z);
    PushKeyUp(SDLK_z);
    PushKeyDown(SDLK_x);
    PushKeyUp(SDLK_x);
    Poll();
    EXPECT_EQ(control->Button1[SlotKeyboard], 1);
    EXPECT_EQ(control->Button2[SlotKeyboard], 1);
    EXPECT_EQ(control->Button1[SlotAnyButMouse], 1);
    Poll();
    EXPECT_EQ(control->Button1[SlotAny] + control->Button2[SlotAny], 0);

    // A click is placed where it was made, though the pointer has moved on; the wheel is no click.
    SetMouse(600, 600);
    PushMouseButton(SDL_BUTTON_LEFT, true, 100, 200);
    PushMouseButton(SDL_BUTTON_LEFT, false, 100, 200);
    PushMouseButton(SDL_BUTTON_WHEELUP, true, 300, 300);
    Poll();
    EXPECT_EQ(control->Button1[SlotMouse], 1);
    EXPECT_EQ(control->Button1[SlotAnyButMouse], 0);
    EXPECT_EQ(control->Button2[SlotMouse], 0);
    EXPECT_EQ(control->MouseX, 100);
    EXPECT_EQ(control->MouseY, 200);
    Poll();
    EXPECT_EQ(control->Button1[SlotMouse], 0);
    EXPECT_EQ(control->MouseX, 600);
    PushMouseButton(SDL_BUTTON_RIGHT, true, 30, 40);
    PushMouseButton(SDL_BUTTON_RIGHT, false, 30, 40);
    Poll();
    EXPECT_EQ(control->Button2[SlotMouse], 1);
    EXPECT_EQ(control->MouseX, 30);
    EXPECT_EQ(control->MouseY, 40);

    // Held through the poll: one press, as before.
    SetMouse(10, 10, SDL_BUTTON_LMASK);
    PushMouseButton(SDL_BUTTON_LEFT, true, 10, 10);
    Poll();
    Poll();
    EXPECT_EQ(control->Button1[SlotMouse], 0);
}

// The pause, next-track and win keys are presses: each key-down once, a tap between two polls
// too, while the held key's event, examined again, keeps asking for the action only.
TEST_F(Input, ThePlayingKeysArePressedOncePerKeyDown) {
    struct Case {
        SDLKey Sym;
        Uint8 Action;
    };
    for (const Case& c : {Case{SDLK_SPACE, ActionPause}, Case{SDLK_p, ActionNextTrack}, Case{SDLK_w, ActionWinKey}}) {
        SCOPED_TRACE(int(c.Sym));
        PushKeyDown(c.Sym);
        Poll();
        EXPECT_EQ(control->Pressed[c.Action], 1);
        Poll();
        EXPECT_EQ(control->Action[c.Action], 1) << "the held key's event is examined again";
        EXPECT_EQ(control->Pressed[c.Action], 0) << "but it is no new press";
        PushKeyUp(c.Sym);
        PushKeyDown(c.Sym);
        PushKeyUp(c.Sym);
        Poll();
        EXPECT_EQ(control->Pressed[c.Action], 1) << "a tap shorter than a frame";
        Poll();
        EXPECT_EQ(control->Pressed[c.Action], 0);
    }
}

TEST_F(Input, ZAndXTappedOnTheNameEntryAreNotKeptForTheNextScreen) {
    TypeKeysOf(ScreenNameEntry);
    PushKeyDown(SDLK_z);
    PushKeyUp(SDLK_z);
    Poll();
    EXPECT_EQ(control->KeyChar, 'z');
    EXPECT_EQ(control->Button1[SlotAny], 0);
    TypeKeysOf(ScreenTitle);
    Poll();
    Poll();
    EXPECT_EQ(control->Button1[SlotAny], 0);
}

// A letter's capital comes with its own event: Shift let go before the letter is examined, or
// pressed after it, changes nothing.
TEST_F(Input, ShiftIsTakenFromTheLettersOwnEvent) {
    PressKey(SDLK_LSHIFT);
    PushKeyDown(SDLK_b);
    PushKeyUp(SDLK_b);
    ReleaseKey(SDLK_LSHIFT);
    PushKeyDown(SDLK_o);
    PushKeyUp(SDLK_o);
    PressKey(SDLK_RSHIFT);
    PushKeyDown(SDLK_b);
    ReleaseKey(SDLK_RSHIFT);
    PushKeyUp(SDLK_b);
    PushKeyDown(SDLK_o);
    PressKey(SDLK_LSHIFT);  // held from here on, while the queued letters are examined
    std::string typed;
    for (int i = 0; i < 8; ++i) {
        Poll();
        if (control->KeyChar) typed += static_cast<char>(control->KeyChar);
    }
    EXPECT_EQ(typed, "BoBoo") << "the last o is held, so it repeats";
    ReleaseKey(SDLK_LSHIFT);
}

// However many events wait, the close and Escape take effect in the poll that sees them, and
// the keys before them still come one a frame.
TEST_F(Input, AQuitIsNeverLeftBehindWaitingEvents) {
    struct QuitCase {
        const char* Name;
        void (*Send)();
    };
    const QuitCase cases[] = {{"close", [] { PushQuit(); }}, {"escape", [] { PushKeyDown(SDLK_ESCAPE); }}};
    for (const QuitCase& c : cases) {
        ClearEvents();
        game->QuitRequested = 0;
        PushKeyDown(SDLK_a);
        PushKeyUp(SDLK_a);
        PushKeyDown(SDLK_b);
        for (int i = 0; i < 100; ++i) PushMouseMotion(i, i);
        c.Send();
        Poll();
        EXPECT_EQ(game->QuitRequested, 1) << c.Name;
        EXPECT_EQ(control->KeyChar, 'a') << c.Name;
        std::string typed;
        for (int i = 0; i < 4; ++i) {
            Poll();
            typed += control->KeyChar ? static_cast<char>(control->KeyChar) : '.';
        }
        EXPECT_EQ(typed, ".b..") << c.Name << ": the hundred motions are one, and end the held b";
    }
}

// Motions in a row are let into SDL's queue as one, so a moving mouse cannot fill it.
TEST_F(Input, TheQueueLetsInOneMotionInARow) {
    SDL_EventFilter filter = SDL_GetEventFilter();
    ASSERT_NE(filter, nullptr);
    SDL_Event motion{}, key{};
    motion.type = SDL_MOUSEMOTION;
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_a;
    EXPECT_EQ(filter(&key), 1);
    EXPECT_EQ(filter(&motion), 1);
    EXPECT_EQ(filter(&motion), 0);
    EXPECT_EQ(filter(&motion), 0);
    EXPECT_EQ(filter(&key), 1);
    EXPECT_EQ(filter(&motion), 1);
    EXPECT_EQ(filter(&motion), 0);
    ClearEvents();
    Poll();  // a poll empties the queue: the next motion is let in again
    EXPECT_EQ(filter(&motion), 1);
}

// A key down while the focus goes and comes back is up for the game until it is let go, even
// when SDL reports it down again (or sends its key-down anew) as the focus returns.
TEST_F(Input, NoKeyStaysHeldAcrossAFocusChange) {
    control->DirectionOnPressOnly = 0;
    PressKey(SDLK_a);
    PushKeyDown(SDLK_a);
    PressKey(SDLK_LEFT);
    PushKeyDown(SDLK_LEFT);
    Poll();
    EXPECT_EQ(control->Direction[SlotAny], DirectionLeft);
    EXPECT_EQ(control->KeyChar, 'a');
    PushKeyDown(SDLK_RIGHT);
    PushKeyUp(SDLK_RIGHT);  // a tap not yet reported when the focus goes
    PushFocusChange(false);
    PushFocusChange(true);
    PushKeyDown(SDLK_a);
    PushKeyDown(SDLK_LEFT);
    for (int i = 0; i < 5; ++i) {
        Poll();
        EXPECT_EQ(control->Direction[SlotAny], DirectionNone) << "poll " << i;
        EXPECT_NE(control->KeyChar, 'a') << "poll " << i << ": the key-downs sent with the focus are no typing";
    }
    ReleaseKey(SDLK_LEFT);
    ReleaseKey(SDLK_a);
    Poll();
    PressKey(SDLK_LEFT);
    PushKeyDown(SDLK_LEFT);
    Poll();
    EXPECT_EQ(control->Direction[SlotAny], DirectionLeft) << "a new press counts again";
    EXPECT_EQ(control->DirectionIsNewPress[SlotAny], 1);
}

// Joysticks are opened by start-up, so these tests start the program themselves.
class InputJoysticks : public FreshUserFixture {
protected:
    void Start(int joysticks) {
        SetJoystickCount(joysticks);
        StartProgram();
    }
    void Poll() { control->PollInput(); }
};

TEST_F(InputJoysticks, WithNoneTheirSlotsStayEmpty) {
    Start(0);
    ASSERT_FALSE(HasFatalFailure());
    SetJoystickAxis(0, 1, -32768);
    SetJoystickButton(0, 0, true);
    Poll();
    EXPECT_EQ(control->Direction[SlotJoystick1], 0);
    EXPECT_EQ(control->Button1[SlotJoystick1], 0);
    EXPECT_EQ(control->Direction[SlotAny], 0);
    EXPECT_EQ(control->Button1[SlotAny], 0);
    EXPECT_EQ(JoystickUpdateCount(), 0);
}

TEST_F(InputJoysticks, AxesPastHalfDeflectionAreDirections) {
    Start(1);
    ASSERT_FALSE(HasFatalFailure());
    struct AxisCase {
        int Axis;
        Sint16 Value;
        int Expected;
    };
    const AxisCase cases[] = {
        {1, -16384, DirectionUp},   {1, -16383, 0},
        {1, 16384, DirectionDown},  {1, 16383, 0},
        {0, -16384, DirectionLeft}, {0, -32768, DirectionLeft},
        {0, 16384, DirectionRight}, {0, 32767, DirectionRight},
    };
    for (const AxisCase& c : cases) {
        SetJoystickAxis(0, 0, 0);
        SetJoystickAxis(0, 1, 0);
        Poll();  // back at rest, so the next is a new press
        SetJoystickAxis(0, c.Axis, c.Value);
        Poll();
        EXPECT_EQ(control->Direction[SlotJoystick1], c.Expected) << "axis " << c.Axis << " at " << c.Value;
        EXPECT_EQ(control->Direction[SlotAny], c.Expected) << "axis " << c.Axis << " at " << c.Value;
    }
    EXPECT_EQ(JoystickUpdateCount(), 16);

    SetJoystickButton(0, 0, true);
    Poll();
    EXPECT_EQ(control->Button1[SlotJoystick1], 1);
    EXPECT_EQ(control->Button1[SlotAny], 1);
    EXPECT_EQ(control->Button1[SlotAnyButMouse], 1);
    Poll();
    EXPECT_EQ(control->Button1[SlotJoystick1], 0);
    SetJoystickButton(0, 1, true);
    Poll();
    EXPECT_EQ(control->Button2[SlotJoystick1], 1);
    EXPECT_EQ(control->Button2[SlotAny], 1);
}

TEST_F(InputJoysticks, HeldDiagonallyInHoldModeGivesDownOrTheSide) {
    Start(1);
    ASSERT_FALSE(HasFatalFailure());
    control->DirectionOnPressOnly = 0;
    SetJoystickAxis(0, 0, -20000);
    SetJoystickAxis(0, 1, 20000);
    Poll();
    EXPECT_EQ(control->Direction[SlotJoystick1], DirectionDown);
    SetJoystickAxis(0, 1, -20000);  // up and left: up once, then left while held
    Poll();
    EXPECT_EQ(control->Direction[SlotJoystick1], DirectionLeft);
    control->DirectionOnPressOnly = 1;
    SetJoystickAxis(0, 0, 0);
    Poll();
    Poll();
    EXPECT_EQ(control->Direction[SlotJoystick1], 0);
}

TEST_F(InputJoysticks, TwoJoysticksFillTheirOwnSlotsAndTheLastDeviceWins) {
    Start(2);
    ASSERT_FALSE(HasFatalFailure());
    SetJoystickAxis(1, 0, 32767);
    SetJoystickButton(1, 1, true);
    PressKey(SDLK_LEFT);
    Poll();
    EXPECT_EQ(control->Direction[SlotKeyboard], DirectionLeft);
    EXPECT_EQ(control->Direction[SlotJoystick1], 0);
    EXPECT_EQ(control->Direction[SlotJoystick2], DirectionRight);
    EXPECT_EQ(control->Direction[SlotAny], DirectionRight);
    EXPECT_EQ(control->Button2[SlotJoystick2], 1);
    EXPECT_EQ(control->Button2[SlotAny], 1);
    EXPECT_EQ(JoystickUpdateCount(), 1) << "one update serves both joysticks";

    SetJoystickButton(1, 0, true);
    Poll();
    EXPECT_EQ(control->Button1[SlotJoystick2], 1);
    EXPECT_EQ(control->Button1[SlotAnyButMouse], 1);
}
