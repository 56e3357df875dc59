// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The game-over sequence: 130 counted frames, then the fade to the staff screen.
#include "tests/support/engine_fixture.h"

using namespace enginetest;

// Steps RunGameOverScreen one call per frame after EndGame and checks when it draws, what it plays
// and what the screen shows. Progress is kept between calls in GameOverFrame. The first test
// counts flips and sounds through the recorders; the second compares pixels with pictures it draws
// itself.
class GameOverScreen : public EngineTest {};

TEST_F(GameOverScreen, FramesSoundsAndTheFadeToTheStaffScreen) {
    StartGame(GameModeOriginal);
    EndGame();
    std::vector<int> presentedOn;
    std::vector<std::pair<int, int>> soundsOn;
    for (int frame = 1; frame <= 129; ++frame) {
        // Every key at once: the sequence takes no input.
        FrameInput all;
        all.Direction = DirectionLeft;
        all.Button1 = all.Button2 = true;
        all.KeyChar = ' ';
        SetInput(all);
        testsupport::ResetRecorders();
        RunGameOverScreen();
        if (testsupport::FlipCount()) presentedOn.push_back(frame);
        EXPECT_LE(testsupport::FlipCount(), 1);
        for (int id : testsupport::SoundsPlayed()) soundsOn.push_back({frame, id});
        ASSERT_EQ(game->CurrentScreen, ScreenGameOver) << "frame " << frame;
    }
    // Frame 1 and each fifth frame up to 95 draw, except 50, the gap between the blinking and the
    // words: 19 in all.
    EXPECT_EQ(presentedOn,
              (std::vector<int>{1, 5, 10, 15, 20, 25, 30, 35, 40, 45, 55, 60, 65, 70, 75, 80, 85, 90, 95}));
    std::vector<std::pair<int, int>> expected;
    for (int frame : presentedOn) expected.push_back({frame, frame == 95 ? SoundPieceCollision : SoundMovePiece});
    expected.push_back({100, SoundGameOver});
    EXPECT_EQ(soundsOn, expected);
    EXPECT_EQ(Paused, 0);
    EXPECT_EQ(engine->PieceX, 5);
    EXPECT_EQ(engine->PieceRotation, 1);

    // Cleared so that the six flips counted below all come from this one call, which runs the
    // whole fade before it returns.
    testsupport::ResetRecorders();
    RunGameOverScreen();
    EXPECT_EQ(GameOverFrame, 130);
    EXPECT_EQ(game->CurrentScreen, ScreenStaff);
    EXPECT_EQ(testsupport::FlipCount(), 6) << "the fade's six frames";
}

TEST_F(GameOverScreen, PieceBlinksBleachedAndTheWordsGrow) {
    StartGame(GameModeOriginal);
    // With no background, the sampled pixel reads 0 while the piece is off, which tells it apart
    // from the bleached colour.
    engine->BackgroundOff = 1;
    PlacePiece(PieceO, 1, 5, 10);
    const int x = CellScreenX(6) + 16, y = CellScreenY(12) + 16;
    engine->DrawPlayfield(true);
    const Uint32 playing = PixelAt(visuals->ScreenSurface, x, y);
    // The expected colour is made by drawing the white box over the piece, so the plain colour has
    // to be read first.
    visuals->DrawSprite(SpriteBoxWhite, CellScreenX(6), CellScreenY(12), 128);
    const Uint32 bleached = PixelAt(visuals->ScreenSurface, x, y);
    ASSERT_NE(bleached, playing);
    ASSERT_NE(bleached, 0u);

    EndGame();
    const char* const words[] = {"G", "GA", "GAM", "GAME", "GAME ", "GAME O", "GAME OV", "GAME OVE", "GAME OVER"};
    std::vector<std::vector<Uint32>> grown;
    for (int frame = 1; frame <= 95; ++frame) {
        RunGameOverScreen();
        // Off on frames 1, 10, ..., 40, on (bleached) on 5, 15, ..., 45, and on from then.
        if (frame <= 45 && (frame == 1 || frame % 5 == 0)) {
            const bool shown = frame % 10 == 5;
            EXPECT_EQ(PixelAt(visuals->ScreenSurface, x, y), shown ? bleached : 0u) << "frame " << frame;
        }
        // Frames 55, 60 and so on to 95 give nine pictures; index i is frame 55 + 5 * i.
        if (frame >= 55 && frame % 5 == 0) grown.push_back(Snapshot());
    }
    EXPECT_EQ(PixelAt(visuals->ScreenSurface, x, y), bleached);

    // One more letter every five frames, each text over the one before.
    ASSERT_EQ(grown.size(), 9u);
    // Drawn once, not per word, to match the sequence, which does not clear between letters: at i
    // = 2 the screen holds G, GA and GAM on top of each other.
    engine->DrawPlayfield(true);
    for (size_t i = 0; i < grown.size(); ++i) {
        visuals->DrawTextOutlined(GameFont, words[i], 255, 255, 255, 105, 300, JustifyLeft);
        EXPECT_TRUE(Snapshot() == grown[i]) << "frame " << 55 + 5 * i << ": " << words[i];
    }
}
