// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Shared by the gameplay tests: a real 640x640 window with the game's pictures, fonts, sounds and
// tracks, the six objects in their global pointers, and a fresh engine and run state per test.
// Frames are played by setting Control's fields and calling the screen handler directly.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "audio/audio.h"
#include "core/game.h"
#include "engine/brikka_engine.h"
#include "input/control.h"
#include "presentation/visuals.h"
#include "screens/screen_table.h"
#include "screens/screen_texts.h"
#include "screens/screens.h"
#include "tests/support/media_setup.h"
#include "tests/support/pixels.h"
#include "tests/support/quiet_input.h"
#include "tests/support/test_support.h"

namespace enginetest {

// One frame of input as the playing screen reads it (slot 0, the merged devices).
struct FrameInput {
    Uint8 Direction = DirectionNone;
    bool Button1 = false;  // Z: counter-clockwise
    bool Button2 = false;  // X: clockwise
    Uint8 KeyChar = 0;
};

inline void SetInput(const FrameInput& in) {
    for (int slot = 0; slot < SlotCount; ++slot) {
        control->Direction[slot] = DirectionNone;
        control->Button1[slot] = 0;
        control->Button2[slot] = 0;
    }
    control->Direction[SlotAny] = in.Direction;
    control->Button1[SlotAny] = in.Button1;
    control->Button2[SlotAny] = in.Button2;
    testsupport::TypeDefaultKey(in.KeyChar);
}

inline void PlayFrame(const FrameInput& in = FrameInput()) {
    SetInput(in);
    RunPlayingScreen();
}

inline void PlayFrames(int count, const FrameInput& in = FrameInput()) {
    for (int i = 0; i < count; ++i) PlayFrame(in);
}

inline FrameInput Held(Uint8 direction) {
    FrameInput in;
    in.Direction = direction;
    return in;
}

inline FrameInput Key(Uint8 c) {
    FrameInput in;
    in.KeyChar = c;
    return in;
}

inline long CountOf(const std::vector<int>& ids, int id) { return std::count(ids.begin(), ids.end(), id); }

// The raw value of a pixel, to compare whole frames.
inline Uint32 PixelAt(SDL_Surface* s, int x, int y) { return testsupport::PixelValue(s, x, y); }

// A copy of what the window surface holds now.
inline std::vector<Uint32> Snapshot() {
    SDL_Surface* s = visuals->ScreenSurface;
    std::vector<Uint32> pixels;
    pixels.reserve(s->w * s->h);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) pixels.push_back(PixelAt(s, x, y));
    return pixels;
}

// The window, fonts, mixer and media are opened once per suite; each test gets a new engine, run
// state and input, empty recorders, a fixed seed and a black window.
class EngineTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testsupport::CreateMediaObjects();
        engine = new Brikka_EnginE();
        const testsupport::MediaOpened opened = testsupport::OpenMedia(true);
        StartError = opened.Error;
        SpritesLoaded = opened.SpritesLoaded;
    }

    static void TearDownTestSuite() {
        testsupport::CloseMedia();
        testsupport::DeleteMediaObjects();
        delete engine;
        engine = nullptr;
    }

    void SetUp() override {
        ASSERT_NE(visuals->ScreenSurface, nullptr) << StartError;
        ASSERT_EQ(visuals->ScreenSurface->format->BitsPerPixel, 32) << "run under Xvfb at 24 bits";
        ASSERT_NE(visuals->Fonts[GameFont], nullptr);
        ASSERT_TRUE(SpritesLoaded) << "the box pictures in data/visuals";
        ASSERT_NE(audio->Sounds[SoundLevelUp], nullptr) << "the sounds in data/sounds";
        delete engine;
        engine = new Brikka_EnginE();
        delete game;
        game = new Game();
        delete control;
        control = new Control();
        Paused = 0;
        audio->InGameTrack = 0;
        SetInput(FrameInput());
        std::srand(20240601);
        visuals->ClearScreen(0, 0, 0);
        testsupport::ResetRecorders();
    }

    // A new game as entering the playing screen starts it, without the fade-in.
    static void StartGame(Uint8 mode, Uint8 startingLevel = 0, Uint8 garbage = 0) {
        engine->GameMode = mode;
        engine->StartingLevel = startingLevel;
        engine->GarbageLevel = garbage;
        game->CurrentScreen = ScreenPlaying;
        control->DirectionOnPressOnly = ScreenRowFor(ScreenPlaying)->Directions == DirectionsOnPress;
        engine->SetupForNewGame();
        testsupport::ResetRecorders();
    }

    // Puts the falling piece at a box position, keeping the screen position in step.
    static void PlacePiece(Uint8 piece, Uint8 rotation, Uint8 x, Uint8 y) {
        engine->Piece = piece;
        engine->PieceRotation = rotation;
        engine->PieceX = x;
        engine->PieceY = y;
        engine->PieceScreenX = CellScreenX(x);
        engine->PieceScreenY = CellScreenY(y);
    }

    // Fills columns 2..11 of `row` with `value`, leaving the columns in `holes` empty.
    static void FillRow(int row, Uint8 value, std::initializer_list<int> holes = {}) {
        for (int column = WellLeftColumn; column <= WellRightColumn; ++column) engine->Playfield[column][row] = value;
        for (int column : holes) engine->Playfield[column][row] = CellEmpty;
    }

    static void ClearWell() {
        for (int row = 0; row <= WellBottomRow; ++row) FillRow(row, CellEmpty);
    }

    static bool SpritesLoaded;
    static std::string StartError;
};

inline bool EngineTest::SpritesLoaded = false;
inline std::string EngineTest::StartError;

}  // namespace enginetest
