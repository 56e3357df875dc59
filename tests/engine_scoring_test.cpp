// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Gravity, soft and instant drops, landing, line clears, points, level-ups and their waits.
#include <numeric>

#include "tests/support/engine_fixture.h"

using namespace enginetest;

// Lands pieces in prepared wells and checks what follows: points, line and level counts, sounds,
// waits and the pictures shown. The clear tests set the well, the level and the line count and
// then call LandPiece or ClearCompletedLines directly, so neither gravity nor keys take part. The
// drop tests go through PlayFrame, where held keys and DropDelay move the piece. Two tests watch
// the animation through a flip observer that adds to a file-level vector, which is emptied before
// the landing, and the observer is removed after it.
class EngineScoring : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartGame(GameModeOriginal);
        engine->RedrawNeeded = 0;
    }

    // n full rows at the bottom but for column 2, and an upright I piece resting in that gap, so
    // that the next landing clears exactly n lines.
    static void PrepareClear(int n) {
        ClearWell();
        for (int i = 0; i < n; ++i) FillRow(18 - i, 5, {2});
        PlacePiece(PieceI, 2, 1, 15);  // column 2, rows 15..18
        // The landing brings in the next piece at once, and an O enters at columns 6 and 7, clear
        // of what is left in column 2.
        engine->NextPiece = PieceO;
    }
};

TEST_F(EngineScoring, PointsUseTheLevelAfterTheClear) {
    struct Case {
        int Lines;
        Uint8 Level;
        // The level rises when this count passes a multiple of ten, whatever the level was: 29 + 1
        // takes level 2 to 3, 40 + 3 leaves level 9 as it is, and 7 + 2 = 9 changes nothing.
        Uint16 LinesBefore;
        // 40, 100, 300 or 1200 for one to four lines, times the level after the clear plus one:
        // four lines at level 9 give 1200 x 10 = 12000.
        Uint32 Points;
        Uint8 LevelAfter;
    };
    // clang-format off
    const Case cases[] = {
        {1, 0, 0, 40, 0},       {2, 0, 0, 100, 0},      {3, 0, 0, 300, 0},     {4, 0, 0, 1200, 0},
        {1, 3, 0, 160, 3},      {2, 5, 0, 600, 5},      {3, 9, 40, 3000, 9},   {4, 9, 0, 12000, 9},
        {4, 0, 9, 2400, 1},     // nine lines, then four: level 1 first, 1200 x 2
        {1, 2, 29, 160, 3},     {3, 0, 8, 600, 1},      {2, 0, 7, 100, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        PrepareClear(c.Lines);
        engine->Score = 0;
        engine->Level = c.Level;
        engine->Lines = c.LinesBefore;
        game->CurrentScreen = ScreenPlaying;
        testsupport::ResetRecorders();
        // The piece already rests in the gap, so no frame is needed: this one call locks it,
        // clears the lines, counts the points and brings in the next piece.
        engine->LandPiece();
        EXPECT_EQ(engine->Score, c.Points) << c.Lines << " lines at level " << int(c.Level);
        EXPECT_EQ(engine->Lines, c.LinesBefore + c.Lines);
        EXPECT_EQ(engine->Level, c.LevelAfter);
        const std::vector<int>& sounds = testsupport::SoundsPlayed();
        EXPECT_EQ(CountOf(sounds, SoundLineCleared), c.Lines);
        EXPECT_EQ(CountOf(sounds, SoundStakkorCleared), c.Lines == 4 ? 1 : 0);
        EXPECT_EQ(CountOf(sounds, SoundLevelUp), c.LevelAfter != c.Level ? 1 : 0);
        // The well is empty again but for the cells of the I piece above the full rows, moved down.
        for (int row = 0; row <= 18; ++row)
            for (int column = 2; column <= 11; ++column)
                EXPECT_EQ(engine->Playfield[column][row], column == 2 && row >= 15 + c.Lines ? PieceI : 0)
                    << c.Lines << " lines, cell " << column << "," << row;
    }
}

TEST_F(EngineScoring, FlashesAndLevelUpWaitOnTheClock) {
    PrepareClear(4);
    // The first of the four removed lines brings the count to 10, so the blink comes before any of
    // the 110 pauses.
    engine->Lines = 9;
    engine->LandPiece();
    std::vector<Uint32> expected(14, 30);      // seven flashes, on and off
    expected.insert(expected.end(), 16, 100);  // the level-up blink during the first line
    expected.insert(expected.end(), 4, 110);   // one pause per removed line
    EXPECT_EQ(testsupport::Delays(), expected);
    EXPECT_EQ(std::accumulate(expected.begin(), expected.begin() + 14, 0u), 420u);
    EXPECT_EQ(std::accumulate(expected.begin() + 14, expected.begin() + 30, 0u), 1600u);
    EXPECT_EQ(testsupport::FlipCount(), 14 + 16 + 4);
    EXPECT_EQ(engine->Level, 1);
}

static std::vector<std::vector<Uint32>> PresentedFrames;
static void KeepPresentedFrame(SDL_Surface*) { PresentedFrames.push_back(Snapshot()); }

TEST_F(EngineScoring, LevelUpBlinksTheLevelOnThePanelOnly) {
    PrepareClear(1);
    engine->Lines = 9;
    PresentedFrames.clear();
    testsupport::SetFlipObserver(KeepPresentedFrame);
    engine->LandPiece();
    testsupport::SetFlipObserver(nullptr);
    // Pictures 0 to 13 are the flashes, 14 to 29 the blink and 30 the pause for the removed line.
    // A different count stops the test here, because the indexes below rely on this order.
    ASSERT_EQ(PresentedFrames.size(), 14u + 16u + 1u);
    // Black and white in turn: only the label and the number at (420, 350) and (520, 350) change.
    for (int blink = 0; blink + 1 < 16; ++blink) {
        const std::vector<Uint32>& a = PresentedFrames[14 + blink];
        const std::vector<Uint32>& b = PresentedFrames[15 + blink];
        int changed = 0, outside = 0;
        for (int y = 0; y < WindowHeight; ++y)
            for (int x = 0; x < WindowWidth; ++x) {
                if (a[y * WindowWidth + x] == b[y * WindowWidth + x]) continue;
                ++changed;
                // The text starts at 420, 350, so 4 pixels are allowed to the left and above for
                // its outline. To the right there is no bound.
                if (x < 416 || y < 346 || y > 400) ++outside;
            }
        EXPECT_GT(changed, 0) << "blink " << blink;
        EXPECT_EQ(outside, 0) << "blink " << blink;
    }
    EXPECT_EQ(PresentedFrames[14 + 1], PresentedFrames[14 + 15]) << "every white half looks the same";
    // The black half: the new level's label and number drawn in black over the white one.
    SDL_Surface* screen = visuals->ScreenSurface;
    // SDL wants the surface locked while its pixels are written directly, and unlocked again
    // before anything is drawn onto it.
    SDL_LockSurface(screen);
    // Picture 15 is a white half and 16 the black one after it. The copy goes row by row, because
    // the pitch counts bytes and can be larger than the pixels of a row need.
    for (int y = 0; y < WindowHeight; ++y)
        std::copy_n(&PresentedFrames[15][y * WindowWidth], WindowWidth,
                    reinterpret_cast<Uint32*>(static_cast<Uint8*>(screen->pixels) + y * screen->pitch));
    SDL_UnlockSurface(screen);
    visuals->DrawTextOutlined(GameFont, "Level:", 0, 0, 0, 420, 350, JustifyLeft);
    visuals->DrawTextOutlined(GameFont, "1", 0, 0, 0, 520, 350, JustifyLeft);
    EXPECT_TRUE(Snapshot() == PresentedFrames[16]);
}

// The centres of two cells of the full rows, in every presented frame.
static std::vector<std::pair<Uint32, Uint32>> FlashPixels;
static void KeepFlashPixels(SDL_Surface* screen) {
    FlashPixels.push_back({PixelAt(screen, CellScreenX(2) + 16, CellScreenY(18) + 16),
                           PixelAt(screen, CellScreenX(6) + 16, CellScreenY(17) + 16)});
}

TEST_F(EngineScoring, FullRowsFlashWhiteSevenTimesWithoutThePiece) {
    PrepareClear(2);  // the I piece fills column 2 of rows 17 and 18
    FlashPixels.clear();
    testsupport::SetFlipObserver(KeepFlashPixels);
    engine->LandPiece();
    testsupport::SetFlipObserver(nullptr);
    ASSERT_EQ(FlashPixels.size(), 14u + 2u);

    // The colour to expect is taken from the sprite itself: it is drawn in the cell and read at
    // the same offset of 16 that KeepFlashPixels uses.
    auto boxPixel = [](Uint8 sprite, int column, int row) {
        visuals->DrawSprite(sprite, CellScreenX(column), CellScreenY(row), 255);
        return PixelAt(visuals->ScreenSurface, CellScreenX(column) + 16, CellScreenY(row) + 16);
    };
    const Uint32 white18 = boxPixel(SpriteBoxWhite, 2, 18), white17 = boxPixel(SpriteBoxWhite, 6, 17);
    const Uint32 purple = boxPixel(SpriteBoxPurple, 2, 18), green = boxPixel(SpriteBoxGreen, 6, 17);
    for (int flip = 0; flip < 14; ++flip) {
        // The flash begins with white: flips 0, 2, 4 and so on are white, and the odd ones show
        // the cells' own colours.
        const bool on = flip % 2 == 0;
        // White over the locked piece too: the falling piece is not drawn over the flash.
        EXPECT_EQ(FlashPixels[flip].first, on ? white18 : purple) << "flip " << flip;
        EXPECT_EQ(FlashPixels[flip].second, on ? white17 : green) << "flip " << flip;
    }
}

TEST_F(EngineScoring, TwoFullRowsWithAPartialRowBetween) {
    ClearWell();
    FillRow(18, 1);
    // Row 17 has one full row below it and moves down by one; row 15 has two below it and moves
    // down by two.
    FillRow(17, 2, {4, 9});
    FillRow(16, 3);
    FillRow(15, 4, {2, 3, 5, 6, 7, 8, 10, 11});  // columns 4 and 9 only
    engine->ClearCompletedLines();
    EXPECT_EQ(engine->Lines, 2);
    EXPECT_EQ(engine->Score, 100u);
    for (int column = 2; column <= 11; ++column) {
        EXPECT_EQ(engine->Playfield[column][18], (column == 4 || column == 9) ? 0 : 2) << column;
        EXPECT_EQ(engine->Playfield[column][17], (column == 4 || column == 9) ? 4 : 0) << column;
        EXPECT_EQ(engine->Playfield[column][16], 0) << column;
    }
    EXPECT_EQ(engine->Playfield[1][18], CellWall);
    EXPECT_EQ(engine->Playfield[12][17], CellWall);
    std::vector<Uint32> expected(14, 30);
    expected.insert(expected.end(), 2, 110);
    EXPECT_EQ(testsupport::Delays(), expected);
}

TEST_F(EngineScoring, WallColouredGarbageClearsLikeAnyRow) {
    std::srand(3);
    StartGame(GameModeGarbage, 0, 2);
    // Filling the gaps with PieceS makes a full row of mixed values, so the test for a full row
    // must accept any value but 0.
    for (int column = 2; column <= 11; ++column)
        if (!engine->Playfield[column][18]) engine->Playfield[column][18] = PieceS;
    Uint8 upper[10];
    for (int column = 2; column <= 11; ++column) upper[column - 2] = engine->Playfield[column][17];
    engine->ClearCompletedLines();
    EXPECT_EQ(engine->Lines, 1);
    for (int column = 2; column <= 11; ++column) {
        EXPECT_EQ(engine->Playfield[column][18], upper[column - 2]) << "the second garbage row moved down";
        EXPECT_TRUE(upper[column - 2] == 0 || upper[column - 2] == CellWall);
    }
}

TEST_F(EngineScoring, DropBonusCountsTheRowsOfTheHeldDrop) {
    // O piece five rows above its landing place (box rows 2..3: PieceY 15 rests on the floor).
    struct Case {
        const char* Name;
        int GravityFirst;
        int Held;
        int Release;
        int HeldAgain;
        Uint32 Bonus;
    };
    // clang-format off
    const Case cases[] = {
        {"held five rows, lands while held", 0, 6, 0, 0, 5},
        {"gravity moved it in the frame before", 1, 6, 0, 0, 6},
        {"released for a frame: counts from 0", 0, 3, 1, 3, 2},
    };
    // clang-format on
    for (const Case& c : cases) {
        StartGame(GameModeOriginal);
        PlacePiece(PieceO, 1, 5, c.GravityFirst ? 9 : 10);
        engine->NextPiece = PieceO;
        engine->DropDelay = c.GravityFirst ? 1 : 1000;
        if (c.GravityFirst) PlayFrame();
        if (c.GravityFirst) engine->DropDelay = 1000;
        // Five held frames move the piece from PieceY 10 to 15 and the sixth locks it, for 5
        // points. A row that gravity took in the frame before counts as well, which makes 6.
        PlayFrames(c.Held, Held(DirectionDown));
        if (c.Release) {
            PlayFrames(c.Release);
            EXPECT_EQ(engine->DropBonus, 0) << c.Name;
            // The piece is at PieceY 13 after the release. Two frames take it to 15 for 2 points,
            // and the third locks it.
            PlayFrames(c.HeldAgain, Held(DirectionDown));
        }
        EXPECT_EQ(engine->Score, c.Bonus) << c.Name;
        EXPECT_EQ(engine->Playfield[6][18], PieceO) << c.Name;
        EXPECT_EQ(engine->PieceY, 0) << c.Name << ": the next piece is in";
    }
}

TEST_F(EngineScoring, GravityStandsStillWhileDownIsHeldAndScoresNothing) {
    PlacePiece(PieceO, 1, 5, 0);
    engine->DropDelay = 3;
    PlayFrames(2);
    EXPECT_EQ(engine->DropDelay, 1);
    // The held key moves the piece one row without using up the 1 left on the gravity counter, so
    // the next frame without the key is a gravity step.
    PlayFrame(Held(DirectionDown));
    EXPECT_EQ(engine->DropDelay, 1) << "frozen while down is held";
    EXPECT_EQ(engine->PieceY, 1);
    PlayFrame();
    EXPECT_EQ(engine->PieceY, 2);
    EXPECT_EQ(engine->DropDelay, 42);
    EXPECT_EQ(CountOf(testsupport::SoundsPlayed(), SoundPieceDrop), 1);
    // Falling by gravity only to the floor adds nothing.
    PlacePiece(PieceO, 1, 5, 14);
    engine->DropDelay = 1;
    PlayFrame();
    engine->DropDelay = 1;
    PlayFrame();
    EXPECT_EQ(engine->Playfield[6][18], PieceO);
    EXPECT_EQ(engine->Score, 0u);
    // Three gravity steps make the three sounds: PieceY 1 to 2, 14 to 15, and the one that lands.
    // The row moved by the held key made none.
    EXPECT_EQ(CountOf(testsupport::SoundsPlayed(), SoundPieceDrop), 3) << "also when it landed";
    EXPECT_EQ(CountOf(testsupport::SoundsPlayed(), SoundPieceCollision), 1);
}

TEST_F(EngineScoring, InstantDropCountsEveryRowBeforeLanding) {
    engine->PressingUp = PressingUpDrop;
    PlacePiece(PieceO, 1, 5, 0);
    engine->NextPiece = PieceT;
    PlayFrame(Held(DirectionUp));
    EXPECT_EQ(engine->Score, 15u);
    for (int column : {6, 7})
        for (int row : {17, 18}) EXPECT_EQ(engine->Playfield[column][row], PieceO);
    EXPECT_EQ(engine->Piece, PieceT);
    EXPECT_EQ(engine->PieceY, 0);
    EXPECT_EQ(engine->PieceScreenY, -15);
}

TEST_F(EngineScoring, LockWritesThePieceAtItsBoxPosition) {
    // Cell 6 is box column 1, row 1, so it goes to column 7 + 1 = 8, row 10 + 1 = 11. The piece
    // hangs in the air here, as LandPiece locks it where it is.
    PlacePiece(PieceT, 3, 7, 10);  // cells 6, 9, 10, 11
    engine->LandPiece();
    EXPECT_EQ(engine->Playfield[8][11], PieceT);
    EXPECT_EQ(engine->Playfield[7][12], PieceT);
    EXPECT_EQ(engine->Playfield[8][12], PieceT);
    EXPECT_EQ(engine->Playfield[9][12], PieceT);
    int blocks = 0;
    for (int column = 2; column <= 11; ++column)
        for (int row = 0; row <= 18; ++row) blocks += engine->Playfield[column][row] != 0;
    // The next piece is not among these, because a falling piece is not written into the
    // playfield.
    EXPECT_EQ(blocks, 4);
}
