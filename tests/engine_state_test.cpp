// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// A fresh engine, a new game, the piece sequence, the collision tests and the gravity curves.
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/support/engine_fixture.h"

using namespace enginetest;

// Checks the engine's parts one at a time, mostly by calling a method on a prepared well and
// comparing the result with a table. The class itself starts no game, so tests that need shapes or
// a grid call InitializePieceData and InitializePlayfield or go through StartGame. Tests that
// depend on chance fix the seed with srand. Where the drawn values matter, they draw them
// beforehand, seed again and let the engine repeat the draws, which works only while the engine
// takes its random numbers in the expected order.
class EngineState : public EngineTest {};

TEST_F(EngineState, ConstructorDefaultsAndTables) {
    // A separate engine, so that nothing done to the fixture's shared one can show up in the
    // defaults.
    Brikka_EnginE e;
    EXPECT_EQ(e.RedrawNeeded, 1);
    EXPECT_EQ(e.GameMode, 0);
    EXPECT_EQ(e.GarbageLevel, 0);
    EXPECT_EQ(e.StartingLevel, 0);
    EXPECT_EQ(e.DisplayNextPiece, 1);
    EXPECT_EQ(e.DisplayDropShadow, 0);
    EXPECT_EQ(e.BackgroundOff, 0);
    EXPECT_EQ(e.PressingUp, 0);
    EXPECT_EQ(e.RotateUpClockwise, 0);
    EXPECT_EQ(e.NewHighScorePlace, 5);
    EXPECT_EQ(e.Score, 0u);
    EXPECT_EQ(e.Piece, 0);
    for (int mode = 0; mode < GameModeCount; ++mode)
        for (int j = 0; j < HighScorePlaces; ++j) {
            EXPECT_STREQ(e.HighScoreNames[mode][j], DefaultHighScoreName);
            // First place has level 10, 100 lines and 5000 points; each place below it has one
            // level, 10 lines and 1000 points less.
            EXPECT_EQ(e.HighScoreLevels[mode][j], 10 - j);
            EXPECT_EQ(e.HighScoreLines[mode][j], 100 - 10 * j);
            EXPECT_EQ(e.HighScoreScores[mode][j], Uint32(5000 - 1000 * j));
        }
    EXPECT_LE(std::strlen(DefaultHighScoreName), 10u);
}

TEST_F(EngineState, PieceTableMatchesTheDrawnShapes) {
    // Each rotation drawn as its 4x4 box, row by row from the top, X for a block.
    // clang-format off
    static const char* const Drawn[PieceKinds][Rotations] = {
        {"..../..../.XX./XX..", "..../X.../XX../.X..", "..../..../.XX./XX..", "..../X.../XX../.X.."},  // PieceS
        {"..../..../XX../.XX.", "..../.X../XX../X...", "..../..../XX../.XX.", "..../.X../XX../X..."},  // PieceZ
        {"..../..../XXX./.X..", "..../.X../XX../.X..", "..../.X../XXX./....", "..../.X../.XX./.X.."},  // PieceT
        {"..../..../XXX./X...", "..../XX../.X../.X..", "..../..X./XXX./....", "..../.X../.X../.XX."},  // PieceL
        {"..../..../XXX./..X.", "..../.X../.X../XX..", "..../X.../XXX./....", "..../.XX./.X../.X.."},  // PieceJ
        {"..../..../.XX./.XX.", "..../..../.XX./.XX.", "..../..../.XX./.XX.", "..../..../.XX./.XX."},  // PieceO
        {"..../..../XXXX/....", ".X../.X../.X../.X..", "..../..../XXXX/....", ".X../.X../.X../.X.."},  // PieceI
    };
    // clang-format on
    engine->InitializePieceData();
    for (int piece = 1; piece <= PieceKinds; ++piece)
        for (int rotation = 1; rotation <= Rotations; ++rotation) {
            std::string box;
            for (int k = 1; k <= BoxCells; ++k) {
                // Cells run from 1 to 16, left to right and top to bottom. PieceT in rotation 1
                // fills cells 9, 10, 11 and 14, which gives ..../..../XXX./.X.. as the text.
                box += engine->PieceData[piece][rotation][k] ? 'X' : '.';
                if (k % 4 == 0 && k < BoxCells) box += '/';
            }
            EXPECT_EQ(box, Drawn[piece - 1][rotation - 1]) << "piece " << piece << " rotation " << rotation;
        }
    // Index 0 of every dimension stays 0.
    for (int piece = 0; piece <= PieceKinds; ++piece)
        for (int rotation = 0; rotation <= Rotations; ++rotation)
            for (int k = 0; k <= BoxCells; ++k)
                if (piece == 0 || rotation == 0 || k == 0) {
                    EXPECT_EQ(engine->PieceData[piece][rotation][k], 0) << piece << "," << rotation << "," << k;
                }
}

TEST_F(EngineState, PieceWeightsOverManyDraws) {
    // 200,000 draws: the standard deviation of a share is at most 0.11 percentage points, so a
    // tolerance of 1 point is more than nine deviations wide. The seed is fixed anyway.
    std::srand(12345);
    const int draws = 200000;
    long counts[PieceKinds + 1] = {};
    int longestRun = 0, run = 0;
    Uint8 previous = 0;
    for (int i = 0; i < draws; ++i) {
        const Uint8 piece = engine->GetRandomPiece();
        // These two checks stop the test before a value outside 1 to 7 could be used as an index
        // into counts.
        ASSERT_GE(piece, 1);
        ASSERT_LE(piece, 7);
        ++counts[piece];
        run = piece == previous ? run + 1 : 1;
        longestRun = std::max(longestRun, run);
        previous = piece;
    }
    // Shares in percent, adding up to 100. Index 0 is a filler, since the pieces count from 1.
    const double expected[PieceKinds + 1] = {0, 20, 20, 14, 13, 13, 12, 8};
    for (int piece = 1; piece <= PieceKinds; ++piece)
        EXPECT_NEAR(100.0 * counts[piece] / draws, expected[piece], 1.0) << "piece " << piece;
    EXPECT_GE(longestRun, 3) << "repeats are allowed";
}

TEST_F(EngineState, CollisionTestsLookOneCellAside) {
    engine->InitializePieceData();
    engine->InitializePlayfield();
    // O piece: cells in box columns 1..2, rows 2..3.
    PlacePiece(PieceO, 1, 5, 5);  // occupies columns 6..7, rows 7..8
    struct Case {
        int Column, Row;
        // The tests aside look one cell on from each block of the piece and do not leave out cells
        // the piece covers itself. A block at 7,7 is therefore found in place and also when
        // looking right from column 6.
        bool InPlace, Left, Right, Below;
    };
    // clang-format off
    const Case cases[] = {
        {-1, -1, false, false, false, false},  // empty well
        {5, 7, false, true, false, false},     // block just left
        {8, 8, false, false, true, false},     // block just right
        {7, 9, false, false, false, true},     // block just below
        {7, 7, true, false, true, false},      // block under the piece's top right cell
        {5, 9, false, false, false, false},    // diagonal: touches none
        {9, 7, false, false, false, false},    // two columns right
    };
    // clang-format on
    for (const Case& c : cases) {
        engine->InitializePlayfield();
        // A column of -1 stands for no block at all and must not be used as an index.
        if (c.Column >= 0) engine->Playfield[c.Column][c.Row] = 3;
        EXPECT_EQ(engine->CheckCollisionInPlace(), c.InPlace) << c.Column << "," << c.Row;
        EXPECT_EQ(engine->CheckCollisionLeft(), c.Left) << c.Column << "," << c.Row;
        EXPECT_EQ(engine->CheckCollisionRight(), c.Right) << c.Column << "," << c.Row;
        EXPECT_EQ(engine->CheckCollisionBelow(), c.Below) << c.Column << "," << c.Row;
    }
    // The walls and the floor are solid, and a flashing cell too.
    engine->InitializePlayfield();
    // The piece's left neighbour is the wall in column 1, and the row below it is 19, just under
    // the well.
    PlacePiece(PieceO, 1, 1, 15);  // columns 2..3, rows 17..18
    EXPECT_TRUE(engine->CheckCollisionLeft());
    EXPECT_TRUE(engine->CheckCollisionBelow());
    EXPECT_FALSE(engine->CheckCollisionRight());
    engine->Playfield[4][17] = CellFlash;
    EXPECT_TRUE(engine->CheckCollisionRight());
}

TEST_F(EngineState, TopRowOccupiedLooksAtTheWellOnly) {
    engine->InitializePlayfield();
    EXPECT_FALSE(engine->TopRowOccupied());  // the walls beside row 0 do not count
    PlacePiece(PieceI, 2, 5, 0);             // the falling piece does not count either
    EXPECT_FALSE(engine->TopRowOccupied());
    // The first and the last column of the well, so that a scan stopping one short at either end
    // is caught.
    for (int column : {2, 11}) {
        engine->InitializePlayfield();
        engine->Playfield[column][0] = 1;
        EXPECT_TRUE(engine->TopRowOccupied()) << column;
    }
    engine->InitializePlayfield();
    engine->Playfield[5][1] = 1;
    EXPECT_FALSE(engine->TopRowOccupied());
}

TEST_F(EngineState, DropDelayForBothCurves) {
    struct Case {
        Uint8 Level;
        // The plain curve is 42 - 2 x level and the panic curve 42 - 4 x level, neither going
        // below 2. Panic gives 42 - 36 = 6 at level 9, and at level 11 the sum would be -2, so 2
        // is used. Level 255 goes far below zero, which must not wrap round to a large unsigned
        // delay.
        Uint16 Plain, Panic;
    };
    const Case cases[] = {{0, 42, 42}, {1, 40, 38}, {5, 32, 22}, {9, 24, 6}, {10, 22, 2},
                          {11, 20, 2}, {19, 4, 2},  {20, 2, 2},  {21, 2, 2}, {255, 2, 2}};
    for (const Case& c : cases) {
        engine->Level = c.Level;
        for (Uint8 mode = 0; mode <= 5; ++mode) {
            engine->GameMode = mode;
            EXPECT_EQ(engine->ComputeDropDelay(), c.Plain) << "level " << int(c.Level) << " mode " << int(mode);
        }
        engine->GameMode = GameModeStravok;
        EXPECT_EQ(engine->ComputeDropDelay(), c.Panic) << "level " << int(c.Level);
    }
}

TEST_F(EngineState, NewGameSetsEveryField) {
    engine->MoveRepeat = -7;
    engine->RotateUpClockwise = 1;
    engine->Score = 999;
    engine->DropBonus = 7;
    engine->Lines = 33;
    engine->NameInputLength = 4;
    engine->DangerSoundTimer = 12;
    engine->IncomingLineTimer = 3;
    engine->RedrawNeeded = 0;
    engine->NewTopScoreShown = 1;
    engine->WonGame = engine->WinKeyUsed = 1;
    engine->NewHighScorePlace = 2;
    engine->HighScoreBlinkTimer = 40;
    GameOverFrame = 130;
    control->DirectionOnPressOnly = 1;

    std::srand(77);
    const Uint8 first = engine->GetRandomPiece(), second = engine->GetRandomPiece();
    std::srand(77);
    // As the music selection leaves for play: the playing screen is entered, and sets up the game.
    engine->GameMode = GameModeOriginal;
    engine->StartingLevel = 4;
    engine->GarbageLevel = 0;
    EnterScreen(ScreenPlaying);

    EXPECT_EQ(engine->Piece, first);
    EXPECT_EQ(engine->NextPiece, second);
    EXPECT_EQ(engine->PieceRotation, 1);
    EXPECT_EQ(engine->PieceX, 5);
    EXPECT_EQ(engine->PieceY, 0);
    EXPECT_EQ(engine->PieceScreenX, 143);
    EXPECT_EQ(engine->PieceScreenY, -15);
    EXPECT_EQ(engine->Score, 0u);
    EXPECT_EQ(engine->DropBonus, 0);
    EXPECT_EQ(engine->Lines, 0);
    EXPECT_EQ(engine->Level, 4);
    EXPECT_EQ(engine->DropDelay, 34);
    EXPECT_EQ(engine->IncomingLineTimer, 290);
    EXPECT_EQ(engine->DangerSoundTimer, 0);
    EXPECT_EQ(control->DirectionOnPressOnly, 0);
    EXPECT_EQ(engine->NewHighScorePlace, 5);
    EXPECT_EQ(engine->NameInputLength, 0);
    EXPECT_EQ(engine->NewTopScoreShown, 0);
    EXPECT_EQ(engine->RedrawNeeded, 1);
    EXPECT_EQ(engine->WonGame, 0);
    EXPECT_EQ(engine->WinKeyUsed, 0);
    EXPECT_EQ(engine->HighScoreBlinkTimer, 0);
    // The screens after the game set up their own counters as they are entered.
    EnterScreen(ScreenGameOver);
    EXPECT_EQ(GameOverFrame, 0);
    // Not reset by a new game.
    EXPECT_EQ(engine->MoveRepeat, -7);
    EXPECT_EQ(engine->RotateUpClockwise, 1);

    const Sint32 staffStart[StaffLineCount] = {650,  690,  750,  790,  850,  890,  950,  990,  1050, 1090, 1150,
                                               1190, 1250, 1290, 1350, 1390, 1450, 1490, 1550, 1590, 1650, 1690,
                                               1750, 1790, 1850, 1890, 1950, 1990, 2250, 2310, 2350, 2410, 2470};
    EnterScreen(ScreenStaff);
    for (int i = 0; i < StaffLineCount; ++i) EXPECT_EQ(StaffLineY[i], staffStart[i]) << i;

    // The grid: walls all round the margin, an empty well.
    for (int column = 0; column < PlayfieldColumns; ++column)
        for (int row = 0; row < PlayfieldRows; ++row) {
            const bool well = column >= 2 && column <= 11 && row <= 18;
            EXPECT_EQ(engine->Playfield[column][row], well ? 0 : 8) << column << "," << row;
        }
}

TEST_F(EngineState, TimeLimitsByMode) {
    const Uint16 limits[GameModeCount] = {0, 0, 3000, 6000, 12000, 0, 0};
    for (Uint8 mode = 0; mode < GameModeCount; ++mode) {
        engine->TimeRemaining = 1234;  // modes without a clock leave it alone
        StartGame(mode);
        // A 0 in the table stands for a mode without a clock, where the 1234 has to survive the
        // start.
        EXPECT_EQ(engine->TimeRemaining, limits[mode] ? limits[mode] : 1234) << "mode " << int(mode);
    }
}

TEST_F(EngineState, GarbageRowsHaveHolesAndTheModesColours) {
    for (Uint8 mode : {Uint8(GameModeOriginal), Uint8(GameModeGarbage)}) {
        // Many seeds, so that a row of ten non-zero draws (one in about 4.7) comes up often.
        int knockedOut = 0;
        for (unsigned seed = 1; seed <= 40; ++seed) {
            std::srand(seed);
            // 15 garbage rows take rows 4 to 18 of the well and leave rows 0 to 3 empty.
            StartGame(mode, 0, 15);
            for (int row = 0; row <= 18; ++row) {
                int blocks = 0;
                for (int column = 2; column <= 11; ++column) {
                    const Uint8 v = engine->Playfield[column][row];
                    if (row < 4) {
                        EXPECT_EQ(v, 0) << "row " << row;
                    }
                    // The garbage mode builds its blocks from the wall's value 8, the plain mode
                    // from the values 1 to 6.
                    if (mode == GameModeGarbage) {
                        EXPECT_TRUE(v == 0 || v == 8) << int(v);
                    } else {
                        EXPECT_LE(v, 6);
                    }
                    blocks += v != 0;
                }
                EXPECT_LT(blocks, 10) << "seed " << seed << " row " << row;
                // When the ten draws of a row are all non-zero, column 11 is set to 0, which
                // leaves nine blocks and that one gap.
                if (row >= 4 && blocks == 9 && engine->Playfield[11][row] == 0) ++knockedOut;
            }
        }
        EXPECT_GT(knockedOut, 0) << "some rows needed their last cell emptied";
    }
    // The draws: the two pieces, then ten per row from the bottom row up, left to right.
    std::srand(5);
    // Calling GetRandomPiece instead of rand keeps the random numbers used up before the row in
    // step with the engine, however many a piece takes.
    engine->GetRandomPiece();
    engine->GetRandomPiece();
    Uint8 expected[10];
    for (Uint8& v : expected) v = std::rand() % 7;
    std::srand(5);
    StartGame(GameModeOriginal, 0, 1);
    int nonZero = 0;
    for (Uint8 v : expected) nonZero += v != 0;
    for (int column = 2; column <= 11; ++column) {
        // Column 2 takes expected[0] and column 11 takes expected[9]. The last draw is replaced by
        // 0 only when the row would otherwise be full.
        const Uint8 want = (column == 11 && nonZero == 10) ? 0 : expected[column - 2];
        EXPECT_EQ(engine->Playfield[column][18], want) << column;
    }
}

TEST_F(EngineState, BlockedSpawnEndsTheGameWithTheNewNextPieceDrawn) {
    StartGame(GameModeOriginal);
    // The O piece enters with PieceX 5 and PieceY 0 and so fills columns 6 and 7 in rows 2 and 3.
    engine->Playfield[6][3] = 1;  // under the O piece at its start
    engine->NextPiece = PieceO;
    std::srand(9);
    // Drawn beforehand with the same seed, to show that a new next piece is drawn even when the
    // one coming in is blocked.
    const Uint8 after = engine->GetRandomPiece();
    std::srand(9);
    engine->SpawnNextPiece();
    EXPECT_EQ(game->CurrentScreen, ScreenGameOver);
    // The blocked piece still becomes the current one and stays at its start position, overlapping
    // the block.
    EXPECT_EQ(engine->Piece, PieceO);
    EXPECT_EQ(engine->NextPiece, after);
    EXPECT_EQ(engine->PieceY, 0);
    EXPECT_EQ(engine->RedrawNeeded, 1);
    EXPECT_EQ(engine->DropBonus, 0);

    // A fresh game is needed because the last one has ended. The same spawn into an empty well
    // lets play go on.
    StartGame(GameModeOriginal);
    engine->NextPiece = PieceO;
    engine->SpawnNextPiece();
    EXPECT_EQ(game->CurrentScreen, ScreenPlaying);
}
