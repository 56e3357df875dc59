// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The high-score tables: paging the modes by keyboard and mouse, the blinking row of the last
// game, "WON!" in the panic mode's table, and Back to the title.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "audio/audio.h"
#include "core/game.h"
#include "engine/brikka_engine.h"
#include "input/control.h"
#include "presentation/visuals.h"
#include "screens/buttons.h"
#include "screens/screen_table.h"
#include "screens/screens.h"
#include "tests/support/pixels.h"
#include "tests/support/program_fixture.h"
#include "tests/support/quiet_input.h"
#include "tests/support/test_support.h"

namespace {

using testsupport::Rgb;
// The pixel counts compare these exactly, so they must equal the colours the screen draws its text
// in.
const Rgb Yellow = {255, 255, 0}, Red = {255, 0, 0};

// Counts exact matches over the full window width in rows y0 up to but not including y1, so bands
// that touch never count a pixel twice.
int CountColour(int y0, int y1, Rgb c) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < WindowWidth; ++x) n += testsupport::PixelAt(visuals->ScreenSurface, x, y) == c;
    return n;
}

// True when the solid face of the outlined text, left-justified at (x, y), is on the window.
bool FaceShown(const char* text, int x, int y, Rgb c) {
    return testsupport::FaceShown(visuals->ScreenSurface, visuals->Fonts[GameFont], text, x, y, c);
}

// Place 0 starts at y 170, place 1 at 250 and place 2 at 330.
int RowTop(int place) { return 170 + 80 * place; }

// Tests call Settle, set one input, run Frame, then compare with ExpectActed and ExpectLevels.
// Those two rely on the state Settle leaves behind, so neither means anything without it.
class HighScoresScreen : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this test
        // the lines below would go on to use objects that may not have been set up.
        if (HasFatalFailure()) return;
        engine->BackgroundOff = 1;  // a black backdrop, so the colours of the texts stand out
        game->CurrentScreen = ScreenHighScores;
        // Cursor 0 is the mode selector and 1 is the Back button.
        game->MenuCursor = 1;
        game->ScreenDrawn = 0;
        engine->HighScoreBlinkTimer = 3;  // away from the redraws at 0 and 11
        testsupport::QuietInput();
        testsupport::ResetRecorders();
    }

    // One frame with the input as set, then quiet input again.
    static void Frame() {
        RunHighScoresScreen();
        CarryOutScreenRequest();
        // Clearing the input here makes a key or click last exactly one frame, so a loop over
        // Frame is one press followed by idle frames.
        testsupport::QuietInput();
    }

    // The screen drawn and settled, with the mode, cursor and levels given.
    static void Settle(Uint8 mode, Uint8 cursor) {
        // The levels are nonzero and differ from each other, so ExpectLevels can tell a reset to 0
        // from levels left alone, and would also notice the two being swapped.
        engine->GameMode = mode;
        engine->GarbageLevel = 5;
        engine->StartingLevel = 4;
        game->MenuCursor = cursor;
        // Zero asks for a redraw. The frame below does it and leaves the flag at 1, which is the
        // value ExpectActed takes to mean that nothing happened.
        game->ScreenDrawn = 0;
        engine->HighScoreBlinkTimer = 3;
        Frame();
        // Forgets what was recorded up to here, so the sounds checked later come from the frames
        // under test.
        testsupport::ResetRecorders();
    }

    // An accepted input clears ScreenDrawn for the next frame to redraw and plays one click; an
    // ignored one leaves the flag at 1 and stays silent.
    static void ExpectActed(bool acted) {
        EXPECT_EQ(game->ScreenDrawn, acted ? 0 : 1);
        EXPECT_EQ(testsupport::SoundsPlayed(), acted ? std::vector<int>{SoundPieceDrop} : std::vector<int>{});
    }

    // The panic mode starts from scratch whenever this screen makes it the mode.
    static void ExpectLevels(Uint8 modeBefore) {
        // Only a change into the panic mode resets. Going right from mode 5 to 6 gives levels 0
        // and 0, while moving the cursor within mode 6 keeps 5 and 4.
        const bool reset = engine->GameMode == GameModeStravok && modeBefore != GameModeStravok;
        EXPECT_EQ(engine->GarbageLevel, reset ? 0 : 5);
        EXPECT_EQ(engine->StartingLevel, reset ? 0 : 4);
    }
};

// Taken from the mode count, so the wrap-around cases follow if the number of modes changes.
constexpr Uint8 LastMode = GameModeCount - 1;

// Mode and Cursor are the state before the key press, NextMode and NextCursor the state after it.
struct KeyCase {
    const char* Name;
    Uint8 Mode, Cursor, Direction;
    Uint8 NextMode, NextCursor;
    bool Acted;
};

// clang-format off
const KeyCase KeyCases[] = {
    {"left on the first mode wraps to the last", 0, 0, DirectionLeft, LastMode, 0, true},
    {"right on the last mode wraps to the first", LastMode, 0, DirectionRight, 0, 0, true},
    {"left pages back", 3, 0, DirectionLeft, 2, 0, true},
    {"right pages on", 3, 0, DirectionRight, 4, 0, true},
    {"right into the panic mode", 5, 0, DirectionRight, 6, 0, true},
    {"left with Back highlighted does nothing", 3, 1, DirectionLeft, 3, 1, false},
    {"right with Back highlighted does nothing", 6, 1, DirectionRight, 6, 1, false},
    {"up from Back", 6, 1, DirectionUp, 6, 0, true},
    {"up from the selector", 2, 0, DirectionUp, 2, 1, true},
    {"down from the selector", 2, 0, DirectionDown, 2, 1, true},
    {"down from Back", 2, 1, DirectionDown, 2, 0, true},
};
// clang-format on

TEST_F(HighScoresScreen, KeysPageTheModesAndToggleTheCursor) {
    for (const KeyCase& c : KeyCases) {
        SCOPED_TRACE(c.Name);
        Settle(c.Mode, c.Cursor);
        // This has to come after Settle, whose own frame ends by clearing the input.
        control->Direction[SlotAny] = c.Direction;
        Frame();
        EXPECT_EQ(engine->GameMode, c.NextMode);
        EXPECT_EQ(game->MenuCursor, c.NextCursor);
        ExpectActed(c.Acted);
        ExpectLevels(c.Mode);
        EXPECT_EQ(game->CurrentScreen, ScreenHighScores);
    }
}

// X and Y are window pixels. The cases pin the band to y 50 to 114 inclusive, with x 319 still
// paging back and 321 already paging on. A click that pages also moves the cursor to the selector.
struct ClickCase {
    const char* Name;
    int X, Y;
    Uint8 Mode, Cursor;
    Uint8 NextMode, NextCursor;
    bool Acted;
};

// clang-format off
const ClickCase ClickCases[] = {
    {"left half at the band's top, with Back highlighted", 319, 50, 0, 1, LastMode, 0, true},
    {"right half at the band's bottom", 321, 114, LastMode, 1, 0, 0, true},
    {"far left", 0, 82, 3, 0, 2, 0, true},
    {"far right", 639, 82, 3, 0, 4, 0, true},
    {"into the panic mode", 400, 60, 5, 0, 6, 0, true},
    {"the middle column belongs to neither half", 320, 82, 3, 1, 3, 1, false},
    {"just above the band", 100, 49, 3, 0, 3, 0, false},
    {"just below the band", 500, 115, 3, 1, 3, 1, false},
};
// clang-format on

TEST_F(HighScoresScreen, ClicksInTheTitleBandPageTheModes) {
    for (const ClickCase& c : ClickCases) {
        SCOPED_TRACE(c.Name);
        Settle(c.Mode, c.Cursor);
        control->MouseX = c.X;
        control->MouseY = c.Y;
        // The input is written straight into the control state, so the test fills both the mouse's
        // slot and the combined one itself.
        control->Button1[SlotMouse] = 1;
        control->Button1[SlotAny] = 1;
        Frame();
        EXPECT_EQ(engine->GameMode, c.NextMode);
        EXPECT_EQ(game->MenuCursor, c.NextCursor);
        ExpectActed(c.Acted);
        ExpectLevels(c.Mode);
    }
}

// The last game's row turns red at timer 11 and yellow again at 0; only the best of two equal rows.
TEST_F(HighScoresScreen, TheLastGamesRowBlinksOverTwentyOneFrames) {
    engine->GameMode = GameModeOriginal;
    for (int p : {1, 2}) {
        engine->HighScoreScores[0][p] = 4321;
        engine->HighScoreLines[0][p] = 12;
        engine->HighScoreLevels[0][p] = 3;
    }
    // A better score in first place keeps the matching rows at places 1 and 2, so a screen that
    // simply marked the top row would fail.
    engine->HighScoreScores[0][0] = 9999;
    engine->Score = 4321;
    engine->Lines = 12;
    engine->Level = 3;
    engine->HighScoreBlinkTimer = 9;
    game->ScreenDrawn = 0;

    std::vector<int> drawnOnFrames;
    for (int frame = 1; frame <= 24; ++frame) {
        const int flipsBefore = testsupport::FlipCount();
        // Read before the frame runs, because the frame also advances the timer and the drawing
        // depends on the value from before.
        const Uint16 timerAtDraw = engine->HighScoreBlinkTimer;
        Frame();
        // No flip means the frame drew nothing, so there is no new picture to examine.
        if (testsupport::FlipCount() == flipsBefore) continue;
        drawnOnFrames.push_back(frame);
        SCOPED_TRACE("drawn on frame " + std::to_string(frame) + " at timer " + std::to_string(timerAtDraw));
        // Frame 1 draws at timer 9 in yellow, frame 3 at 11 in red, frame 13 at 0 in yellow and
        // frame 24 at 11 in red.
        const bool red = timerAtDraw > 10;
        for (int p = 0; p < HighScorePlaces; ++p) {
            // The 45 pixels stay well inside the 80 between rows, so a red neighbour is not
            // counted here.
            const int redPixels = CountColour(RowTop(p), RowTop(p) + 45, Red);
            if (red && p == 1) EXPECT_GT(redPixels, 100) << "row " << p;
            else EXPECT_EQ(redPixels, 0) << "row " << p;
        }
    }
    // Timer 9 draws at once; it reaches 11 on frame 2, 0 on frame 12 and 11 again on frame 23.
    EXPECT_EQ(drawnOnFrames, (std::vector<int>{1, 3, 13, 24}));
}

struct WonCase {
    Uint8 Mode;
    Uint16 Level;
    bool Won;
};

TEST_F(HighScoresScreen, LevelTenShowsAsWonInThePanicModeOnly) {
    // Level 9 in mode 6 checks the boundary, and level 10 in modes 2 and 0 checks that other
    // tables keep the number.
    const WonCase cases[] = {{6, 10, true}, {6, 9, false}, {2, 10, false}, {0, 10, false}};
    for (const WonCase& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.Mode) + ", level " + std::to_string(c.Level));
        engine->HighScoreLevels[c.Mode][0] = c.Level;
        Settle(c.Mode, 1);
        const std::string number = std::to_string(c.Level);
        // The two expectations are opposites, so the column must show one text and not the other.
        EXPECT_EQ(FaceShown("WON!", 270, RowTop(0), Yellow), c.Won);
        EXPECT_EQ(FaceShown(number.c_str(), 270, RowTop(0), Yellow), !c.Won);
    }
}

// A name wider than its column is cut where the column ends, clear of the level's outline; a
// name that fits is drawn whole.
TEST_F(HighScoresScreen, ANameStaysInItsColumn) {
    // Returns the whole window as one value per pixel, row by row, so pixel (x, y) is at index y *
    // WindowWidth + x. Settle puts the blink timer back each time, which keeps the blink from
    // causing differences between pictures.
    auto drawnWith = [](const char* name) {
        std::strcpy(engine->HighScoreNames[GameModeOriginal][0], name);
        Settle(GameModeOriginal, 1);
        std::vector<Uint32> pixels;
        for (int y = 0; y < WindowHeight; ++y)
            for (int x = 0; x < WindowWidth; ++x)
                pixels.push_back(testsupport::PixelValue(visuals->ScreenSurface, x, y));
        return pixels;
    };
    // The later pictures are compared with this one, so only pixels that the name changes count
    // towards its right edge.
    const std::vector<Uint32> none = drawnWith("");
    for (const char* name : {"WWWWWWWWWW", "MMMMMMMMMM", "Alexandria"}) {
        SCOPED_TRACE(name);
        const std::vector<Uint32> drawn = drawnWith(name);
        int rightmost = -1;
        for (int y = 0; y < WindowHeight; ++y)
            for (int x = 0; x < WindowWidth; ++x)
                if (drawn[y * WindowWidth + x] != none[y * WindowWidth + x]) rightmost = std::max(rightmost, x);
        // If nothing differed, rightmost would still be -1 and pass the upper limit below, so this
        // lower limit is needed as well.
        EXPECT_GT(rightmost, 150) << "the name is drawn";
        EXPECT_LT(rightmost, 264) << "and stops before the level column";
        // The test does not set this level itself; it relies on first place of this table holding
        // level 10.
        EXPECT_TRUE(FaceShown("10", 270, RowTop(0), Yellow)) << "the level is whole";
    }
    int w = 0, h = 0;
    TTF_SizeText(visuals->Fonts[GameFont], "Alexandria", &w, &h);
    // Checks the premise of the last expectation: the text starts at x 40, so a width of 220 gives
    // 263 and passes, while 221 gives 264 and stops the test here.
    ASSERT_LT(40 + w + 3, 264) << "this name fits its column";
    EXPECT_TRUE(FaceShown("Alexandria", 40, RowTop(0), Yellow)) << "so it is drawn whole";
}

TEST_F(HighScoresScreen, BackRestartsTheTitleMusicAndReturnsToTheTitle) {
    struct {
        const char* Name;
        Uint8 Cursor;
        bool Click;  // on the Back button; else Enter
        bool Leaves;
    } cases[] = {
        {"Enter on Back", 1, false, true},
        {"a click on Back with the selector active", 0, true, true},
        {"Enter on the selector", 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // An earlier case may have left for the title, so each one has to enter the tables again.
        game->CurrentScreen = ScreenHighScores;
        audio->MusicStarted = MusicHighScores;  // as entering the tables started it
        Settle(GameModeTimeAttack120, c.Cursor);
        const MenuButton& back = buttons->MenuButtons[ButtonBack];
        // The click point comes from the button's own rectangle, so it stays on Back if the button
        // moves.
        if (c.Click) {
            control->MouseX = back.X + back.Width / 2;
            control->MouseY = back.Y + back.Height / 2;
            control->Button1[SlotMouse] = control->Button1[SlotAny] = 1;
        } else {
            // '>' is the character that Return types.
            testsupport::TypeDefaultKey('>');
        }
        // The limit of 30 ends the loop for the case that must stay, and keeps a Back that never
        // leaves from hanging the test.
        int frames = 0;
        while (game->CurrentScreen == ScreenHighScores && frames < 30) {
            Frame();
            ++frames;
        }
        if (!c.Leaves) {
            EXPECT_EQ(game->CurrentScreen, ScreenHighScores);
            EXPECT_TRUE(testsupport::MusicPlayed().empty());
            continue;
        }
        EXPECT_EQ(frames, 11) << "the press animates for eleven calls";
        EXPECT_EQ(game->CurrentScreen, ScreenTitle);
        EXPECT_EQ(game->MenuCursor, 0);
        EXPECT_EQ(game->ScreenDrawn, 0);
        EXPECT_EQ(engine->GameMode, GameModeTimeAttack120) << "the mode shown is the next game's";
        // Fatal on purpose, since the lines below read element 0.
        ASSERT_EQ(testsupport::MusicPlayed().size(), 1u);
        EXPECT_EQ(testsupport::MusicPlayed()[0].Id, MusicTitle);
        EXPECT_EQ(testsupport::MusicPlayed()[0].Loops, -1);
        EXPECT_EQ(testsupport::SoundsPlayed(), std::vector<int>{SoundPieceDrop}) << "the click alone";
        // No button of this screen answers on the title.
        EXPECT_EQ(buttons->MenuButtons[ButtonBack].Slot, ButtonNoSlot);
    }
}

}  // namespace
