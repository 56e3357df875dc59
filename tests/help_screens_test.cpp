// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The how-to-play and history screens: paging with clamps, what the last pages show, and Back.
#include "audio/audio.h"
#include "engine/brikka_engine.h"
#include "screens/screen_texts.h"
#include "screens/screens.h"
#include "tests/screen_test_helpers.h"

using namespace screentest;

namespace {

struct HelpScreenCase {
    const char* Name;
    Uint8 Screen;
    void (*Handler)();
};

const HelpScreenCase HowToPlay = {"how to play", ScreenHowToPlay, RunHowToPlayScreen};
const HelpScreenCase History = {"history", ScreenHistory, RunHistoryScreen};

class HelpScreens : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        QuietInput();
        engine->BackgroundOff = 1;  // black behind the text, so the pixels below are exact
    }
    void TearDown() override {
        SaveScreenshotOnFailure("help_screens_failure");
        ProgramFixture::TearDown();
    }

    // As the title leaves for a help screen, then its first frame.
    static void Open(const HelpScreenCase& screen, Sint16 page, Sint16 firstLine) {
        audio->MusicStarted = MusicTitle;  // the title's music, playing since the intro
        game->CurrentScreen = screen.Screen;
        game->ScreenDrawn = 0;
        game->MenuCursor = 1;
        HelpPage = page;
        HelpFirstLine = firstLine;
        Frame(screen.Handler);
        testsupport::ResetRecorders();
    }
};

struct PageStep {
    const HelpScreenCase* Screen;
    Sint16 FromPage, FromLine;
    Uint8 Direction;
    Sint16 ToPage, ToLine;
};

// clang-format off
const PageStep PageSteps[] = {
    {&HowToPlay, 0, 0, DirectionUp, 0, 0},        // clamped at the first page
    {&HowToPlay, 0, 0, DirectionDown, 1, 4},
    {&HowToPlay, 14, 71, DirectionDown, 15, 80},
    {&HowToPlay, 15, 80, DirectionDown, 15, 80},  // clamped at the last page
    {&HowToPlay, 15, 80, DirectionUp, 14, 71},
    {&History, 0, 0, DirectionUp, 0, 0},
    {&History, 7, 38, DirectionDown, 8, 40},      // pages 7 and 8 overlap
    {&History, 8, 40, DirectionUp, 7, 38},
    {&History, 9, 47, DirectionDown, 10, 52},
    {&History, 10, 52, DirectionDown, 10, 52},
};
// clang-format on

// Every press clicks and redraws, also at either end where the page stays.
TEST_F(HelpScreens, UpAndDownTurnPagesAndClampAtTheEnds) {
    for (const PageStep& step : PageSteps) {
        SCOPED_TRACE(std::string(step.Screen->Name) + " page " + std::to_string(step.FromPage) + " direction " +
                     std::to_string(step.Direction));
        Open(*step.Screen, step.FromPage, step.FromLine);
        control->Direction[SlotAny] = step.Direction;
        Frame(step.Screen->Handler);
        EXPECT_EQ(HelpPage, step.ToPage);
        EXPECT_EQ(HelpFirstLine, step.ToLine);
        EXPECT_EQ(game->ScreenDrawn, 0);
        EXPECT_EQ(testsupport::SoundsPlayed(), std::vector<int>{SoundPieceDrop});
    }
}

TEST_F(HelpScreens, SidewaysDoesNothing) {
    Open(HowToPlay, 3, 15);
    for (Uint8 direction : {DirectionLeft, DirectionRight}) {
        control->Direction[SlotAny] = direction;
        Frame(HowToPlay.Handler);
        EXPECT_EQ(HelpPage, 3);
        EXPECT_EQ(game->ScreenDrawn, 1);
        EXPECT_TRUE(testsupport::SoundsPlayed().empty());
    }
}

int RowTop(int row) { return HelpFirstRowY + HelpRowSpacing * row; }

// Any text face on a row: white, yellow, green or the stamp's grey.
int TextPixelsOnRows(int firstRow, int lastRow) {
    // Above the bottom rule's outline.
    int y0 = RowTop(firstRow), y1 = std::min(RowTop(lastRow) + HelpRowSpacing, BottomRuleY - 3);
    return CountColour(0, y0, 640, y1, White) + CountColour(0, y0, 640, y1, Yellow) +
           CountColour(0, y0, 640, y1, Green) + CountColour(0, y0, 640, y1, {180, 180, 180});
}

// The last how-to-play page holds the 11 lines 80..90, the build stamp centred in grey in its
// last used row; the last history page holds the 7 lines 52..58, the e-mail address in green.
// The rows after the end of the text stay empty.
TEST_F(HelpScreens, LastPagesEndWithTheText) {
    Open(HowToPlay, 15, 80);
    const Rgb grey = {180, 180, 180};
    EXPECT_GT(CountColour(120, RowTop(10), 520, RowTop(10) + 38, grey), 0) << "build stamp in row 10";
    EXPECT_EQ(CountColour(0, RowTop(10), 120, RowTop(10) + 38, grey), 0) << "centred, not from x 10";
    EXPECT_GT(CountColour(0, RowTop(0), 640, RowTop(0) + 38, White), 0) << "line 80 in row 0";
    EXPECT_EQ(TextPixelsOnRows(11, 12), 0);

    Open(History, 10, 52);
    EXPECT_GT(CountColour(0, RowTop(6), 640, RowTop(6) + 38, Green), 0) << "e-mail address in row 6";
    EXPECT_GT(CountColour(0, RowTop(5), 640, RowTop(5) + 38, Green), 0) << "e-mail caption in row 5";
    EXPECT_EQ(TextPixelsOnRows(7, 12), 0);
}

// The headings are yellow, the body white; on history's page 8 the summary heading is row 0.
TEST_F(HelpScreens, HeadingsAreYellow) {
    Open(HowToPlay, 0, 0);
    EXPECT_GT(CountColour(10, RowTop(0), 640, RowTop(0) + 38, Yellow), 0);
    EXPECT_EQ(CountColour(10, RowTop(1), 640, RowTop(1) + 38, Yellow), 0);
    EXPECT_GT(CountColour(10, RowTop(1), 640, RowTop(1) + 38, White), 0);
    Open(History, 8, 40);
    EXPECT_GT(CountColour(10, RowTop(0), 640, RowTop(0) + 38, Yellow), 0);
}

// Back, by Enter on its row, returns to the title on its first row after the press animation.
TEST_F(HelpScreens, BackReturnsToTheTitle) {
    for (const HelpScreenCase* screen : {&HowToPlay, &History}) {
        SCOPED_TRACE(screen->Name);
        Open(*screen, 0, 0);
        PressEnter();
        Frames(screen->Handler, 10);
        EXPECT_EQ(game->CurrentScreen, screen->Screen);
        Frame(screen->Handler);
        EXPECT_EQ(game->CurrentScreen, ScreenTitle);
        EXPECT_EQ(game->MenuCursor, 0);
        EXPECT_EQ(game->ScreenDrawn, 0);
        EXPECT_TRUE(testsupport::MusicPlayed().empty()) << "the title music goes on";
    }
}

}  // namespace
