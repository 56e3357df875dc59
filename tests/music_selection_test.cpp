// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The music choice before every game: wrapping through the ten tracks, restarting the preview,
// and starting the game.
#include "audio/audio.h"
#include "engine/brikka_engine.h"
#include "screens/screens.h"
#include "tests/screen_test_helpers.h"

using namespace screentest;

namespace {

class MusicSelection : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        QuietInput();
        game->CurrentScreen = ScreenNewGame;
        game->ScreenDrawn = 0;
        audio->InGameTrack = 0;
        testsupport::ResetRecorders();
    }
    void TearDown() override {
        SaveScreenshotOnFailure("music_selection_failure");
        ProgramFixture::TearDown();
    }
};

struct TrackStep {
    Uint8 From;
    Uint8 Direction;
    Uint8 To;
};

// clang-format off
const TrackStep TrackSteps[] = {
    {0, DirectionLeft, 9},   // "Music Track #1" wraps to "Bonus Track #10"
    {9, DirectionRight, 0},  // and back
    {4, DirectionLeft, 3},
    {4, DirectionRight, 5},
    {8, DirectionRight, 9},
};
// clang-format on

// Each step waits 300 ms without a click, and the next frame's drawing restarts the preview with
// the new track (music id = track + 2).
TEST_F(MusicSelection, LeftAndRightWrapAndRestartThePreview) {
    for (const TrackStep& step : TrackSteps) {
        SCOPED_TRACE("from " + std::to_string(step.From) + " direction " + std::to_string(step.Direction));
        audio->InGameTrack = step.From;
        game->ScreenDrawn = 0;
        Frame(RunMusicSelectionScreen);
        testsupport::ResetRecorders();
        control->Direction[SlotAny] = step.Direction;
        Frame(RunMusicSelectionScreen);
        EXPECT_EQ(audio->InGameTrack, step.To);
        EXPECT_EQ(game->ScreenDrawn, 0);
        EXPECT_EQ(testsupport::Delays(), std::vector<Uint32>{300});
        EXPECT_TRUE(testsupport::SoundsPlayed().empty()) << "no click here";
        EXPECT_TRUE(testsupport::MusicPlayed().empty()) << "the preview restarts when the screen redraws";
        Frame(RunMusicSelectionScreen);
        ASSERT_EQ(testsupport::MusicPlayed().size(), 1u);
        EXPECT_EQ(testsupport::MusicPlayed()[0].Id, step.To + 2);
        EXPECT_EQ(testsupport::MusicPlayed()[0].Loops, -1);
    }
}

// Going right and back left plays the first track again from its start.
TEST_F(MusicSelection, ReturningToATrackRestartsIt) {
    Frame(RunMusicSelectionScreen);
    control->Direction[SlotAny] = DirectionRight;
    Frame(RunMusicSelectionScreen);
    Frame(RunMusicSelectionScreen);
    control->Direction[SlotAny] = DirectionLeft;
    Frame(RunMusicSelectionScreen);
    Frame(RunMusicSelectionScreen);
    std::vector<int> ids;
    for (const testsupport::MusicPlay& play : testsupport::MusicPlayed()) ids.push_back(play.Id);
    EXPECT_EQ(ids, (std::vector<int>{MusicBrikka, MusicFinalCountdown, MusicBrikka}));
}

TEST_F(MusicSelection, UpAndDownDoNothing) {
    Frame(RunMusicSelectionScreen);
    for (Uint8 direction : {DirectionUp, DirectionDown}) {
        testsupport::ResetRecorders();
        control->Direction[SlotAny] = direction;
        Frame(RunMusicSelectionScreen);
        EXPECT_EQ(audio->InGameTrack, 0);
        EXPECT_EQ(game->ScreenDrawn, 1);
        EXPECT_TRUE(testsupport::Delays().empty());
    }
}

// Either button of any device starts the game: fade out, the playing screen set up and drawn,
// fade in; the previewed track goes on as the game's music.
TEST_F(MusicSelection, EitherButtonStartsTheGame) {
    for (int button = 1; button <= 2; ++button) {
        SCOPED_TRACE("button " + std::to_string(button));
        game->CurrentScreen = ScreenNewGame;
        game->ScreenDrawn = 0;
        control->DirectionOnPressOnly = 1;
        audio->InGameTrack = 6;
        Frame(RunMusicSelectionScreen);
        testsupport::ResetRecorders();
        (button == 1 ? control->Button1 : control->Button2)[SlotAny] = 1;
        Frame(RunMusicSelectionScreen);
        EXPECT_EQ(game->CurrentScreen, ScreenPlaying);
        EXPECT_EQ(game->ScreenDrawn, 0);
        EXPECT_EQ(control->DirectionOnPressOnly, 0) << "a new game was set up";
        EXPECT_EQ(testsupport::FlipCount(), 12) << "fade-out and fade-in";
        EXPECT_TRUE(testsupport::MusicPlayed().empty()) << "the preview is not restarted";
        EXPECT_EQ(audio->InGameTrack, 6);
    }
}

// The picture is the title's, darkened, with the panel on top: no buttons, the arrows and label.
TEST_F(MusicSelection, PanelOverTheDarkenedTitle) {
    engine->BackgroundOff = 1;
    audio->InGameTrack = 9;
    Frame(RunMusicSelectionScreen);
    EXPECT_GT(CountColour(0, 270, 640, 300, Yellow), 0) << "SELECT IN GAME MUSIC:";
    EXPECT_GT(CountColour(0, 390, 40, 425, Yellow), 0) << "\"<=\" at x 0";
    EXPECT_GT(CountColour(600, 390, 640, 425, Yellow), 0) << "\"=>\" at the right edge";
    EXPECT_GT(CountColour(200, 390, 440, 425, White), 0) << "the track label";
    // Below the panel only the darkened footer shows: nothing at full white or yellow.
    EXPECT_EQ(CountColour(0, 522, 640, 640, White), 0);
    EXPECT_EQ(CountColour(0, 522, 640, 640, Yellow), 0);
}

}  // namespace
