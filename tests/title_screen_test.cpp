// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The title hub: cursor, markers, buttons, the Stravok+Mode reset and where each button leads.
#include "audio/audio.h"
#include "engine/brikka_engine.h"
#include "screens/buttons.h"
#include "screens/screens.h"
#include "tests/screen_test_helpers.h"

#include <cstring>

using namespace screentest;

namespace {

class TitleScreen : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        QuietInput();
        game->CurrentScreen = ScreenTitle;
        game->ScreenDrawn = 0;
        game->MenuCursor = 0;
        engine->BackgroundOff = 1;  // black behind the picture, so the pixels below are exact
        testsupport::ResetRecorders();
    }
    void TearDown() override {
        SaveScreenshotOnFailure("title_screen_failure");
        ProgramFixture::TearDown();
    }
};

struct CursorMove {
    Uint8 From;
    Uint8 Direction;
    Uint8 To;
};

// clang-format off
const CursorMove CursorMoves[] = {
    {0, DirectionUp, 5},    // Start wraps to Exit
    {5, DirectionDown, 0},  // Exit wraps to Start
    {3, DirectionUp, 2},
    {3, DirectionDown, 4},
    {4, DirectionDown, 5},
    {1, DirectionUp, 0},
};
// clang-format on

TEST_F(TitleScreen, UpAndDownWrapTheCursorWithOneClick) {
    Frame(RunTitleScreen);
    for (const CursorMove& move : CursorMoves) {
        SCOPED_TRACE("from " + std::to_string(move.From) + " direction " + std::to_string(move.Direction));
        game->MenuCursor = move.From;
        game->ScreenDrawn = 1;
        testsupport::ResetRecorders();
        control->Direction[SlotAny] = move.Direction;
        Frame(RunTitleScreen);
        EXPECT_EQ(game->MenuCursor, move.To);
        EXPECT_EQ(game->ScreenDrawn, 0) << "the move redraws";
        EXPECT_EQ(testsupport::SoundsPlayed(), std::vector<int>{SoundPieceDrop});
    }
    for (Uint8 sideways : {DirectionLeft, DirectionRight}) {
        game->MenuCursor = 2;
        game->ScreenDrawn = 1;
        testsupport::ResetRecorders();
        control->Direction[SlotAny] = sideways;
        Frame(RunTitleScreen);
        EXPECT_EQ(game->MenuCursor, 2);
        EXPECT_EQ(game->ScreenDrawn, 1);
        EXPECT_TRUE(testsupport::SoundsPlayed().empty());
    }
}

// The six buttons sit centred in slots 0..5 at y 230 + 50 n, drawn at alpha 200; the markers stand
// beside the highlighted one only.
TEST_F(TitleScreen, ButtonsAndMarkersSitInTheirSlots) {
    for (Uint8 cursor = 0; cursor < 6; ++cursor) {
        SCOPED_TRACE("cursor " + std::to_string(cursor));
        game->MenuCursor = cursor;
        game->ScreenDrawn = 0;
        Frame(RunTitleScreen);
        EXPECT_EQ(game->ScreenDrawn, 1);
        for (Uint8 id = 0; id < 6; ++id) {
            SCOPED_TRACE("button " + std::to_string(id));
            const MenuButton& b = buttons->MenuButtons[id];
            EXPECT_EQ(b.Slot, id);
            EXPECT_EQ(b.X, 320 - b.Picture->w / 2);
            EXPECT_EQ(b.Y, 230 + 50 * id);
            // The middle row of the picture, blended at 200 over black.
            int py = b.Picture->h / 2;
            Uint32 key = b.Picture->format->colorkey;
            int compared = 0;
            for (int px = 4; px < b.Picture->w - 4; px += 9) {
                Rgb pic = PixelAt(b.Picture, px, py);
                Rgb keyColour;
                SDL_GetRGB(key, b.Picture->format, &keyColour.R, &keyColour.G, &keyColour.B);
                if ((b.Picture->flags & SDL_SRCCOLORKEY) && pic == keyColour) continue;
                Rgb got = ScreenPixel(b.X + px, b.Y + py);
                EXPECT_NEAR(got.R, pic.R * 200 / 255, 2) << "x " << px;
                EXPECT_NEAR(got.G, pic.G * 200 / 255, 2) << "x " << px;
                EXPECT_NEAR(got.B, pic.B * 200 / 255, 2) << "x " << px;
                ++compared;
            }
            EXPECT_GT(compared, 0);

            int y = 230 + 50 * id;
            int expected = id == cursor ? 1 : 0;
            EXPECT_EQ(CountColour(150, y, 185, y + 39, Yellow) > 0, expected) << "\"=>\" at x 150";
            EXPECT_EQ(CountColour(455, y, 490, y + 39, Yellow) > 0, expected) << "\"<=\" ending 150 from the right";
        }
    }
}

// Whatever the options screen set, Stravok+Mode starts at level 0 without garbage: the reset
// runs on every title frame, not only on the drawing one.
TEST_F(TitleScreen, StravokModeResetsGarbageAndStartingLevelEveryFrame) {
    struct Case {
        Uint8 Mode;
        Uint8 Garbage, Starting;
        Uint8 GarbageAfter, StartingAfter;
    };
    // clang-format off
    const Case cases[] = {
        {GameModeStravok, 5, 7, 0, 0},
        {GameModeGarbage, 5, 7, 5, 7},
        {GameModeOriginal, 15, 9, 15, 9},
    };
    // clang-format on
    Frame(RunTitleScreen);
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.Mode));
        engine->GameMode = c.Mode;
        engine->GarbageLevel = c.Garbage;
        engine->StartingLevel = c.Starting;
        ASSERT_EQ(game->ScreenDrawn, 1);
        Frame(RunTitleScreen);
        EXPECT_EQ(engine->GarbageLevel, c.GarbageAfter);
        EXPECT_EQ(engine->StartingLevel, c.StartingAfter);
    }
}

// The best entry shown is the current mode's: its name and score change the picture.
TEST_F(TitleScreen, ShowsTheBestEntryOfTheCurrentMode) {
    std::strcpy(engine->HighScoreNames[GameModeTimeAttack60][0], "WWWWWWWWWW");
    std::strcpy(engine->HighScoreNames[GameModeGarbage][0], "");
    engine->GameMode = GameModeTimeAttack60;
    Frame(RunTitleScreen);
    int wideName = CountColour(150, 130, 460, 165, White);
    engine->GameMode = GameModeGarbage;
    game->ScreenDrawn = 0;
    Frame(RunTitleScreen);
    EXPECT_EQ(CountColour(150, 130, 460, 165, White), 0) << "an empty best name draws nothing";
    EXPECT_GT(wideName, 0);
    EXPECT_GT(CountColour(200, 180, 440, 215, White), 0) << "the score";
}

struct ButtonChoice {
    const char* Name;
    Uint8 Cursor;
    Uint8 Screen;
    Uint8 NextCursor;
    int Music;  // -1: none started
};

// clang-format off
const ButtonChoice ButtonChoices[] = {
    {"Start", 0, ScreenNewGame, 0, -1},
    {"Options", 1, ScreenOptions, 0, -1},
    {"High Scores", 2, ScreenHighScores, 1, MusicHighScores},
    {"How To Play", 3, ScreenHowToPlay, 1, -1},
    {"History", 4, ScreenHistory, 1, -1},
};
// clang-format on

// Enter on a row presses its button; the choice is taken when the press animation completes,
// eleven frames on, after a fade-out.
TEST_F(TitleScreen, EachButtonLeadsToItsScreen) {
    for (const ButtonChoice& choice : ButtonChoices) {
        SCOPED_TRACE(choice.Name);
        game->CurrentScreen = ScreenTitle;
        game->ScreenDrawn = 0;
        game->MenuCursor = choice.Cursor;
        HelpPage = 7;
        HelpFirstLine = 38;
        Frame(RunTitleScreen);
        testsupport::ResetRecorders();
        PressEnter();
        Frames(RunTitleScreen, 10);
        EXPECT_EQ(game->CurrentScreen, ScreenTitle) << "still animating";
        Frame(RunTitleScreen);
        EXPECT_EQ(game->CurrentScreen, choice.Screen);
        EXPECT_EQ(game->MenuCursor, choice.NextCursor);
        EXPECT_EQ(game->ScreenDrawn, 0);
        EXPECT_EQ(testsupport::FlipCount(), 2 + 6) << "press animation, then the fade-out";
        EXPECT_EQ(buttons->MenuButtons[choice.Cursor].Slot, ButtonNoSlot) << "buttons reset";
        if (choice.Music >= 0) {
            ASSERT_EQ(testsupport::MusicPlayed().size(), 1u);
            EXPECT_EQ(testsupport::MusicPlayed()[0].Id, choice.Music);
            EXPECT_EQ(testsupport::MusicPlayed()[0].Loops, -1);
        } else {
            EXPECT_TRUE(testsupport::MusicPlayed().empty());
        }
        if (choice.Screen == ScreenHowToPlay || choice.Screen == ScreenHistory) {
            EXPECT_EQ(HelpPage, 0);
            EXPECT_EQ(HelpFirstLine, 0);
        }
        EXPECT_EQ(game->QuitRequested, 0);
    }
}

TEST_F(TitleScreen, ExitQuitsWithoutAFade) {
    game->MenuCursor = 5;
    Frame(RunTitleScreen);
    testsupport::ResetRecorders();
    PressEnter();
    Frames(RunTitleScreen, 10);
    EXPECT_EQ(game->QuitRequested, 0);
    Frame(RunTitleScreen);
    EXPECT_EQ(game->QuitRequested, 1);
    EXPECT_EQ(game->CurrentScreen, ScreenTitle);
    EXPECT_EQ(testsupport::FlipCount(), 2) << "only the press animation";
    EXPECT_EQ(buttons->MenuButtons[ButtonExit].Slot, ButtonExit) << "no button reset";
}

// A click on a button that is not highlighted presses that button; Enter presses only the
// highlighted one, and the earlier button in the fixed order wins when both come at once.
TEST_F(TitleScreen, ClickOnStartWinsOverEnterOnHighScores) {
    game->MenuCursor = 2;
    Frame(RunTitleScreen);
    const MenuButton& start = buttons->MenuButtons[ButtonStart];
    PressEnter();
    control->Button1[SlotMouse] = 1;
    control->Button1[SlotAny] = 1;
    control->MouseX = start.X + start.Width / 2;
    control->MouseY = start.Y + start.Height / 2;
    Frames(RunTitleScreen, 11);
    EXPECT_EQ(game->CurrentScreen, ScreenNewGame);
}

}  // namespace
