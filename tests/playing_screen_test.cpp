// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// One frame of play: what the input does, when the screen is drawn, the special keys and the pause.
#include "tests/support/engine_fixture.h"

#include "screens/screen_texts.h"

using namespace enginetest;

class PlayingScreen : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartGame(GameModeTimeAttack60);
        PlacePiece(PieceT, 1, 5, 3);
        PlayFrame();  // the first frame draws the picture of the new game
        testsupport::ResetRecorders();
    }
};

TEST_F(PlayingScreen, AFrameThatChangesNothingDrawsNothing) {
    EXPECT_EQ(engine->RedrawNeeded, 0);
    engine->DropDelay = 20;
    PlayFrames(19);
    EXPECT_EQ(testsupport::FlipCount(), 0);
    PlayFrame();  // gravity moves the piece
    EXPECT_EQ(testsupport::FlipCount(), 1);
    EXPECT_EQ(engine->PieceY, 4);
    PlayFrame(Held(DirectionLeft));
    EXPECT_EQ(testsupport::FlipCount(), 2);
    PlayFrames(2, Held(DirectionLeft));  // held frames 2 and 3 do not move
    EXPECT_EQ(testsupport::FlipCount(), 2);
}

TEST_F(PlayingScreen, UpActsAsTheSettingSays) {
    engine->PressingUp = PressingUpOff;
    PlayFrame(Held(DirectionUp));
    EXPECT_EQ(engine->PieceY, 3);
    EXPECT_EQ(engine->PieceRotation, 1);

    engine->PressingUp = PressingUpRotate;
    engine->RotateUpClockwise = 0;
    PlayFrame(Held(DirectionUp));
    EXPECT_EQ(engine->PieceRotation, 4);
    engine->RotateUpClockwise = 1;
    PlayFrame(Held(DirectionUp));
    EXPECT_EQ(engine->PieceRotation, 1);

    engine->PressingUp = PressingUpDrop;
    engine->NextPiece = PieceI;
    PlayFrame(Held(DirectionUp));
    EXPECT_EQ(engine->Playfield[6][18], PieceT);
    EXPECT_EQ(engine->Piece, PieceI);
    EXPECT_EQ(engine->Score, 12u);  // rows 5..6 down to 17..18
}

TEST_F(PlayingScreen, WinKeyMarksTheGameAndPlayGoesOn) {
    PlayFrame(Key('W'));
    EXPECT_EQ(engine->WinKeyUsed, 0) << "with Shift nothing happens";
    EXPECT_EQ(testsupport::TotalDelayed(), 0u);
    PlayFrame(Key('w'));
    EXPECT_EQ(engine->WinKeyUsed, 1);
    EXPECT_EQ(testsupport::TotalDelayed(), 0u) << "no wait: play goes on in the same frame";
    EXPECT_EQ(testsupport::SoundsPlayed(), std::vector<int>{SoundLevelUp});
    EXPECT_EQ(game->CurrentScreen, ScreenPlaying);
}

TEST_F(PlayingScreen, TrackKeyStepsThroughTheTenTracksAndWraps) {
    audio->InGameTrack = 7;
    std::vector<int> tracks;
    for (int press = 0; press < 10; ++press) {
        PlayFrame(Key('p'));
        tracks.push_back(audio->InGameTrack);
    }
    EXPECT_EQ(tracks, (std::vector<int>{8, 9, 0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(testsupport::TotalDelayed(), 0u) << "no wait after a track key";
    EXPECT_EQ(CountOf(testsupport::SoundsPlayed(), SoundLevelUp), 10);
    const std::vector<testsupport::MusicPlay>& music = testsupport::MusicPlayed();
    ASSERT_EQ(music.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(music[i].Id, tracks[i] + 2) << "data/music track for in-game track " << tracks[i] << " loaded?";
        EXPECT_EQ(music[i].Loops, -1);
    }
    PlayFrame(Key('P'));
    EXPECT_EQ(audio->InGameTrack, 7);
    // A key held on is one press: its event examined again asks for the action, not a press.
    PlayFrame(Key('p'));
    control->Action[ActionNextTrack] = 1;
    control->Pressed[ActionNextTrack] = 0;
    RunPlayingScreen();
    EXPECT_EQ(audio->InGameTrack, 8) << "held, the key stepped once";
}

TEST_F(PlayingScreen, PauseFreezesEverythingAndShowsItsTextsOverThePicture) {
    const std::vector<Uint32> before = Snapshot();
    const Uint16 time = engine->TimeRemaining;
    testsupport::ResetRecorders();
    PlayFrame(Key(' '));
    EXPECT_EQ(Paused, 1);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    EXPECT_EQ(testsupport::TotalDelayed(), 0u) << "no wait after the key";
    EXPECT_EQ(testsupport::FlipCount(), 1) << "the pause shows in the frame of the key";
    EXPECT_EQ(testsupport::SoundsPlayed(), std::vector<int>{SoundLevelUp});
    EXPECT_EQ(engine->TimeRemaining, time - 1) << "the frame of the key still counted";

    testsupport::ResetRecorders();
    const Uint16 delay = engine->DropDelay;
    FrameInput busy;
    busy.Direction = DirectionDown;
    busy.Button1 = true;
    for (int frame = 0; frame < 100; ++frame) PlayFrame(busy);
    EXPECT_EQ(engine->PieceY, 3);
    EXPECT_EQ(engine->PieceRotation, 1);
    EXPECT_EQ(engine->DropDelay, delay);
    EXPECT_EQ(engine->TimeRemaining, time - 1);
    EXPECT_EQ(testsupport::FlipCount(), 0) << "the paused picture never changes after the frame of the key";
    EXPECT_TRUE(testsupport::SoundsPlayed().empty());

    // Only the texts' rows changed: the playfield picture stayed as it was.
    const std::vector<Uint32> paused = Snapshot();
    for (int id = 0; id < PauseTextCount; ++id) DrawScreenText(PauseTexts[id]);
    EXPECT_EQ(Snapshot(), paused) << "drawn over the picture on show";
    // The rows of the two texts, outline and all.
    const int textsTop = PauseTexts[PauseTitle].Y - 10, textsBottom = PauseTexts[PauseHint].Y + 60;
    int changedOutsideText = 0;
    for (int y = 0; y < WindowHeight; ++y)
        for (int x = 0; x < WindowWidth; ++x)
            if ((y < textsTop || y > textsBottom) && before[y * WindowWidth + x] != paused[y * WindowWidth + x])
                ++changedOutsideText;
    EXPECT_EQ(changedOutsideText, 0);
    EXPECT_NE(before, paused);

    // The key held on (its event examined again) does not play on.
    control->Action[ActionPause] = 1;
    RunPlayingScreen();
    EXPECT_EQ(Paused, 1) << "a held key is no new press";

    testsupport::ResetRecorders();
    PlayFrame(Key(' '));
    EXPECT_EQ(Paused, 0);
    EXPECT_EQ(Mix_PausedMusic(), 0);
    EXPECT_EQ(testsupport::TotalDelayed(), 0u) << "no wait after the key";
    EXPECT_EQ(testsupport::SoundsPlayed(), std::vector<int>{SoundLevelUp});
    EXPECT_EQ(engine->TimeRemaining, time - 1) << "the resuming frame does not count";
    EXPECT_EQ(testsupport::FlipCount(), 0) << "no redraw on resuming, and the texts were on show already";
}

TEST_F(PlayingScreen, TheFrameRunsOnAfterTheGameEndedInIt) {
    // The time runs out in step 9; the redraw and the keys of the same frame still happen.
    engine->TimeRemaining = 1;
    FrameInput rightAndW = Key('w');
    rightAndW.Direction = DirectionRight;
    PlayFrame(rightAndW);
    EXPECT_EQ(game->CurrentScreen, ScreenGameOver);
    EXPECT_EQ(engine->PieceX, 6);
    EXPECT_EQ(testsupport::FlipCount(), 1) << "the move is drawn after the time ran out";
    EXPECT_EQ(engine->WinKeyUsed, 1);
    EXPECT_EQ(testsupport::TotalDelayed(), 0u);

    // The pause key, or the window losing the focus, in the frame the game ends pauses nothing:
    // the next game must not start paused with its music held.
    for (bool lookedAway : {false, true}) {
        StartGame(GameModeTimeAttack60);
        PlacePiece(PieceT, 1, 5, 3);
        engine->TimeRemaining = 1;
        game->LookedAway = lookedAway;
        PlayFrame(lookedAway ? FrameInput{} : Key(' '));
        EXPECT_EQ(game->CurrentScreen, ScreenGameOver) << lookedAway;
        EXPECT_EQ(Paused, 0) << lookedAway;
        EXPECT_EQ(Mix_PausedMusic(), 0) << lookedAway;
    }

    // A blocked spawn while down is held (step 4): the rising line of step 10 still comes.
    StartGame(GameModeStravok);
    ClearWell();
    PlacePiece(PieceO, 1, 1, 15);  // on the floor in columns 2..3
    engine->NextPiece = PieceO;
    engine->Playfield[6][2] = 1;  // in the new piece's place, not under it
    engine->IncomingLineTimer = 1;
    engine->DropDelay = 1000;
    PlayFrame(Held(DirectionDown));
    EXPECT_EQ(game->CurrentScreen, ScreenGameOver);
    EXPECT_EQ(CountOf(testsupport::SoundsPlayed(), SoundIncomingLine), 1);
    EXPECT_EQ(engine->IncomingLineTimer, 360);
    EXPECT_EQ(engine->Playfield[6][1], 1) << "the stack rose";
    for (int row : {16, 17}) EXPECT_EQ(engine->Playfield[2][row], PieceO) << row;
    EXPECT_GE(testsupport::FlipCount(), 1);
}

// The whole program: a game set up as the music-selection screen does, played from the keyboard
// through the frame loop's input poll, to the staff screen.
#include "app/program.h"
#include "tests/support/fake_devices.h"
#include "tests/support/program_fixture.h"

class PlayingThroughTheFrameLoop : public ProgramFixture {
protected:
    // As the playing screen is entered, in its input mode, but without the fade-in.
    static void PlayingEnteredWithoutItsFade() {
        game->CurrentScreen = ScreenPlaying;
        control->DirectionOnPressOnly = ScreenRowFor(ScreenPlaying)->Directions == DirectionsOnPress;
        engine->SetupForNewGame();
    }
};

TEST_F(PlayingThroughTheFrameLoop, KeyboardGameEndsOnTheStaffScreen) {
    engine->PressingUp = PressingUpDrop;
    engine->GameMode = GameModeOriginal;
    std::srand(99);
    PlayingEnteredWithoutItsFade();
    engine->DrawPlayfield(true);
    EXPECT_EQ(control->DirectionOnPressOnly, 0);

    // Hold right for 13 frames: the piece moves on held frames 1, 4, 8, 13, as far as the wall.
    const Uint8 startX = engine->PieceX;
    testsupport::PressKey(SDLK_RIGHT);
    RunFrames(13);
    testsupport::ReleaseKey(SDLK_RIGHT);
    EXPECT_EQ(engine->PieceX, startX + 4);

    // Then up, pressed and released, drops each piece at once until the stack reaches the top.
    for (int frame = 0; game->CurrentScreen == ScreenPlaying && frame < 2000; ++frame) {
        if (frame % 2) testsupport::ReleaseKey(SDLK_UP);
        else testsupport::PressKey(SDLK_UP);
        RunFrames(1);
    }
    testsupport::ReleaseKey(SDLK_UP);
    ASSERT_EQ(game->CurrentScreen, ScreenGameOver);
    EXPECT_EQ(GameOverFrame, 0);
    EXPECT_GT(engine->Score, 0u);
    EXPECT_EQ(RunFramesUntilScreen(ScreenStaff, 200), 130);
}

// Taps shorter than a frame, one before each frame, are a move each; a key held with its press
// event still moves on held frames 1, 4, 8 and 13 only.
TEST_F(PlayingThroughTheFrameLoop, EveryTapIsAMoveAndAHeldKeyKeepsItsRhythm) {
    engine->GameMode = GameModeOriginal;
    std::srand(7);
    PlayingEnteredWithoutItsFade();
    engine->DrawPlayfield(true);
    engine->DropDelay = 1000;  // no gravity in the way
    const Uint8 startX = engine->PieceX;
    for (int tap = 0; tap < 3; ++tap) {
        testsupport::PushKeyDown(SDLK_LEFT);
        testsupport::PushKeyUp(SDLK_LEFT);
        RunFrames(1);
        EXPECT_EQ(engine->PieceX, startX - 1 - tap) << "tap " << tap;
    }
    RunFrames(1);
    std::vector<int> moved;
    testsupport::PressKey(SDLK_RIGHT);
    testsupport::PushKeyDown(SDLK_RIGHT);
    for (int frame = 1; frame <= 13; ++frame) {
        const Uint8 before = engine->PieceX;
        RunFrames(1);
        if (engine->PieceX != before) moved.push_back(frame);
    }
    testsupport::ReleaseKey(SDLK_RIGHT);
    testsupport::PushKeyUp(SDLK_RIGHT);
    EXPECT_EQ(moved, (std::vector<int>{1, 4, 8, 13}));
}

// A move or turn pressed between two frames is made and shown at once; every frame after it
// does what it would have done had the press been seen by its poll: the held key's later moves
// come on the same frames, and nothing is done twice.
TEST_F(PlayingScreen, APressBetweenFramesShowsAtOnceAndTheFramesStayAsTheyWere) {
    struct Run {
        std::vector<int> Columns;  // after each frame
        int ColumnBefore;          // after the press was taken, before the first frame
        int Presents;              // of the press between the frames
    };
    auto play = [](bool early) {
        StartGame(GameModeTimeAttack60);
        Run run;
        testsupport::ResetRecorders();
        if (early) {
            control->PressesWaiting[ActionLeft] = 1;
            RunPlayingScreenPresses();
        }
        run.Presents = testsupport::FlipCount();
        run.ColumnBefore = engine->PieceX;
        // The key held for 14 frames, then let go.
        for (int frame = 0; frame < 16; ++frame) {
            FrameInput in = frame < 14 ? Held(DirectionLeft) : FrameInput();
            SetInput(in);
            control->DirectionIsNewPress[SlotAny] = !early && frame == 0;
            RunPlayingScreen();
            run.Columns.push_back(engine->PieceX);
        }
        return run;
    };
    const Run polled = play(false), early = play(true);
    EXPECT_EQ(polled.Presents, 0);
    EXPECT_EQ(early.Presents, 1) << "the move shown at once";
    EXPECT_EQ(early.ColumnBefore, polled.Columns[0]) << "the move the first frame would have made";
    EXPECT_EQ(early.Columns, polled.Columns) << "the held key's moves on the same frames";

    // A turn: made at once, and its key still down at the next poll is held, not pressed again.
    StartGame(GameModeTimeAttack60);
    control->PressesWaiting[ActionTurnClockwise] = 1;
    RunPlayingScreenPresses();
    EXPECT_EQ(engine->PieceRotation, 2);
    EXPECT_EQ(control->Button2Held[SlotKeyboard], 1);

    // The pause key between frames pauses and shows the pause at once; again, plays on.
    testsupport::ResetRecorders();
    control->PressesWaiting[ActionPause] = 1;
    RunPlayingScreenPresses();
    EXPECT_EQ(Paused, 1);
    EXPECT_EQ(testsupport::FlipCount(), 1);
    control->PressesWaiting[ActionPause] = 1;
    RunPlayingScreenPresses();
    EXPECT_EQ(Paused, 0);
}
