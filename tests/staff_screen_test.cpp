// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The staff screen: the placing of every finished game, the screen and music it leads to, and the
// winner roll after a won or win-keyed panic-mode game.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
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
#include "tests/support/pixels.h"
#include "tests/support/program_fixture.h"
#include "tests/support/test_support.h"

namespace {

using testsupport::MusicPlay;

enum { TableMode = GameModeTimeAttack60, NewLevel = 7, NewLines = 77 };

// Eleven-letter names fill the field, so a copy or a clear that stops short shows.
const char* const OldNames[HighScorePlaces] = {"Annabelle_1", "Bartholom_2", "Cordelia__3", "Desmondo__4",
                                               "Evangelin_5"};
const Uint32 OldScores[HighScorePlaces] = {500, 400, 300, 200, 100};

Uint32 Pixel(int x, int y) { return testsupport::PixelValue(visuals->ScreenSurface, x, y); }

int NonBlackPixels() {
    int n = 0;
    for (int y = 0; y < WindowHeight; ++y)
        for (int x = 0; x < WindowWidth; ++x)
            if ((Pixel(x, y) & 0xFFFFFF) != 0) ++n;
    return n;
}

// True when the window shows exactly this text as the roll draws it (plain, centred, on black) at
// y: every pixel of the text's box is the text's colour where the glyphs are and black elsewhere.
bool ShowsRollText(const char* text, int y, SDL_Color colour) {
    TTF_Font* font = visuals->Fonts[GameFont];
    SDL_Surface* image = TTF_RenderText_Solid(font, text, colour);
    if (!image) return false;
    int w = 0, h = 0;
    TTF_SizeText(font, text, &w, &h);
    const int left = (WindowWidth - w) / 2;
    const Uint32 face = SDL_MapRGB(visuals->ScreenSurface->format, colour.r, colour.g, colour.b);
    bool same = true;
    int glyphPixels = 0;
    for (int iy = 0; iy < image->h && same; ++iy)
        for (int ix = 0; ix < image->w && same; ++ix) {
            const bool glyph = static_cast<const Uint8*>(image->pixels)[iy * image->pitch + ix] != 0;
            glyphPixels += glyph;
            same = (Pixel(left + ix, y + iy) & 0xFFFFFF) == (glyph ? face & 0xFFFFFF : 0u);
        }
    SDL_FreeSurface(image);
    return same && glyphPixels > 0;
}

class StaffScreen : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        if (HasFatalFailure()) return;
        FillTable();
    }

    static void FillTable() {
        for (int p = 0; p < HighScorePlaces; ++p) {
            std::strcpy(engine->HighScoreNames[TableMode][p], OldNames[p]);
            engine->HighScoreScores[TableMode][p] = OldScores[p];
            engine->HighScoreLevels[TableMode][p] = Uint16(5 - p);
            engine->HighScoreLines[TableMode][p] = Uint16(50 - 10 * p);
        }
    }

    // A game just over, as the game-over sequence leaves it for this screen.
    void FinishGame(Uint8 mode, Uint32 score, Uint8 wonGame = 0, Uint8 winKeyUsed = 0) {
        engine->GameMode = mode;
        engine->GarbageLevel = 0;
        engine->StartingLevel = 0;
        game->CurrentScreen = ScreenPlaying;
        engine->SetupForNewGame();
        engine->Score = score;
        engine->Level = NewLevel;
        engine->Lines = NewLines;
        engine->WonGame = wonGame;
        engine->WinKeyUsed = winKeyUsed;
        audio->PlayMusic(MusicBrikka, -1);  // the game's track
        EnterScreen(ScreenStaff);
        game->MenuCursor = 0;
        // Whatever the fade left on the window; the staff screen starts from black.
        visuals->ClearScreen(90, 30, 200);
        testsupport::ResetRecorders();
    }
};

// Where a score lands: the row each place holds afterwards, as an old place or -1 for the new entry.
struct PlacingCase {
    const char* Name;
    Uint32 Score;
    Uint8 Place;
    int Rows[HighScorePlaces];
};

// clang-format off
const PlacingCase PlacingCases[] = {
    {"equal to place 2 goes above it", 300, 2, {0, 1, -1, 2, 3}},
    {"between places 3 and 4 replaces only the last", 150, 4, {0, 1, 2, 3, -1}},
    {"equal to the last entry takes its place", 100, 4, {0, 1, 2, 3, -1}},
    {"a new best moves all four others down", 600, 0, {-1, 0, 1, 2, 3}},
    {"compared unsigned: above 2^31 is a new best", 3000000000u, 0, {-1, 0, 1, 2, 3}},
    {"below all five leaves the table as it was", 99, PlaceNone, {0, 1, 2, 3, 4}},
    {"zero below all five", 0, PlaceNone, {0, 1, 2, 3, 4}},
};
// clang-format on

TEST_F(StaffScreen, PlacingShiftsTheLowerEntriesAndClearsTheNewName) {
    for (const PlacingCase& c : PlacingCases) {
        SCOPED_TRACE(c.Name);
        FillTable();
        const Brikka_EnginE before = *engine;
        FinishGame(TableMode, c.Score);
        PlaceNewHighScore();
        EXPECT_EQ(engine->NewHighScorePlace, c.Place);
        for (int p = 0; p < HighScorePlaces; ++p) {
            SCOPED_TRACE("place " + std::to_string(p));
            const int from = c.Rows[p];
            if (from < 0) {
                const char zeros[HighScoreNameSize] = {};
                EXPECT_EQ(std::memcmp(engine->HighScoreNames[TableMode][p], zeros, HighScoreNameSize), 0)
                    << "all twelve bytes of the new name are zero";
                EXPECT_EQ(engine->HighScoreScores[TableMode][p], c.Score);
                EXPECT_EQ(engine->HighScoreLevels[TableMode][p], NewLevel);
                EXPECT_EQ(engine->HighScoreLines[TableMode][p], NewLines);
            } else {
                EXPECT_EQ(std::memcmp(engine->HighScoreNames[TableMode][p], before.HighScoreNames[TableMode][from],
                                      HighScoreNameSize),
                          0)
                    << engine->HighScoreNames[TableMode][p] << " should be " << OldNames[from];
                EXPECT_EQ(engine->HighScoreScores[TableMode][p], OldScores[from]);
                EXPECT_EQ(engine->HighScoreLevels[TableMode][p], before.HighScoreLevels[TableMode][from]);
                EXPECT_EQ(engine->HighScoreLines[TableMode][p], before.HighScoreLines[TableMode][from]);
            }
        }
        // The other modes' tables are not touched.
        for (int mode = 0; mode < GameModeCount; ++mode) {
            if (mode == TableMode) continue;
            EXPECT_EQ(std::memcmp(engine->HighScoreNames[mode], before.HighScoreNames[mode],
                                  sizeof before.HighScoreNames[mode]),
                      0);
            EXPECT_EQ(std::memcmp(engine->HighScoreScores[mode], before.HighScoreScores[mode],
                                  sizeof before.HighScoreScores[mode]),
                      0);
        }
    }
}

// Games that show no roll: one call of about 100 ms on a black window, then the next screen.
struct LeavingCase {
    const char* Name;
    Uint8 Mode;
    Uint32 Score;
    Uint8 WonGame, WinKeyUsed;
    Uint8 NextScreen;
    int Music;
};

// clang-format off
const LeavingCase LeavingCases[] = {
    {"new best", TableMode, 600, 0, 0, ScreenNameEntry, MusicNewTopScore},
    {"place 1", TableMode, 450, 0, 0, ScreenNameEntry, MusicNewHighScore},
    {"place 4", TableMode, 150, 0, 0, ScreenNameEntry, MusicNewHighScore},
    {"no place", TableMode, 50, 0, 0, ScreenHighScores, MusicHighScores},
    {"another mode ignores both flags", TableMode, 50, 1, 1, ScreenHighScores, MusicHighScores},
    {"panic mode lost without the win key", GameModeStravok, 0, 0, 0, ScreenHighScores, MusicHighScores},
    {"panic mode best lost without the win key", GameModeStravok, 4000000000u, 0, 0, ScreenNameEntry, MusicNewTopScore},
};
// clang-format on

TEST_F(StaffScreen, AGameWithoutARollTakesOneBlackFrame) {
    for (const LeavingCase& c : LeavingCases) {
        SCOPED_TRACE(c.Name);
        FillTable();
        FinishGame(c.Mode, c.Score, c.WonGame, c.WinKeyUsed);
        ASSERT_EQ(control->DirectionOnPressOnly, 0) << "a game holds directions";
        const Uint32 start = testsupport::Now();
        RunStaffScreen();
        CarryOutScreenRequest();  // as the frame loop enters the screen asked for
        EXPECT_EQ(game->CurrentScreen, c.NextScreen);
        EXPECT_EQ(testsupport::Now() - start, 100u);
        EXPECT_EQ(testsupport::FlipCount(), 1);
        EXPECT_EQ(NonBlackPixels(), 0);
        ASSERT_EQ(testsupport::MusicPlayed().size(), 1u) << "no staff music";
        EXPECT_EQ(testsupport::MusicPlayed()[0].Id, c.Music);
        EXPECT_EQ(testsupport::MusicPlayed()[0].Loops, -1);
        EXPECT_EQ(game->MenuCursor, 1);
        EXPECT_EQ(control->DirectionOnPressOnly, 1);
        EXPECT_EQ(engine->NewHighScorePlace < PlaceNone, c.NextScreen == ScreenNameEntry);
    }
}

struct RollCase {
    const char* Name;
    Uint8 WonGame, WinKeyUsed;
    bool Winner;  // closes with the winner's line, else with the cheat's
};

// clang-format off
const RollCase RollCases[] = {
    {"won", 1, 0, true},
    {"win key", 0, 1, false},
    {"won with the win key too", 1, 1, true},
};
// clang-format on

TEST_F(StaffScreen, APanicModeWinRollsForTwoMinutesAndClosesByHowItWasWon) {
    const SDL_Color white = {255, 255, 255, 0};
    const int closingY = 300;  // line 32 in the middle of the window, 60 px under line 31
    for (const RollCase& c : RollCases) {
        SCOPED_TRACE(c.Name);
        FinishGame(GameModeStravok, 0, c.WonGame, c.WinKeyUsed);
        const Uint32 start = testsupport::Now();
        int calls = 0;
        bool closingChecked = false;
        while (game->CurrentScreen == ScreenStaff && calls < 2000) {
            RunStaffScreen();
            CarryOutScreenRequest();
            ++calls;
            if (StaffLineY[StaffLineCount - 1] == closingY) {
                closingChecked = true;
                EXPECT_EQ(engine->NewHighScorePlace, PlaceNone) << "placed only when the roll is over";
                EXPECT_TRUE(ShowsRollText(c.Winner ? WinnerClosingLine : CheatClosingLine, closingY, white));
                EXPECT_FALSE(ShowsRollText(c.Winner ? CheatClosingLine : WinnerClosingLine, closingY, white));
            }
        }
        EXPECT_TRUE(closingChecked);
        EXPECT_EQ(calls, 1266);
        EXPECT_EQ(testsupport::Now() - start, 126600u);
        EXPECT_EQ(testsupport::FlipCount(), 1266);
        // Each line was erased before it moved, so nothing is left once all are above the window.
        EXPECT_EQ(NonBlackPixels(), 0);
        const std::vector<MusicPlay>& music = testsupport::MusicPlayed();
        ASSERT_EQ(music.size(), 2u);
        EXPECT_EQ(music[0].Id, MusicStaff);
        EXPECT_EQ(music[0].Loops, 1) << "the staff music plays once";
        EXPECT_EQ(music[1].Id, MusicHighScores);
        EXPECT_EQ(game->CurrentScreen, ScreenHighScores);
        EXPECT_EQ(game->MenuCursor, 1);
        EXPECT_EQ(control->DirectionOnPressOnly, 1);
    }
}

// Captions roll in yellow, the names under them in white.
TEST_F(StaffScreen, RollLinesKeepTheirColours) {
    FinishGame(GameModeStravok, 0, 1, 0);
    const SDL_Color yellow = {255, 255, 0, 0}, white = {255, 255, 255, 0};
    // 165 calls bring line 0 from 650 to 320 and line 1 to 360.
    for (int i = 0; i < 165; ++i) RunStaffScreen();
    ASSERT_EQ(StaffLineY[0], 320);
    EXPECT_TRUE(ShowsRollText(StaffLines[0].Text, 320, yellow));
    EXPECT_TRUE(ShowsRollText(StaffLines[1].Text, 360, white));
    EXPECT_FALSE(ShowsRollText(StaffLines[1].Text, 360, yellow));
}

}  // namespace
