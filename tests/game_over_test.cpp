// The game-over sequence: 130 counted frames, then the fade to the staff screen.
#include "tests/support/engine_fixture.h"

using namespace enginetest;

class GameOverScreen : public EngineTest {};

TEST_F(GameOverScreen, FramesSoundsAndTheFadeToTheStaffScreen) {
    StartGame(GameModeOriginal);
    game->CurrentScreen = ScreenGameOver;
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
    EXPECT_EQ(presentedOn, (std::vector<int>{1, 5, 10, 15, 20, 25, 30, 35, 40, 45, 55, 60, 65, 70, 75, 80, 85, 90, 95}));
    std::vector<std::pair<int, int>> expected;
    for (int frame : presentedOn) expected.push_back({frame, frame == 95 ? SoundPieceCollision : SoundMovePiece});
    expected.push_back({100, SoundGameOver});
    EXPECT_EQ(soundsOn, expected);
    EXPECT_EQ(game->Paused, 0);
    EXPECT_EQ(engine->PieceX, 5);
    EXPECT_EQ(engine->PieceRotation, 1);

    testsupport::ResetRecorders();
    RunGameOverScreen();
    EXPECT_EQ(game->GameOverFrame, 130);
    EXPECT_EQ(game->CurrentScreen, ScreenStaff);
    EXPECT_EQ(testsupport::FlipCount(), 6) << "the fade's six frames";
}

TEST_F(GameOverScreen, PieceBlinksBleachedAndTheWordsGrow) {
    StartGame(GameModeOriginal);
    engine->BackgroundOff = 1;
    PlacePiece(PieceO, 1, 5, 10);
    const int x = CellScreenX(6) + 16, y = CellScreenY(12) + 16;
    engine->DrawPlayfield(true);
    const Uint32 playing = PixelAt(visuals->ScreenSurface, x, y);
    game->CurrentScreen = ScreenGameOver;
    RunGameOverScreen();  // frame 1: without the piece
    EXPECT_EQ(PixelAt(visuals->ScreenSurface, x, y), 0u);
    for (int frame = 2; frame <= 5; ++frame) RunGameOverScreen();
    const Uint32 bleached = PixelAt(visuals->ScreenSurface, x, y);
    EXPECT_NE(bleached, 0u);
    EXPECT_NE(bleached, playing);
    visuals->DrawSprite(SpriteBoxBlue, CellScreenX(6), CellScreenY(12), 255);
    visuals->DrawSprite(SpriteBoxWhite, CellScreenX(6), CellScreenY(12), 128);
    EXPECT_EQ(bleached, PixelAt(visuals->ScreenSurface, x, y));

    for (int frame = 6; frame <= 95; ++frame) RunGameOverScreen();
    const std::vector<Uint32> words = Snapshot();
    engine->DrawPlayfield(true);
    for (const char* text : {"G", "GA", "GAM", "GAME", "GAME ", "GAME O", "GAME OV", "GAME OVE", "GAME OVER"})
        visuals->DrawTextOutlined(GameFont, text, 255, 255, 255, 105, 300, JustifyLeft);
    EXPECT_EQ(Snapshot(), words);
}
