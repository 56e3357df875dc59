// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The options screen: stepping and wrapping each setting, the mouse zones, the volumes reaching
// the mixer at once, and values outside their range.
#include "screens/options_screen.h"
#include "audio/audio.h"
#include "engine/brikka_engine.h"
#include "engine/game_mode_rules.h"
#include "screens/buttons.h"
#include "screens/screens.h"
#include "tests/screen_test_helpers.h"

#include <array>

using namespace screentest;

namespace {

// The settings by SettingId, read from their owners.
using SettingValues = std::array<int, SettingCount>;
constexpr Uint8 LastMode = GameModeCount - 1;

SettingValues ReadSettings() {
    return {engine->GameMode,         engine->GarbageLevel,      engine->StartingLevel,
            engine->DisplayNextPiece, engine->DisplayDropShadow, engine->BackgroundOff,
            engine->PressingUp,       audio->MusicVolume,        audio->SoundVolume};
}

void WriteSettings(const SettingValues& s) {
    engine->GameMode = Uint8(s[0]);
    engine->GarbageLevel = Uint8(s[1]);
    engine->StartingLevel = Uint8(s[2]);
    engine->DisplayNextPiece = Uint8(s[3]);
    engine->DisplayDropShadow = Uint8(s[4]);
    engine->BackgroundOff = Uint8(s[5]);
    engine->PressingUp = Uint8(s[6]);
    audio->MusicVolume = s[7];
    audio->SoundVolume = s[8];
}

// Every setting in the middle of its range; the background off, so the pixels are exact.
const SettingValues Middle = {3, 5, 5, 0, 0, 1, 1, 64, 64};

class OptionsScreen : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        QuietInput();
        game->CurrentScreen = ScreenOptions;
        game->ScreenDrawn = 0;
        game->MenuCursor = 0;
        WriteSettings(Middle);
        Frame(RunOptionsScreen);
        testsupport::ResetRecorders();
    }
    void TearDown() override {
        SaveScreenshotOnFailure("options_screen_failure");
        ProgramFixture::TearDown();
    }

    // One frame with the setting of row at value and one direction; the click and the redraw
    // come with every direction.
    void Step(Uint8 row, int value, Uint8 direction) {
        SettingValues s = Middle;
        if (row != OptionsRowBack) s[OptionsRows[row].Setting] = value;
        WriteSettings(s);
        game->MenuCursor = row;
        game->ScreenDrawn = 1;
        testsupport::ResetRecorders();
        control->Direction[SlotAny] = direction;
        Frame(RunOptionsScreen);
        EXPECT_EQ(testsupport::SoundsPlayed(), std::vector<int>{SoundPieceDrop});
        EXPECT_EQ(game->ScreenDrawn, 0);
    }
};

struct StepCase {
    Uint8 Row;
    int From;
    Uint8 Direction;
    int To;
};

// clang-format off
const StepCase StepCases[] = {
    {OptionsRowGameMode, 4, DirectionRight, 5},             // Time Attack 120 -> Garbage Mode
    {OptionsRowGameMode, LastMode, DirectionRight, 0},      // the last mode -> Original
    {OptionsRowGameMode, 0, DirectionLeft, LastMode},       // Original -> the last mode
    {OptionsRowGarbageLevel, 15, DirectionRight, 0},
    {OptionsRowGarbageLevel, 0, DirectionLeft, 15},
    {OptionsRowGarbageLevel, 7, DirectionLeft, 6},
    {OptionsRowStartingLevel, 9, DirectionRight, 0},
    {OptionsRowStartingLevel, 0, DirectionLeft, 9},
    {OptionsRowNextPiece, 1, DirectionRight, 0},            // on/off rows flip
    {OptionsRowNextPiece, 0, DirectionLeft, 1},
    {OptionsRowDropShadow, 0, DirectionRight, 1},
    {OptionsRowBackground, 1, DirectionLeft, 0},
    {OptionsRowPressingUp, 2, DirectionRight, 0},
    {OptionsRowPressingUp, 0, DirectionLeft, 2},
    {OptionsRowPressingUp, 1, DirectionRight, 2},
    {OptionsRowMusicVolume, 0, DirectionLeft, 128},         // Off -> Max
    {OptionsRowMusicVolume, 128, DirectionRight, 0},        // Max -> Off
    {OptionsRowMusicVolume, 64, DirectionLeft, 32},
    {OptionsRowMusicVolume, 96, DirectionRight, 128},
    {OptionsRowSoundVolume, 0, DirectionLeft, 128},
    {OptionsRowSoundVolume, 128, DirectionRight, 0},
    {OptionsRowSoundVolume, 32, DirectionLeft, 0},
};
// clang-format on

TEST_F(OptionsScreen, LeftAndRightStepAndWrapEachSetting) {
    for (const StepCase& c : StepCases) {
        SCOPED_TRACE("row " + std::to_string(c.Row) + " from " + std::to_string(c.From) + " direction " +
                     std::to_string(c.Direction));
        Step(c.Row, c.From, c.Direction);
        SettingValues expected = Middle;
        expected[OptionsRows[c.Row].Setting] = c.To;
        EXPECT_EQ(ReadSettings(), expected);
        EXPECT_EQ(game->MenuCursor, c.Row);
    }
}

TEST_F(OptionsScreen, UpAndDownWrapBetweenFirstRowAndBack) {
    struct Move {
        Uint8 From, Direction, To;
    };
    for (const Move& m : {Move{OptionsRowGameMode, DirectionUp, OptionsRowBack},
                          Move{OptionsRowBack, DirectionDown, OptionsRowGameMode},
                          Move{OptionsRowDropShadow, DirectionUp, OptionsRowNextPiece},
                          Move{OptionsRowBack - 1, DirectionDown, OptionsRowBack}}) {
        SCOPED_TRACE("from " + std::to_string(m.From));
        Step(m.From, m.From != OptionsRowBack ? Middle[OptionsRows[m.From].Setting] : 0, m.Direction);
        EXPECT_EQ(game->MenuCursor, m.To);
        EXPECT_EQ(ReadSettings(), Middle);
    }
}

TEST_F(OptionsScreen, SidewaysOnTheBackRowOnlyClicksAndRedraws) {
    for (Uint8 direction : {DirectionLeft, DirectionRight}) {
        Step(OptionsRowBack, 0, direction);
        EXPECT_EQ(ReadSettings(), Middle);
        EXPECT_EQ(game->MenuCursor, OptionsRowBack);
    }
}

// The changed volume is in the mixer before this frame's click plays.
TEST_F(OptionsScreen, VolumesReachTheMixerAtOnce) {
    Step(OptionsRowMusicVolume, 64, DirectionRight);
    EXPECT_EQ(Mix_VolumeMusic(-1), 96);
    Step(OptionsRowSoundVolume, 64, DirectionLeft);
    for (int channel = 0; channel < MixingChannels; ++channel) EXPECT_EQ(Mix_Volume(channel, -1), 32);
    for (Mix_Chunk* sound : audio->Sounds) {
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(Mix_VolumeChunk(sound, -1), 32);
    }
}

struct ClickCase {
    int X, Y;
    int Row;    // the zone's row, or -1 for none
    int Delta;  // -1 left half, +1 right half
};

// clang-format off
const ClickCase ClickCases[] = {
    {100, 53, 0, -1},
    {500, 53, 0, +1},
    {320, 53, -1, 0},    // the middle column is in neither half
    {320, 500, -1, 0},
    {319, 130, 0, -1},   // rows 0 and 1 overlap: row 0 wins
    {321, 130, 0, +1},
    {100, 136, 1, -1},
    {100, 202, 1, -1},
    {100, 203, -1, 0},   // between the zones of rows 1 and 2
    {500, 204, 2, +1},
    {500, 300, 3, +1},
    {100, 49, -1, 0},    // above the first zone
    {100, 50, 0, -1},
    {100, 419, 5, -1},
    {100, 420, -1, 0},   // between the zones of rows 5 and 6
    {321, 421, 6, +1},
    {321, 500, 7, +1},
    {500, 584, 8, +1},
    {500, 585, -1, 0},   // below the last zone
    {100, 620, -1, 0},
};
// clang-format on

// The click plays and redraws wherever it lands; inside a zone it moves the cursor to the row and
// steps the setting down on the left half and up on the right.
TEST_F(OptionsScreen, MouseClicksFollowTheZones) {
    for (const ClickCase& c : ClickCases) {
        SCOPED_TRACE("click at (" + std::to_string(c.X) + ", " + std::to_string(c.Y) + ")");
        WriteSettings(Middle);
        game->MenuCursor = OptionsRowBack;
        game->ScreenDrawn = 1;
        testsupport::ResetRecorders();
        control->Button1[SlotMouse] = 1;
        control->Button1[SlotAny] = 1;
        control->MouseX = c.X;
        control->MouseY = c.Y;
        Frame(RunOptionsScreen);
        SettingValues expected = Middle;
        if (c.Row >= 0) expected[OptionsRows[c.Row].Setting] += Settings[OptionsRows[c.Row].Setting].Step * c.Delta;
        EXPECT_EQ(ReadSettings(), expected);
        EXPECT_EQ(game->MenuCursor, c.Row >= 0 ? c.Row : int(OptionsRowBack));
        EXPECT_EQ(testsupport::SoundsPlayed(), std::vector<int>{SoundPieceDrop});
        EXPECT_EQ(game->ScreenDrawn, 0);
    }
}

// A pointer in a zone without a click changes nothing.
TEST_F(OptionsScreen, NoClickNoChange) {
    control->MouseX = 100;
    control->MouseY = 53;
    Frame(RunOptionsScreen);
    EXPECT_EQ(ReadSettings(), Middle);
    EXPECT_TRUE(testsupport::SoundsPlayed().empty());
    EXPECT_EQ(game->ScreenDrawn, 1);
}

struct ValueCase {
    const char* Name;
    Uint8 Row;
    int Value;
    bool Shown;
};

// clang-format off
const ValueCase ValueCases[] = {
    {"mode in range", OptionsRowGameMode, LastMode, true},
    {"a mode past the last", OptionsRowGameMode, GameModeCount, false},
    {"garbage 16 prints its number", OptionsRowGarbageLevel, 16, true},
    {"starting level 200 prints its number", OptionsRowStartingLevel, 200, true},
    {"next piece 2", OptionsRowNextPiece, 2, false},
    {"drop shadow 9", OptionsRowDropShadow, 9, false},
    {"background 2", OptionsRowBackground, 2, false},
    {"pressing up 3", OptionsRowPressingUp, 3, false},
    {"music volume 64", OptionsRowMusicVolume, 64, true},
    {"music volume 50", OptionsRowMusicVolume, 50, false},
    {"music volume 160", OptionsRowMusicVolume, 160, false},
    {"sound volume -32", OptionsRowSoundVolume, -32, false},
    {"sound volume 128", OptionsRowSoundVolume, 128, true},
};
// clang-format on

// Out-of-range values draw no value text, except the two level rows, which print the number; a
// mode out of range draws no description either.
TEST_F(OptionsScreen, OutOfRangeValuesDrawNoValueText) {
    for (const ValueCase& c : ValueCases) {
        SCOPED_TRACE(c.Name);
        SettingValues s = Middle;
        s[OptionsRows[c.Row].Setting] = c.Value;
        WriteSettings(s);
        game->MenuCursor = OptionsRowBack;
        game->ScreenDrawn = 0;
        Frame(RunOptionsScreen);
        const OptionsRow& row = OptionsRows[c.Row];
        int margin = row.LabelX;
        int yellow = CountColour(420, row.Y, 640 - margin, row.Y + 35, Yellow);
        EXPECT_EQ(yellow > 0, c.Shown) << yellow << " yellow pixels where the value goes";
        if (c.Row == OptionsRowGameMode) {
            const GameModeDescription& last = GameModes[LastMode].Description;  // the mode the cases show
            const Rgb colour = {last.Red, last.Green, last.Blue};
            EXPECT_EQ(CountColour(0, 90, 640, 125, colour) > 0, c.Shown) << "the description";
        }
    }
}

// A click on Back plays this screen's click and the button's own; the press completes eleven
// frames on and returns to the title on its first row.
TEST_F(OptionsScreen, BackReturnsToTheTitle) {
    const MenuButton& back = buttons->MenuButtons[ButtonBack];
    ASSERT_EQ(back.Slot, OptionsRowBack);
    control->Button1[SlotMouse] = 1;
    control->Button1[SlotAny] = 1;
    control->MouseX = back.X + back.Width / 2;
    control->MouseY = back.Y + back.Height / 2;
    Frame(RunOptionsScreen);
    EXPECT_EQ(testsupport::SoundsPlayed(), (std::vector<int>{SoundPieceDrop, SoundPieceDrop}));
    Frames(RunOptionsScreen, 10);
    EXPECT_EQ(game->CurrentScreen, ScreenTitle);
    EXPECT_EQ(game->MenuCursor, 0);
    EXPECT_EQ(game->ScreenDrawn, 0);
    EXPECT_EQ(ReadSettings(), Middle);
}

}  // namespace
