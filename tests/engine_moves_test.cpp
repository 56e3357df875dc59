// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Sideways moves with auto-repeat, and rotation without kicks.
#include "tests/support/engine_fixture.h"

using namespace enginetest;

class EngineMoves : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartGame(GameModeOriginal);
        engine->DropDelay = 10000;  // gravity out of the way
        engine->RedrawNeeded = 0;   // the first picture is already on show
    }
};

TEST_F(EngineMoves, AutoRepeatMovesInHeldFramesOneFourEightThenFromThirteen) {
    PlacePiece(PieceO, 1, 1, 5);  // at the left wall, room for nine moves right
    std::vector<int> moved;
    for (int frame = 1; frame <= 16; ++frame) {
        const Uint8 before = engine->PieceX;
        PlayFrame(Held(DirectionRight));
        if (engine->PieceX != before) moved.push_back(frame);
    }
    EXPECT_EQ(moved, (std::vector<int>{1, 4, 8, 13, 14, 15, 16}));
    EXPECT_EQ(engine->PieceScreenX, CellScreenX(engine->PieceX));
    EXPECT_EQ(CountOf(testsupport::SoundsPlayed(), SoundMovePiece), 7);

    // One frame without right restarts the rhythm, going left clears the right count first.
    PlayFrame();
    EXPECT_EQ(engine->MoveRepeat, 0);
    const Uint8 x = engine->PieceX;
    PlayFrame(Held(DirectionLeft));
    EXPECT_EQ(engine->PieceX, x - 1);
    EXPECT_EQ(engine->MoveRepeat, -1);
    PlayFrame(Held(DirectionRight));
    EXPECT_EQ(engine->PieceX, x);
}

TEST_F(EngineMoves, AgainstAWallTheCountRunsOnSilentlyAndStopsAtTheLimit) {
    PlacePiece(PieceO, 1, 1, 5);
    for (int frame = 1; frame <= 120; ++frame) PlayFrame(Held(DirectionLeft));
    EXPECT_EQ(engine->PieceX, 1);
    EXPECT_EQ(engine->MoveRepeat, -100);
    EXPECT_EQ(CountOf(testsupport::SoundsPlayed(), SoundMovePiece), 0);
    EXPECT_EQ(testsupport::FlipCount(), 0) << "nothing changed, nothing drawn";

    // Held against a block: it moves as soon as the block goes, on the next qualifying frame.
    PlayFrame();
    PlacePiece(PieceO, 1, 5, 5);
    engine->Playfield[5][7] = 1;
    PlayFrames(3, Held(DirectionLeft));
    EXPECT_EQ(engine->PieceX, 5);
    engine->Playfield[5][7] = 0;
    PlayFrame(Held(DirectionLeft));  // held frame 4
    EXPECT_EQ(engine->PieceX, 4);
}

TEST_F(EngineMoves, RefusedRotationFlipsTheUpDirection) {
    engine->PressingUp = PressingUpRotate;
    // Upright I piece in column 2 against the left wall: flat it would need column 1.
    PlacePiece(PieceI, 2, 1, 5);
    ASSERT_FALSE(engine->CheckCollisionInPlace());
    EXPECT_EQ(engine->RotateUpClockwise, 0);
    PlayFrame(Held(DirectionUp));  // counter-clockwise: refused
    EXPECT_EQ(engine->PieceRotation, 2);
    EXPECT_EQ(engine->RotateUpClockwise, 1);
    EXPECT_EQ(CountOf(testsupport::SoundsPlayed(), SoundPieceRotate), 0);
    EXPECT_EQ(testsupport::FlipCount(), 0);
    PlayFrame(Held(DirectionUp));  // now clockwise: refused too
    EXPECT_EQ(engine->PieceRotation, 2);
    EXPECT_EQ(engine->RotateUpClockwise, 0);
    FrameInput x;
    x.Button2 = true;
    PlayFrame(x);  // a rotation key flips it just the same
    EXPECT_EQ(engine->PieceRotation, 2);
    EXPECT_EQ(engine->RotateUpClockwise, 1);
    EXPECT_EQ(engine->PieceX, 1) << "no kick";

    // In open space up turns clockwise now, and succeeds without flipping.
    PlacePiece(PieceT, 1, 5, 5);
    PlayFrame(Held(DirectionUp));
    EXPECT_EQ(engine->PieceRotation, 2);
    EXPECT_EQ(engine->RotateUpClockwise, 1);
    EXPECT_EQ(CountOf(testsupport::SoundsPlayed(), SoundPieceRotate), 1);
    EXPECT_EQ(testsupport::FlipCount(), 1);
}

TEST_F(EngineMoves, ZAndXTurnOppositeWaysAndNeverBothInOneFrame) {
    PlacePiece(PieceT, 1, 5, 5);
    FrameInput z, x, both;
    z.Button1 = true;
    x.Button2 = true;
    both.Button1 = both.Button2 = true;
    PlayFrame(z);
    EXPECT_EQ(engine->PieceRotation, 4);
    PlayFrame(x);
    EXPECT_EQ(engine->PieceRotation, 1);
    PlayFrame(both);
    EXPECT_EQ(engine->PieceRotation, 4);
    EXPECT_EQ(CountOf(testsupport::SoundsPlayed(), SoundPieceRotate), 3);
}

TEST_F(EngineMoves, OPieceTurnsThroughAllFourRotations) {
    PlacePiece(PieceO, 1, 5, 5);
    for (Uint8 want : {2, 3, 4, 1}) {
        engine->RotatePieceClockwise();
        EXPECT_EQ(engine->PieceRotation, want);
    }
    for (Uint8 want : {4, 3, 2, 1}) {
        engine->RotatePieceCounterClockwise();
        EXPECT_EQ(engine->PieceRotation, want);
    }
    EXPECT_EQ(CountOf(testsupport::SoundsPlayed(), SoundPieceRotate), 8);
    EXPECT_EQ(engine->PieceX, 5);
    EXPECT_EQ(engine->PieceY, 5);
}
