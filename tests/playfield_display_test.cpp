// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The playing screen's picture, checked pixel by pixel against the game's own box pictures and
// against pictures composed by hand from the same drawing operations.
#include "tests/support/engine_fixture.h"

#include "engine/panel_texts.h"

using namespace enginetest;

class PlayfieldDisplay : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartGame(GameModeOriginal);
        engine->BackgroundOff = 1;
        engine->NextPiece = PieceO;
    }

    // A panel text as the panel draws it: a label's own words, or the given number.
    static void DrawPanel(Uint8 id, const char* number = nullptr, Uint8 shade = 255) {
        ScreenText look = PanelTexts[id].Look;
        if (shade != 255) look.Red = look.Green = look.Blue = shade;
        DrawTextInPlace(look, number ? number : look.Text);
    }

    // A box of the next-piece frame, p across and q down.
    static int NextX(int p) { return NextFrameLeft + CellSize * p; }
    static int NextY(int q) { return NextFrameTop + CellSize * q; }

    // Whether the window shows sprite `id` unclipped with its top-left corner at (x, y); rows of
    // the sprite above the window's top edge are skipped.
    static ::testing::AssertionResult ShowsSpriteAt(Uint8 id, int x, int y) {
        SDL_Surface* sprite = visuals->Sprites[id];
        SDL_Surface* screen = visuals->ScreenSurface;
        for (int sy = 0; sy < sprite->h; ++sy)
            for (int sx = 0; sx < sprite->w; ++sx) {
                if (y + sy < 0) continue;
                Uint8 r1, g1, b1, r2, g2, b2;
                SDL_GetRGB(PixelAt(sprite, sx, sy), sprite->format, &r1, &g1, &b1);
                SDL_GetRGB(PixelAt(screen, x + sx, y + sy), screen->format, &r2, &g2, &b2);
                if (r1 != r2 || g1 != g2 || b1 != b2)
                    return ::testing::AssertionFailure() << "sprite " << int(id) << " pixel " << sx << "," << sy
                                                         << " differs at " << x + sx << "," << y + sy;
            }
        return ::testing::AssertionSuccess();
    }

    static std::vector<Uint32> Draw(bool withPiece = false) {
        engine->DrawPlayfield(withPiece);
        return Snapshot();
    }
};

TEST_F(PlayfieldDisplay, LockedBlocksAndWallsLandOnTheirCells) {
    struct Case {
        int Column, Row;
        Uint8 Value;
    };
    const Case cases[] = {{2, 18, 1}, {11, 18, 7}, {6, 9, 4}, {2, 0, 3}, {11, 0, 9}, {7, 5, 8}};
    for (const Case& c : cases) {
        ClearWell();
        engine->Playfield[c.Column][c.Row] = c.Value;
        engine->DrawPlayfield(false);
        const int x = 32 * c.Column - 17, y = 32 * c.Row - 15;
        EXPECT_TRUE(ShowsSpriteAt(c.Value + 8, x, y)) << "cell " << c.Column << "," << c.Row;
        // The cell to the right is empty, and empty is black with the background off.
        if (c.Column < 11) {
            EXPECT_EQ(PixelAt(visuals->ScreenSurface, x + 48, y + 16 < 0 ? 1 : y + 16), 0u);
        }
    }
    EXPECT_TRUE(ShowsSpriteAt(SpriteBoxBorder, 32 * 1 - 17, 32 * 10 - 15)) << "left wall";
    EXPECT_TRUE(ShowsSpriteAt(SpriteBoxBorder, 32 * 12 - 17, 32 * 3 - 15)) << "right wall";
    EXPECT_TRUE(ShowsSpriteAt(SpriteBoxBorder, 32 * 7 - 17, 32 * 19 - 15)) << "floor";
    // Column 0 and row 20 are not drawn: left of the wall and below the floor stays black.
    EXPECT_EQ(PixelAt(visuals->ScreenSurface, 5, 300), 0u);
    EXPECT_EQ(PixelAt(visuals->ScreenSurface, 200, 32 * 20 - 15 + 5), 0u);
}

TEST_F(PlayfieldDisplay, FallingPieceFollowsItsScreenPosition) {
    ClearWell();
    PlacePiece(PieceL, 2, 6, 8);  // cells 5, 6, 10, 14
    engine->DrawPlayfield(true);
    const int x = CellScreenX(6), y = CellScreenY(8);
    EXPECT_TRUE(ShowsSpriteAt(SpriteBoxYellow, x, y + 32));
    EXPECT_TRUE(ShowsSpriteAt(SpriteBoxYellow, x + 32, y + 32));
    EXPECT_TRUE(ShowsSpriteAt(SpriteBoxYellow, x + 32, y + 64));
    EXPECT_TRUE(ShowsSpriteAt(SpriteBoxYellow, x + 32, y + 96));
    EXPECT_EQ(PixelAt(visuals->ScreenSurface, x + 16, y + 80), 0u);
    // Without the piece the same place is empty.
    engine->DrawPlayfield(false);
    EXPECT_EQ(PixelAt(visuals->ScreenSurface, x + 48, y + 48), 0u);
}

TEST_F(PlayfieldDisplay, ShadowOnlyMoreThanFourRowsAboveTheLanding) {
    ClearWell();
    FillRow(18, 2, {11});
    // O piece: box rows 2..3, so it lands at PieceY 14 on top of row 18.
    struct Case {
        int Height;
        bool Shadow;
    };
    for (const Case& c : {Case{5, true}, Case{4, false}, Case{3, false}, Case{10, true}}) {
        PlacePiece(PieceO, 1, 5, static_cast<Uint8>(14 - c.Height));
        engine->DisplayDropShadow = 0;
        const std::vector<Uint32> plain = Draw(true);
        engine->DisplayDropShadow = 1;
        const std::vector<Uint32> shaded = Draw(true);
        EXPECT_EQ(engine->PieceY, 14 - c.Height) << "restored";
        EXPECT_EQ(plain != shaded, c.Shadow) << c.Height << " rows above";
        if (!c.Shadow) continue;
        // The shadow is the piece's shape in pale white boxes in the two rows above the stack.
        engine->DisplayDropShadow = 0;
        engine->DrawPlayfield(true);
        for (int column : {6, 7})
            for (int row : {16, 17}) visuals->DrawSprite(SpriteBoxWhite, CellScreenX(column), CellScreenY(row), 100);
        EXPECT_EQ(Snapshot(), shaded) << c.Height << " rows above";
    }
}

TEST_F(PlayfieldDisplay, DangerTextInPanicModeOnly) {
    ClearWell();
    engine->Playfield[11][0] = 3;
    engine->GameMode = GameModeOriginal;
    const std::vector<Uint32> plain = Draw();
    DrawPanel(PanelDanger);
    const std::vector<Uint32> withDanger = Snapshot();
    ASSERT_NE(plain, withDanger);
    for (Uint8 mode : {1, 5}) {
        engine->GameMode = mode;
        EXPECT_EQ(Draw(), plain) << "mode " << int(mode);
    }
    engine->GameMode = GameModeStravok;
    EXPECT_EQ(Draw(), withDanger);
    engine->Playfield[11][0] = 0;
    engine->Playfield[11][1] = 3;
    engine->GameMode = GameModeOriginal;
    const std::vector<Uint32> lower = Draw();
    engine->GameMode = GameModeStravok;
    EXPECT_EQ(Draw(), lower) << "row 0 clear: no danger";
}

TEST_F(PlayfieldDisplay, TimeShowsWholeHundredsOfFramesInTimedModesOnly) {
    engine->GameMode = GameModeOriginal;
    const std::vector<Uint32> untimed = Draw();
    struct Case {
        Uint16 Frames;
        const char* Shown;
    };
    for (const Case& c : {Case{2999, "29"}, Case{3000, "30"}, Case{99, "0"}, Case{12000, "120"}}) {
        engine->GameMode = GameModeOriginal;
        engine->DrawPlayfield(false);
        DrawPanel(PanelTimeLabel);
        DrawPanel(PanelTime, c.Shown);
        const std::vector<Uint32> expected = Snapshot();
        for (Uint8 mode : {2, 3, 4}) {
            engine->GameMode = mode;
            engine->TimeRemaining = c.Frames;
            EXPECT_EQ(Draw(), expected) << c.Frames << " frames, mode " << int(mode);
        }
        for (Uint8 mode : {1, 5, 6}) {
            engine->GameMode = mode;
            EXPECT_EQ(Draw(), untimed) << "mode " << int(mode);
        }
    }
}

TEST_F(PlayfieldDisplay, HiddenNextPieceLeavesTheFrameEmpty) {
    engine->NextPiece = PieceNone;
    const std::vector<Uint32> empty = Draw();
    engine->NextPiece = PieceJ;
    const std::vector<Uint32> shown = Draw();
    EXPECT_NE(shown, empty);
    // J in rotation 1: cells 9, 10, 11 and 15 sit in frame rows 1..2, columns 1..4.
    EXPECT_TRUE(ShowsSpriteAt(SpriteBoxGreen, NextX(1), NextY(1)));
    EXPECT_TRUE(ShowsSpriteAt(SpriteBoxGreen, NextX(3), NextY(2)));
    EXPECT_TRUE(ShowsSpriteAt(SpriteBoxBorder, NextX(0), NextY(0)));
    EXPECT_TRUE(ShowsSpriteAt(SpriteBoxBorder, NextX(NextFrameColumns - 1), NextY(NextFrameRows - 1)));
    engine->DisplayNextPiece = 0;
    EXPECT_EQ(Draw(), empty);
}

TEST_F(PlayfieldDisplay, BestScoreBlinksOnceWhenTheScoreFirstPassesIt) {
    engine->Score = 5000;  // equal to the best: no blink
    engine->DrawPlayfield(true);
    EXPECT_EQ(testsupport::FlipCount(), 0);
    EXPECT_EQ(engine->NewTopScoreShown, 0);
    engine->Score = 5001;
    engine->DrawPlayfield(true);
    EXPECT_EQ(engine->NewTopScoreShown, 1);
    EXPECT_EQ(testsupport::Delays(), std::vector<Uint32>(16, 100));
    EXPECT_EQ(testsupport::FlipCount(), 16);
    EXPECT_EQ(testsupport::SoundsPlayed(), std::vector<int>{SoundNewTopHighScore});
    // From now on the panel shows the running score as the best one.
    engine->Score = 7777;
    const std::vector<Uint32> running = Draw();
    engine->HighScoreScores[0][0] = 7777;
    engine->NewTopScoreShown = 0;
    engine->Score = 0;
    const std::vector<Uint32> table = Draw();
    engine->Score = 7777;
    engine->NewTopScoreShown = 1;
    EXPECT_NE(Draw(), table) << "the score line differs";
    EXPECT_EQ(Draw(), running);
    EXPECT_EQ(testsupport::FlipCount(), 16) << "no second blink";

    // Each mode is measured against its own table, on the panel and for the blink.
    engine->GameMode = GameModeTimeAttack60;
    engine->NewTopScoreShown = 0;
    engine->Score = 301;
    engine->HighScoreScores[GameModeTimeAttack60][0] = 9999;
    const std::vector<Uint32> ownBest = Draw();
    EXPECT_EQ(engine->NewTopScoreShown, 0);
    engine->HighScoreScores[GameModeTimeAttack60][0] = 8888;
    EXPECT_NE(Draw(), ownBest) << "the panel shows this mode's best";
    engine->HighScoreScores[GameModeTimeAttack60][0] = 300;
    engine->DrawPlayfield(false);
    EXPECT_EQ(engine->NewTopScoreShown, 1);
    EXPECT_EQ(testsupport::FlipCount(), 32);
}

TEST_F(PlayfieldDisplay, EmptyCellsDarkenTheBackground) {
    engine->BackgroundOff = 0;
    ClearWell();
    engine->DrawPlayfield(false);
    const Uint32 cell = PixelAt(visuals->ScreenSurface, CellScreenX(6) + 16, CellScreenY(9) + 16);
    visuals->DrawSprite(SpriteBackground, 0, 0, 255);
    const Uint32 background = PixelAt(visuals->ScreenSurface, CellScreenX(6) + 16, CellScreenY(9) + 16);
    visuals->DrawSprite(SpriteBoxBlack, CellScreenX(6), CellScreenY(9), 128);
    EXPECT_EQ(cell, PixelAt(visuals->ScreenSurface, CellScreenX(6) + 16, CellScreenY(9) + 16));
    EXPECT_NE(cell, background);
}

static std::vector<std::vector<Uint32>> Presented;
static void KeepPresented(SDL_Surface*) { Presented.push_back(Snapshot()); }

TEST_F(PlayfieldDisplay, BestScoreBlinksOverTheLastPictureBeforeTheNewOneIsDrawn) {
    ClearWell();
    PlacePiece(PieceO, 1, 5, 3);
    engine->DrawPlayfield(true);  // the picture on show: score 0, the piece high up
    PlacePiece(PieceO, 1, 5, 10);
    engine->Playfield[2][18] = PieceS;
    engine->Score = 5001;
    Presented.clear();
    testsupport::SetFlipObserver(KeepPresented);
    engine->DrawPlayfield(true);
    testsupport::SetFlipObserver(nullptr);
    ASSERT_EQ(Presented.size(), 16u);

    // The first blink: the old picture, with the label and the old best score in black.
    engine->Score = 0;
    engine->NewTopScoreShown = 0;
    engine->Playfield[2][18] = CellEmpty;
    PlacePiece(PieceO, 1, 5, 3);
    engine->DrawPlayfield(true);
    DrawPanel(PanelHiScoreLabel, nullptr, 0);
    DrawPanel(PanelHiScore, "5000", 0);
    EXPECT_TRUE(Snapshot() == Presented[0]) << "the blink starts over the picture last drawn";
    DrawPanel(PanelHiScoreLabel);
    DrawPanel(PanelHiScore, "5000");
    EXPECT_TRUE(Snapshot() == Presented[1]) << "and shows them in white again";
}

TEST_F(PlayfieldDisplay, WholePictureComposedByHand) {
    ClearWell();
    engine->Playfield[4][18] = PieceL;
    engine->Score = 1234;
    engine->Lines = 56;
    engine->Level = 7;
    engine->NextPiece = PieceO;
    const std::vector<Uint32> drawn = Draw();

    visuals->ClearScreen(0, 0, 0);
    DrawPanel(PanelHiScoreLabel);
    DrawPanel(PanelHiScore, "5000");
    DrawPanel(PanelScoreLabel);
    DrawPanel(PanelScore, "1234");
    DrawPanel(PanelLinesLabel);
    DrawPanel(PanelLines, "56");
    DrawPanel(PanelLevelLabel);
    DrawPanel(PanelLevel, "7");
    for (int row = 0; row <= 19; ++row)
        for (int column = 1; column <= 12; ++column) {
            const bool wall = column == 1 || column == 12 || row == 19;
            if (wall) visuals->DrawSprite(SpriteBoxBorder, CellScreenX(column), CellScreenY(row), 255);
        }
    visuals->DrawSprite(SpriteBoxYellow, CellScreenX(4), CellScreenY(18), 255);
    // The next-piece frame: a wall ring, the O piece in the middle of its inside.
    for (int q = 0; q < NextFrameRows; ++q)
        for (int p = 0; p < NextFrameColumns; ++p) {
            const Sint16 x = static_cast<Sint16>(NextX(p)), y = static_cast<Sint16>(NextY(q));
            if (q == 0 || q == NextFrameRows - 1 || p == 0 || p == NextFrameColumns - 1)
                visuals->DrawSprite(SpriteBoxBorder, x, y, 255);
            else if (p == 2 || p == 3) visuals->DrawSprite(SpriteBoxBlue, x, y, 255);
            else visuals->DrawSprite(SpriteBoxBlack, x, y, 128);
        }
    DrawPanel(PanelNextLabel);
    EXPECT_TRUE(Snapshot() == drawn);
}

// The layer and the panel's texts are kept from one redraw to the next: after every kind of
// change the picture is still the one drawn with nothing kept.
TEST_F(PlayfieldDisplay, KeptPicturesFollowEveryChange) {
    ClearWell();
    engine->Playfield[5][18] = PieceT;
    struct Change {
        const char* What;
        void (*Apply)();
    };
    // clang-format off
    const Change changes[] = {
        {"score", [] { engine->Score += 40; }},
        {"lines and level", [] { engine->Lines = 10; engine->Level = 1; }},
        {"background on", [] { engine->BackgroundOff = 0; }},
        {"a timed mode", [] { engine->GameMode = GameModeTimeAttack60; engine->TimeRemaining = 2999; }},
        {"the clock", [] { engine->TimeRemaining = 99; }},
        {"panic mode in danger", [] { engine->GameMode = GameModeStravok; engine->Playfield[6][0] = PieceS; }},
        {"out of danger", [] { engine->Playfield[6][0] = 0; }},
        {"background off", [] { engine->BackgroundOff = 1; }},
        {"an untimed mode", [] { engine->GameMode = GameModeOriginal; }},
        {"the next piece hidden", [] { engine->DisplayNextPiece = 0; }},
    };
    // clang-format on
    engine->NewTopScoreShown = 1;
    for (const Change& c : changes) {
        c.Apply();
        const std::vector<Uint32> kept = Draw(true);
        visuals->ReleasePlayfieldPictures();
        EXPECT_EQ(Draw(true), kept) << "after " << c.What;
    }
}
