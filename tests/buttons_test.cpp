// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
#include "tests/media_fixture.h"

namespace mediatest {
namespace {

// Checks menu buttons from loading through drawing to the press that a click or the cursor's row
// sets off. Drawing records where a button stands, and ProcessButton compares that record with the
// input, so the tests draw before they press. The buttons share PressTimer: zero means idle, and a
// running press is carried on by further ProcessButton calls until one returns 1. Tests that try
// several inputs in a row set the timer back to zero themselves.
class MenuButtons : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        // A fatal failure in the base SetUp ends only that function, so without this check the
        // loads below would run on a half-built fixture.
        if (HasFatalFailure()) return;
        folder = new PictureFolder();
        audio->LoadSounds();  // the click is recorded by id
        ASSERT_EQ(buttons->LoadButtons(), 1);
        buttons->PressTimer = 0;
    }
    void TearDown() override {
        buttons->FreeButtons();
        audio->FreeSounds();
        delete folder;
        MediaTest::TearDown();
    }
    // Draws Start centred on row 0 at y 230 and Exit on row 5 at y 480, as the title does.
    static void DrawTitleButtons() {
        buttons->DrawButton(ButtonStart, 0, 999, 230, 200, 1);
        buttons->DrawButton(ButtonExit, 5, 999, 480, 200, 1);
    }
    static void Click(int x, int y) {
        control->Button1[SlotMouse] = 1;
        control->MouseX = x;
        control->MouseY = y;
    }
    PictureFolder* folder = nullptr;
};

// Left edge that a centred draw records: half a width left of x 320. The x passed along, such as
// 999 or 50, has no effect then.
const int StartX = 320 - ButtonWidth / 2;

TEST_F(MenuButtons, LoadingKeysGreenAndResetsTheRecords) {
    for (int id = 0; id < ButtonCount; ++id) {
        const MenuButton& b = buttons->MenuButtons[id];
        EXPECT_EQ(b.Slot, ButtonNoSlot);
        EXPECT_EQ(b.Width, ButtonWidth);
        EXPECT_EQ(b.Height, ButtonHeight);
        for (SDL_Surface* picture : {b.Picture, b.SelectedPicture}) {
            ASSERT_NE(picture, nullptr);
            visuals->ClearScreen(1, 2, 3);
            SDL_BlitSurface(picture, nullptr, visuals->ScreenSurface, nullptr);
            EXPECT_EQ(ScreenPixel(0, 0), (Rgb{1, 2, 3})) << id;  // the green corner is transparent
            EXPECT_NE(ScreenPixel(1, 0), (Rgb{1, 2, 3})) << id;
        }
    }
}

TEST_F(MenuButtons, MissingSelectedPictureStopsTheLoadThere) {
    // SetUp has already loaded the pictures, so they go first; otherwise ones from that load could
    // pass for ones loaded here.
    buttons->FreeButtons();
    PictureFolder partial("data/visuals/Button_History_Selected.gif");
    testing::internal::CaptureStderr();
    EXPECT_EQ(buttons->LoadButtons(), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              std::string("Couldn't load data/visuals/Button_History_Selected.gif: ") + SDL_GetError() + "\n");
    for (int id = 0; id < ButtonCount; ++id) {
        SCOPED_TRACE(id);
        // Each button loads its plain picture before its selected one, and the first failure ends
        // the load. So History has only the plain one, the ids before it have both and those after
        // it neither.
        EXPECT_EQ(buttons->MenuButtons[id].Picture != nullptr, id <= ButtonHistory);
        EXPECT_EQ(buttons->MenuButtons[id].SelectedPicture != nullptr, id < ButtonHistory);
    }
    buttons->FreeButtons();
    for (const MenuButton& b : buttons->MenuButtons) EXPECT_TRUE(b.Picture == nullptr && b.SelectedPicture == nullptr);
}

TEST_F(MenuButtons, DrawingRecordsTheButtonAndDrawsItAtItsAlpha) {
    buttons->DrawButton(ButtonBack, 9, 50, 596, 200, 1);
    const MenuButton& b = buttons->MenuButtons[ButtonBack];
    EXPECT_EQ(b.Slot, 9);
    EXPECT_EQ(b.X, StartX);
    EXPECT_EQ(b.Y, 596);
    // Alpha 200 over black leaves 200/255 of each colour, so a blue of 255 would come out as 200;
    // the margin of 2 allows for rounding.
    EXPECT_NEAR(ScreenPixel(StartX + 10, 600).B, ButtonColour(ButtonBack).B * 200 / 255, 2);  // over black
    buttons->DrawButton(ButtonBack, 1, 50, 20, 255, 0);
    EXPECT_EQ(b.X, 50);
    EXPECT_EQ(ScreenPixel(60, 30), ButtonColour(ButtonBack));
    EXPECT_EQ(b.Picture->flags & SDL_SRCALPHA, 0u);  // opaque again

    buttons->ResetButtons();
    EXPECT_EQ(b.Slot, ButtonNoSlot);
    EXPECT_EQ(b.X, 0);
    EXPECT_EQ(b.Y, 0);
    EXPECT_EQ(b.Width, ButtonWidth);
}

TEST_F(MenuButtons, PressTimelineOverTwelveCalls) {
    DrawTitleButtons();
    struct Step {
        int Flips;
        bool Selected;
        int Returns;
        Uint16 TimerAfter;
    };
    // Flips so far, whether the selected picture is on show, the result, PressTimer afterwards.
    // clang-format off
    const Step steps[] = {
        {1, true, 0, 2},   {1, true, 0, 3},   {1, true, 0, 4},   {1, true, 0, 5},
        {2, false, 0, 6},  {2, false, 0, 7},  {2, false, 0, 8},  {2, false, 0, 9},
        {2, false, 0, 10}, {2, false, 0, 11}, {2, false, 1, 0},  {2, false, 0, 0},
    };
    // clang-format on
    Click(StartX + 1, 231);
    // One press takes eleven calls: the first shows the selected picture, the fifth puts the plain
    // one back, and the eleventh returns 1 and sets the timer to 0. The twelfth shows that nothing
    // starts over.
    for (int call = 1; call <= 12; ++call) {
        SCOPED_TRACE(testing::Message() << "call " << call);
        const Step& s = steps[call - 1];
        EXPECT_EQ(buttons->ProcessButton(ButtonStart), s.Returns);
        EXPECT_EQ(buttons->PressTimer, s.TimerAfter);
        EXPECT_EQ(testsupport::FlipCount(), s.Flips);
        // The full colours are expected, not the ones dimmed to 200/255 by the title draw, so the
        // press has to redraw the button opaque.
        EXPECT_EQ(ScreenPixel(StartX + 10, 240),
                  s.Selected ? SelectedButtonColour(ButtonStart) : ButtonColour(ButtonStart));
        // Without this the click would still be there on call 12 and start a second press.
        QuietInput();
    }
    EXPECT_EQ(testsupport::SoundsPlayed(), std::vector<int>{SoundPieceDrop});
}

TEST_F(MenuButtons, OnlyAClickStrictlyInsideCounts) {
    DrawTitleButtons();
    // The left column and top row belong to the picture but don't count, while right and bottom
    // are already the first ones past it. With the top at 230, y 230 misses and y 231 hits.
    const int left = StartX, top = 230, right = StartX + ButtonWidth, bottom = 230 + ButtonHeight;
    struct Case {
        int X, Y;
        bool Presses;
    };
    const Case cases[] = {
        {left, 250, false}, {left + 1, 250, true}, {right, 250, false},  {right - 1, 250, true},
        {320, top, false},  {320, top + 1, true},  {320, bottom, false}, {320, bottom - 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.X << "," << c.Y << ")");
        // A hit leaves its press running, and the timer would then make the next case look like a
        // hit too.
        buttons->PressTimer = 0;
        Click(c.X, c.Y);
        buttons->ProcessButton(ButtonStart);
        EXPECT_EQ(buttons->PressTimer != 0, c.Presses);
    }
    // Held down but not newly pressed this frame: no press.
    buttons->PressTimer = 0;
    Click(320, 250);
    control->Button1[SlotMouse] = 0;
    buttons->ProcessButton(ButtonStart);
    EXPECT_EQ(buttons->PressTimer, 0);
}

TEST_F(MenuButtons, RowPressesOnlyWhenTheCursorIsOnTheButtonsSlot) {
    struct Case {
        const char* Name;
        Uint8 Slot;
        Uint8 Cursor;
        Uint8 Key;
        int ButtonSlot;
        bool Presses;
    };
    // clang-format off
    const Case cases[] = {
        {"Enter on the row", 2, 2, '>', -1, true},
        {"Z or joystick on the row", 2, 2, 0, SlotAnyButMouse, true},
        {"Enter on another row", 2, 3, '>', -1, false},
        {"a typed letter", 2, 2, 'z', -1, false},
        {"keyboard slot alone", 2, 2, 0, SlotKeyboard, false},
        {"mouse button alone", 2, 2, 0, SlotMouse, false},
        {"no row, cursor 255", ButtonNoSlot, 255, '>', -1, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        buttons->PressTimer = 0;
        buttons->DrawButton(ButtonHighScores, c.Slot, 0, 330, 200, 1);
        QuietInput();
        game->MenuCursor = c.Cursor;
        testsupport::TypeDefaultKey(c.Key);
        if (c.ButtonSlot >= 0) control->Button1[c.ButtonSlot] = 1;
        buttons->ProcessButton(ButtonHighScores);
        EXPECT_EQ(buttons->PressTimer != 0, c.Presses);
    }
}

TEST_F(MenuButtons, WhileOnePressAnimatesOtherButtonsStartNothing) {
    DrawTitleButtons();
    Click(StartX + 50, 250);
    EXPECT_EQ(buttons->ProcessButton(ButtonStart), 0);
    int calls = 1, completed = 0;
    while (buttons->PressTimer != 0 && calls < 20) {
        // Exit is asked before Start in each round, so even in the round that completes Start's
        // press it meets a running timer and must ignore the click.
        Click(StartX + 50, 500);  // on Exit, frame after frame
        EXPECT_EQ(buttons->ProcessButton(ButtonExit), 0);
        QuietInput();
        completed += buttons->ProcessButton(ButtonStart);
        EXPECT_EQ(buttons->PressedButton, ButtonStart);
        ++calls;
    }
    // One call before the loop and ten inside it, the same eleven as in the timeline test.
    EXPECT_EQ(calls, 11);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(testsupport::SoundsPlayed().size(), 1u);
}

}  // namespace
}  // namespace mediatest
