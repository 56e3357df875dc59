// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The start-up chain: first message, media-library logo, maker logo, title.
#include "audio/audio.h"
#include "screens/screens.h"
#include "tests/screen_test_helpers.h"

using namespace screentest;

namespace {

class IntroScreens : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        QuietInput();
    }
    void TearDown() override {
        SaveScreenshotOnFailure("intro_screens_failure");
        ProgramFixture::TearDown();
    }

    // Puts the chain on screen as the screen before it would have left it.
    static void Enter(Uint8 screen) {
        game->CurrentScreen = screen;
        game->ScreenDrawn = 0;
        IntroTimer = screen == ScreenSdlLogo ? 160 : 200;
    }
};

struct IntroScreenCase {
    const char* Name;
    Uint8 Screen;
    void (*Handler)();
    Uint8 Next;
    Uint16 NextTimer;  // IntroTimer after leaving, for the screen that follows (0: not set)
};

// clang-format off
const IntroScreenCase IntroScreenCases[] = {
    {"first message", ScreenFirstMessage, RunFirstMessageScreen, ScreenSdlLogo, 160},
    {"library logo", ScreenSdlLogo, RunSdlLogoScreen, ScreenMakerLogo, 200},
    {"maker logo", ScreenMakerLogo, RunMakerLogoScreen, ScreenTitle, 0},
};
// clang-format on

struct SkipInput {
    const char* Name;
    Uint8 KeyChar;
    Uint8 Button1;
    Uint8 Button2;
    bool Skips;
};

// clang-format off
const SkipInput SkipInputs[] = {
    {"space bar", ' ', 0, 0, true},
    {"Z, left click or joystick button 0", 'z', 1, 0, true},
    {"X, right click or joystick button 1", 'x', 0, 1, true},
    {"Enter", '>', 0, 0, false},
    {"another letter", 'q', 0, 0, false},
};
// clang-format on

// Every frame of a fade stays on show this long.
const Uint32 FadeFrameHoldMs = 17;

// The skip is taken on the very frame that draws and fades the screen in.
TEST_F(IntroScreens, SkipInputsLeaveOnTheDrawingFrame) {
    for (const IntroScreenCase& screen : IntroScreenCases) {
        for (const SkipInput& input : SkipInputs) {
            SCOPED_TRACE(std::string(screen.Name) + ", " + input.Name);
            Enter(screen.Screen);
            testsupport::ResetRecorders();
            testsupport::TypeDefaultKey(input.KeyChar);
            control->Button1[SlotAny] = input.Button1;
            control->Button2[SlotAny] = input.Button2;
            Frame(screen.Handler);
            if (input.Skips) {
                EXPECT_EQ(game->CurrentScreen, screen.Next);
                EXPECT_EQ(game->ScreenDrawn, 0);
                EXPECT_EQ(testsupport::FlipCount(), 7) << "the fade-in's six frames, the quick fade-out's one";
                EXPECT_EQ(testsupport::Delays(), std::vector<Uint32>(7, FadeFrameHoldMs))
                    << "each fade frame held, and no pause after a skip";
                EXPECT_EQ(game->NextFrameTicks, SDL_GetTicks()) << "the next screen starts at once";
                if (screen.NextTimer) {
                    EXPECT_EQ(IntroTimer, screen.NextTimer);
                }
            } else {
                EXPECT_EQ(game->CurrentScreen, screen.Screen);
                EXPECT_EQ(game->ScreenDrawn, 1);
                EXPECT_EQ(testsupport::FlipCount(), 6) << "fade-in only";
                EXPECT_EQ(testsupport::Delays(), std::vector<Uint32>(6, FadeFrameHoldMs)) << "each fade frame held";
            }
        }
    }
}

// A Space that skipped is often still down when the next screen has faded in (a tap outlasts
// the quick fade). Down while the skipped screen faded in, it skips each next screen on the
// frame after its fade-in; pressed later, it is a tap: the next screen stays
// until a new press, or until the Space is still down a quarter of a second after it skipped.
// A button on a fade-in frame skips at once.
TEST_F(IntroScreens, ASpaceThatSkippedSkipsTheNextScreenOnlyWhenHeldOn) {
    struct Case {
        const char* Name;
        int FramesBefore;  // frames of the skipped screen after its fade-in frame, before Space
        Uint8 FrameAfter;  // what the frame after the next screen's fade-in sees
        Uint32 Later;      // then, ms later, Space still down on another frame (0: no)
        bool Skips;        // the next screen is skipped by that Space
    };
    // clang-format off
    const Case cases[] = {
        {"held from the start",             0, ' ', 0,   true},
        {"pressed during the fade-in",      1, ' ', 0,   true},
        {"a tap, still down",               2, ' ', 0,   false},
        {"a tap, still down and held on",   2, ' ', 150, true},
        {"a tap, over by then",             2, 0,   0,   false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const IntroScreenCase& screen : IntroScreenCases) {
            if (screen.Next == ScreenTitle) continue;
            SCOPED_TRACE(screen.Name);
            void (*const next)() = screen.Next == ScreenSdlLogo ? RunSdlLogoScreen : RunMakerLogoScreen;
            Enter(screen.Screen);
            for (int frame = 0; frame < c.FramesBefore; ++frame) Frame(screen.Handler);
            testsupport::TypeDefaultKey(' ');
            Frame(screen.Handler);
            ASSERT_EQ(game->CurrentScreen, screen.Next);
            testsupport::TypeDefaultKey(' ');
            Frame(next);
            EXPECT_EQ(game->CurrentScreen, screen.Next) << "the fade-in frame takes no carried Space";
            EXPECT_EQ(game->ScreenDrawn, 1);
            testsupport::TypeDefaultKey(c.FrameAfter);
            Frame(next);
            if (c.Later) {
                EXPECT_EQ(game->CurrentScreen, screen.Next) << "not yet held on";
                testsupport::Advance(c.Later);
                testsupport::TypeDefaultKey(' ');
                Frame(next);
            }
            EXPECT_EQ(game->CurrentScreen != screen.Next, c.Skips);
            if (game->CurrentScreen == screen.Next && !c.FrameAfter) {
                testsupport::TypeDefaultKey(' ');
                Frame(next);
                EXPECT_NE(game->CurrentScreen, screen.Next) << "a new press after the tap";
            }
        }
    }
    Enter(ScreenFirstMessage);
    testsupport::TypeDefaultKey(' ');
    Frame(RunFirstMessageScreen);
    control->Button1[SlotAny] = 1;
    Frame(RunSdlLogoScreen);
    EXPECT_EQ(game->CurrentScreen, ScreenMakerLogo) << "a button on the fade-in frame";
}

// The whole chain without a key after the first: the message waits for ever, the library logo
// lasts 160 frames and the maker logo 200, both counting their drawing frame; the title music
// starts once, on the maker logo.
TEST_F(IntroScreens, LogoScreensLastTheirFramesAndTheMakerLogoStartsTheTitleMusic) {
    game->CurrentScreen = ScreenFirstMessage;
    game->ScreenDrawn = 0;
    Frames(RunFirstMessageScreen, 500);
    EXPECT_EQ(game->CurrentScreen, ScreenFirstMessage) << "no time limit";
    EXPECT_TRUE(testsupport::MusicPlayed().empty());

    testsupport::TypeDefaultKey(' ');
    Frame(RunFirstMessageScreen);
    ASSERT_EQ(game->CurrentScreen, ScreenSdlLogo);

    int frames = 0;
    while (game->CurrentScreen == ScreenSdlLogo && frames < 1000) {
        Frame(RunSdlLogoScreen);
        ++frames;
    }
    EXPECT_EQ(frames, 160);
    ASSERT_EQ(game->CurrentScreen, ScreenMakerLogo);
    EXPECT_TRUE(testsupport::MusicPlayed().empty()) << "no music before the maker logo";

    frames = 0;
    while (game->CurrentScreen == ScreenMakerLogo && frames < 1000) {
        Frame(RunMakerLogoScreen);
        ++frames;
    }
    EXPECT_EQ(frames, 200);
    EXPECT_EQ(game->CurrentScreen, ScreenTitle);

    ASSERT_EQ(testsupport::MusicPlayed().size(), 1u);
    EXPECT_EQ(testsupport::MusicPlayed()[0].Id, MusicTitle);
    EXPECT_EQ(testsupport::MusicPlayed()[0].Loops, -1);
    // The first message was skipped: its fade-in, a quick fade-out and no pause. The logos ran
    // out: the fade-in, the whole fade-out and the pause.
    std::vector<Uint32> held(7, FadeFrameHoldMs);
    for (int transition = 1; transition < 3; ++transition) {
        held.insert(held.end(), 12, FadeFrameHoldMs);
        held.push_back(200);
    }
    EXPECT_EQ(testsupport::Delays(), held) << "the fade frames held, and one pause per transition that was not skipped";
}

struct BackgroundPixel {
    Uint8 Screen;
    void (*Handler)();
    int X, Y;
    Rgb Colour;
};

// Places that no text or logo covers.
// clang-format off
const BackgroundPixel BackgroundPixels[] = {
    {ScreenFirstMessage, RunFirstMessageScreen, 3, 3, {60, 60, 60}},
    {ScreenFirstMessage, RunFirstMessageScreen, 3, 250, {60, 60, 60}},
    {ScreenFirstMessage, RunFirstMessageScreen, 636, 636, {60, 60, 60}},
    {ScreenSdlLogo, RunSdlLogoScreen, 5, 5, {173, 214, 255}},
    {ScreenSdlLogo, RunSdlLogoScreen, 600, 300, {173, 214, 255}},
    {ScreenSdlLogo, RunSdlLogoScreen, 320, 620, {173, 214, 255}},
    {ScreenMakerLogo, RunMakerLogoScreen, 5, 5, {0, 0, 0}},
};
// clang-format on

TEST_F(IntroScreens, BackgroundsAfterTheFadeIn) {
    for (const BackgroundPixel& p : BackgroundPixels) {
        SCOPED_TRACE("screen " + std::to_string(p.Screen) + " at (" + std::to_string(p.X) + ", " + std::to_string(p.Y) +
                     ")");
        Enter(p.Screen);
        Frame(p.Handler);
        ASSERT_EQ(game->CurrentScreen, p.Screen);
        EXPECT_EQ(ScreenPixel(p.X, p.Y), p.Colour);
    }
}

// The first message's texts are really drawn: the yellow product line, the white greeting and
// the green "(1) Visit:".
TEST_F(IntroScreens, FirstMessageShowsItsTexts) {
    Enter(ScreenFirstMessage);
    Frame(RunFirstMessageScreen);
    EXPECT_GT(CountColour(46, 55, 600, 90, Yellow), 0);
    EXPECT_GT(CountColour(0, 100, 640, 140, White), 0);
    EXPECT_GT(CountColour(0, 295, 640, 330, Green), 0);
}

}  // namespace
