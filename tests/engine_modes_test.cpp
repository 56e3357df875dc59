// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The rules of the seven modes: line and time limits, the panic mode's rising lines, danger
// warning, level-7 track and win.
#include "tests/support/engine_fixture.h"

using namespace enginetest;

// Tests start a game first and overwrite engine fields afterwards, because starting a game resets
// the lines, the drop delay and the rise timer.
class EngineModes : public EngineTest {
protected:
    // n full rows at the bottom but for column 2, with an upright I piece resting in the gap; the
    // next gravity step lands it and clears n lines.
    static void PrepareClear(int n) {
        ClearWell();
        // Column 2 is the only gap, so a block there completes each of these rows.
        for (int i = 0; i < n; ++i) FillRow(18 - i, 5, {2});
        PlacePiece(PieceI, 2, 1, 15);
        // A fixed next piece keeps the spawn after the clear from depending on the random draw.
        engine->NextPiece = PieceO;
        engine->DropDelay = 1;
    }
};

TEST_F(EngineModes, LineChallengeEndsInTheFrameOfTheTwentyFifthLine) {
    struct Case {
        Uint16 Before;
        int Cleared;
        bool Ends;
    };
    // The limit can be passed without being hit: 22 + 4 makes 26 and must still end the game,
    // while 21 + 3 and 20 + 4 stop at 24, one short.
    const Case cases[] = {{24, 1, true}, {24, 4, true}, {22, 4, true}, {23, 2, true}, {21, 3, false}, {20, 4, false}};
    for (const Case& c : cases) {
        StartGame(GameModeLineChallenge);
        engine->Lines = c.Before;
        PrepareClear(c.Cleared);
        PlayFrame();
        EXPECT_EQ(engine->Lines, c.Before + c.Cleared);
        EXPECT_EQ(game->CurrentScreen, c.Ends ? ScreenGameOver : ScreenPlaying) << c.Before << " + " << c.Cleared;
        if (c.Ends) {
            // At most 24 lines can stand before the last clear and one clear adds at most 4, so 28
            // is the highest possible total.
            EXPECT_GE(engine->Lines, 25);
            EXPECT_LE(engine->Lines, 28);
        }
    }
    // Other modes have no line limit.
    StartGame(GameModeOriginal);
    engine->Lines = 24;
    PrepareClear(4);
    PlayFrame();
    EXPECT_EQ(game->CurrentScreen, ScreenPlaying);
}

TEST_F(EngineModes, TimeAttackLastsThreeThousandPlayingFramesAndPausedFramesDontCount) {
    StartGame(GameModeTimeAttack30);
    int playingFrames = 0;
    // The bound of 5000 only stops the loop if the game fails to end; the expected last frame is
    // 3051.
    for (int frame = 1; game->CurrentScreen == ScreenPlaying && frame < 5000; ++frame) {
        FrameInput in;
        if (frame == 100 || frame == 151) in.KeyChar = ' ';            // pause, then resume 50 frames later
        if (frame > 100 && frame < 151) in.Direction = DirectionLeft;  // ignored while paused
        // Read before the frame is played, since the key handled in the frame changes it. Frame
        // 100 therefore still counts as playing, and frames 101 to 151 count as paused, the
        // resuming frame included.
        const bool playing = !Paused;
        const Uint16 before = engine->TimeRemaining;
        PlayFrame(in);
        if (playing) ++playingFrames;
        else EXPECT_EQ(engine->TimeRemaining, before) << "frame " << frame;
    }
    EXPECT_EQ(game->CurrentScreen, ScreenGameOver);
    EXPECT_EQ(playingFrames, 3000);
    EXPECT_EQ(engine->TimeRemaining, 0);
}

TEST_F(EngineModes, PanicLinesRiseAfter290FramesThenEvery360) {
    StartGame(GameModeStravok);
    std::vector<int> rises;
    for (int frame = 1; frame <= 700; ++frame) {
        // Refilled in each frame, so that the delay never runs out during the 700 frames.
        engine->DropDelay = 1000;  // keep the piece out of the way
        // Emptied before each frame, so a recorded sound belongs to this frame and is not counted
        // again later.
        testsupport::ResetRecorders();
        PlayFrame();
        if (CountOf(testsupport::SoundsPlayed(), SoundIncomingLine)) rises.push_back(frame);
    }
    EXPECT_EQ(rises, (std::vector<int>{290, 650}));
    // The second rise came in frame 650 (290 + 360), so 50 of the next 360 frames have passed by
    // frame 700.
    EXPECT_EQ(engine->IncomingLineTimer, 360 - 50);
    int holes17 = 0, holes18 = 0;
    for (int column = 2; column <= 11; ++column) {
        holes17 += engine->Playfield[column][17] == 0;
        holes18 += engine->Playfield[column][18] == 0;
        EXPECT_LE(engine->Playfield[column][18], 6);
    }
    // After two rises the first line stands in row 17 and the second in row 18. Each needs a hole,
    // or it would arrive already full.
    EXPECT_GE(holes17, 1);
    EXPECT_GE(holes18, 1);
}

TEST_F(EngineModes, RisingLineLocksARestingPieceFirst) {
    StartGame(GameModeStravok);
    FillRow(18, 3, {2, 3});
    PlacePiece(PieceO, 1, 5, 14);  // rows 16..17, resting on row 18
    engine->NextPiece = PieceT;
    engine->IncomingLineTimer = 1;
    // With gravity this far off, only the rising line can be what locks the piece.
    engine->DropDelay = 1000;
    PlayFrame();
    // The O was locked in rows 16 and 17 and then lifted one row together with the stack. Locking
    // after the lift would have left it in other rows.
    for (int column : {6, 7}) {
        EXPECT_EQ(engine->Playfield[column][15], PieceO);
        EXPECT_EQ(engine->Playfield[column][16], PieceO);
    }
    for (int column = 2; column <= 11; ++column) EXPECT_EQ(engine->Playfield[column][17], column <= 3 ? 0 : 3);
    EXPECT_EQ(engine->Piece, PieceT) << "the next piece came in";
    EXPECT_EQ(engine->IncomingLineTimer, 360);
    EXPECT_EQ(game->CurrentScreen, ScreenPlaying);

    // A piece in the air does not move and is not locked.
    StartGame(GameModeStravok);
    PlacePiece(PieceO, 1, 5, 10);
    engine->IncomingLineTimer = 1;
    engine->DropDelay = 1000;
    PlayFrame();
    EXPECT_EQ(engine->PieceY, 10);
    // Box row 10 puts the O's upper blocks in row 12, so a locked piece would show up in this
    // cell.
    EXPECT_EQ(engine->Playfield[6][12], 0);
}

TEST_F(EngineModes, RisingLineIntoAnOccupiedTopRowEndsTheGame) {
    StartGame(GameModeStravok);
    FillRow(18, 2, {5});
    // Column 11 lies outside the start box, columns 5 to 8, so the game ends because of the top
    // row and not because of a blocked spawn.
    engine->Playfield[11][0] = 4;
    engine->IncomingLineTimer = 1;
    engine->DropDelay = 1000;
    PlayFrame();
    EXPECT_EQ(game->CurrentScreen, ScreenGameOver);
    for (int column = 2; column <= 11; ++column) EXPECT_EQ(engine->Playfield[column][18], column == 5 ? 0 : 2);
    EXPECT_EQ(engine->Playfield[11][0], 4) << "no line rose";
}

TEST_F(EngineModes, RisingLineAfterLockingAPieceIntoTheTopRowEndsTheGameWithoutLosingIt) {
    StartGame(GameModeStravok);
    // A stack up to row 2; an upright I (box column 1) resting on it fills rows 0 and 1 when locked.
    for (int row = 2; row <= WellBottomRow; ++row) FillRow(row, 2, {5});
    engine->Playfield[6][2] = 2;
    PlacePiece(PieceI, 2, 5, 0);
    ASSERT_TRUE(engine->CheckCollisionBelow());
    engine->IncomingLineTimer = 1;
    engine->DropDelay = 1000;
    PlayFrame();
    EXPECT_EQ(game->CurrentScreen, ScreenGameOver);
    // A rise would have pushed row 0 out of the well, so the top row has to be checked after the
    // piece is locked and before anything moves up.
    EXPECT_EQ(engine->Playfield[6][0], PieceI) << "the locked block stays in the well";
    EXPECT_EQ(engine->Playfield[6][1], PieceI);
    for (int column = 2; column <= 11; ++column)
        EXPECT_EQ(engine->Playfield[column][WellBottomRow], column == 5 ? 0 : 2) << "no line rose";
}

TEST_F(EngineModes, RisingLineIntoTheNextPieceAfterALandingEndsTheGame) {
    StartGame(GameModeStravok);
    // A stack up to row 4 (column 11 open, so no row is full); an O resting on it at the left.
    for (int row = 4; row <= WellBottomRow; ++row) FillRow(row, 2, {11});
    PlacePiece(PieceO, 1, 1, 0);  // columns 2-3, rows 2-3
    engine->NextPiece = PieceO;   // enters at columns 6-7, rows 2-3: room until the stack rises
    ASSERT_TRUE(engine->CheckCollisionBelow());
    engine->IncomingLineTimer = 1;
    engine->DropDelay = 1000;
    PlayFrame();
    // The O landed in rows 2 and 3, so one rise puts its upper blocks in row 1. Row 0 was empty,
    // which is why the line could rise at all.
    EXPECT_EQ(engine->Playfield[2][1], PieceO) << "the landed piece rose with the stack";
    // The stack's top goes from row 4 to row 3, which the new O already occupies.
    EXPECT_EQ(engine->Playfield[6][3], 2) << "the stack rose into the new piece's rows";
    EXPECT_TRUE(engine->CheckCollisionInPlace());
    EXPECT_EQ(game->CurrentScreen, ScreenGameOver);
}

TEST_F(EngineModes, PanicGameFromLevelNineIsWonAfterTenLines) {
    StartGame(GameModeStravok, 9);
    // 4 + 4 + 1 makes 9 lines, one short of the level-up that wins the game.
    for (int n : {4, 4, 1}) {
        PrepareClear(n);
        PlayFrame();
        EXPECT_EQ(game->CurrentScreen, ScreenPlaying);
    }
    EXPECT_EQ(engine->Lines, 9);
    EXPECT_EQ(engine->WonGame, 0);
    PrepareClear(1);
    PlayFrame();
    EXPECT_EQ(engine->Lines, 10);
    EXPECT_EQ(engine->Level, 10);
    EXPECT_EQ(engine->WonGame, 1);
    EXPECT_EQ(game->CurrentScreen, ScreenGameOver);

    // The same in the plain mode is just a level-up.
    StartGame(GameModeOriginal, 9);
    engine->Lines = 9;
    PrepareClear(1);
    PlayFrame();
    EXPECT_EQ(engine->Level, 10);
    EXPECT_EQ(engine->WonGame, 0);
    EXPECT_EQ(game->CurrentScreen, ScreenPlaying);
}

TEST_F(EngineModes, WinningClearThatAlsoBlocksTheSpawnIsStillAWin) {
    StartGame(GameModeStravok, 9);
    engine->Lines = 99;
    PrepareClear(1);
    // Clearing row 18 moves this block from row 1 to row 2, where the next O has its upper blocks.
    engine->Playfield[6][1] = 2;  // moves down into the start position with the cleared line
    PlayFrame();
    EXPECT_EQ(game->CurrentScreen, ScreenGameOver);
    EXPECT_EQ(engine->WonGame, 1);
    EXPECT_EQ(engine->Playfield[6][2], 2);
    EXPECT_TRUE(engine->CheckCollisionInPlace()) << "the new piece overlaps";
    // The single line pays 40 times 11, level 10 plus one, so the level goes up before the line is
    // scored; at level 9 it would be 400.
    EXPECT_EQ(engine->Score, 40u * 11);
}

TEST_F(EngineModes, DangerSoundEveryFiftiethDangerFrameInPanicModeOnly) {
    StartGame(GameModeStravok);
    // Both timers are set beyond the frames played here, so neither a rise nor gravity disturbs
    // the top row.
    engine->IncomingLineTimer = 5000;
    engine->DropDelay = 5000;
    engine->Playfield[11][0] = 1;
    PlayFrames(120);
    // The sound comes at danger frames 50 and 100, which leaves 20 on the counter.
    EXPECT_EQ(CountOf(testsupport::SoundsPlayed(), SoundDanger), 2);
    EXPECT_EQ(engine->DangerSoundTimer, 20);
    engine->Playfield[11][0] = 0;
    PlayFrames(30);
    EXPECT_EQ(engine->DangerSoundTimer, 20) << "kept while the top row is clear";
    engine->Playfield[11][0] = 1;
    // The count goes on from 20, so 29 frames bring it to 49, still silent, and the next frame
    // completes the 50.
    PlayFrames(29);
    EXPECT_EQ(CountOf(testsupport::SoundsPlayed(), SoundDanger), 2);
    PlayFrame();
    EXPECT_EQ(CountOf(testsupport::SoundsPlayed(), SoundDanger), 3);
    EXPECT_EQ(engine->DangerSoundTimer, 0);

    StartGame(GameModeOriginal);
    engine->DropDelay = 5000;
    engine->Playfield[11][0] = 1;
    PlayFrames(120);
    EXPECT_EQ(CountOf(testsupport::SoundsPlayed(), SoundDanger), 0);
    EXPECT_EQ(engine->DangerSoundTimer, 0);
}

TEST_F(EngineModes, LevelSevenStartsThePanicTrack) {
    for (Uint8 mode : {Uint8(GameModeStravok), Uint8(GameModeOriginal)}) {
        StartGame(mode, 6);
        engine->Lines = 9;
        PrepareClear(1);
        PlayFrame();
        ASSERT_EQ(engine->Level, 7);
        const std::vector<testsupport::MusicPlay>& music = testsupport::MusicPlayed();
        if (mode == GameModeStravok) {
            // An assertion that stops the test, because reading the first entry of an empty list
            // would be undefined.
            ASSERT_EQ(music.size(), 1u);
            EXPECT_EQ(music[0].Id, int(MusicStravokLevel7)) << "data/music/StravokMode_Level_7.mod loaded?";
            EXPECT_EQ(music[0].Loops, -1);
        } else {
            EXPECT_TRUE(music.empty());
        }
    }
}
