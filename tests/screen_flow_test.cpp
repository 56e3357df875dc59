// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Whole cycles of the game through the real frame loop on the virtual clock, driven by scripted
// keys: the intro, the menus, a game to its end, its placing, the name entry, the tables, and
// the files written at the end.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "app/program.h"
#include "audio/audio.h"
#include "core/game.h"
#include "engine/brikka_engine.h"
#include "input/control.h"
#include "presentation/visuals.h"
#include "screens/screen_texts.h"
#include "screens/screens.h"
#include "tests/support/fake_devices.h"
#include "tests/support/pixels.h"
#include "tests/support/program_fixture.h"
#include "tests/support/save_file_lines.h"
#include "tests/support/test_support.h"

namespace {

using testsupport::MusicPlay;

bool IsRed(int x, int y) { return testsupport::PixelAt(visuals->ScreenSurface, x, y) == testsupport::Rgb{255, 0, 0}; }

// Red pixels of each table row (rows at y 170 + 80 p).
std::vector<int> RedPerRow() {
    std::vector<int> counts;
    for (int p = 0; p < HighScorePlaces; ++p) {
        int n = 0;
        for (int y = 170 + 80 * p; y < 215 + 80 * p; ++y)
            for (int x = 0; x < WindowWidth; ++x) n += IsRed(x, y);
        counts.push_back(n);
    }
    return counts;
}

// True when the window shows exactly this white roll text, centred at y on black.
bool ShowsRollText(const char* text, int y) {
    TTF_Font* font = visuals->Fonts[GameFont];
    SDL_Color white = {255, 255, 255, 0};
    SDL_Surface* image = TTF_RenderText_Solid(font, text, white);
    if (!image) return false;
    int w = 0, h = 0;
    TTF_SizeText(font, text, &w, &h);
    SDL_Surface* s = visuals->ScreenSurface;
    bool same = true;
    for (int iy = 0; iy < image->h && same; ++iy)
        for (int ix = 0; ix < image->w && same; ++ix) {
            const bool glyph = static_cast<const Uint8*>(image->pixels)[iy * image->pitch + ix] != 0;
            const Uint32 p = testsupport::PixelValue(s, (WindowWidth - w) / 2 + ix, y + iy);
            same = (p & 0xFFFFFF) == (glyph ? 0xFFFFFFu : 0u);
        }
    SDL_FreeSurface(image);
    return same;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class ScreenFlow : public ProgramFixture {
protected:
    // A key tapped as on a real keyboard: down (held and its event) for one frame, then up.
    void Key(SDLKey sym, bool shift = false) {
        if (shift) testsupport::PressKey(SDLK_LSHIFT);
        testsupport::PressKey(sym);
        testsupport::PushKeyDown(sym);
        RunFrame();
        testsupport::ReleaseKey(sym);
        testsupport::ReleaseKey(SDLK_LSHIFT);
        testsupport::PushKeyUp(sym);
        RunFrame();
    }

    void Type(const char* name) {
        for (const char* c = name; *c; ++c)
            Key(*c == ' ' ? SDLK_SPACE : static_cast<SDLKey>(std::tolower(static_cast<unsigned char>(*c))),
                std::isupper(static_cast<unsigned char>(*c)) != 0);
    }

    // Enter on the highlighted button, and the frames of its press until the screen changes.
    void Choose(Uint8 nextScreen) {
        Key(SDLK_RETURN);
        ASSERT_GE(RunFramesUntilScreen(nextScreen, 20), 0) << "still on screen " << int(game->CurrentScreen);
    }

    bool MusicStarted(int id, int loops) const {
        for (const MusicPlay& m : testsupport::MusicPlayed())
            if (m.Id == id && m.Loops == loops) return true;
        return false;
    }

    void SkipIntro() {
        ASSERT_EQ(game->CurrentScreen, ScreenFirstMessage);
        Key(SDLK_SPACE);
        ASSERT_EQ(game->CurrentScreen, ScreenSdlLogo);
        Key(SDLK_SPACE);
        ASSERT_EQ(game->CurrentScreen, ScreenMakerLogo);
        Key(SDLK_SPACE);
        ASSERT_EQ(game->CurrentScreen, ScreenTitle);
        EXPECT_TRUE(MusicStarted(MusicTitle, -1));
        EXPECT_EQ(game->MenuCursor, 0);
    }

    // From the title with Start highlighted: the music selection, then Z starts the game.
    void StartGame() {
        ASSERT_EQ(game->MenuCursor, 0);
        Choose(ScreenNewGame);
        RunFrame();  // the selection draws and previews track 1
        Key(SDLK_z);
        ASSERT_EQ(game->CurrentScreen, ScreenPlaying);
    }

    // Down held: every piece falls a row a frame onto the last one, until one has no room. The
    // key is let go before the game-over sequence ends, so it does not reach the menus after it.
    void PlayUntilTheStackTopsOut() {
        testsupport::PressKey(SDLK_DOWN);
        const int frames = RunFramesUntilScreen(ScreenGameOver, 3000);
        testsupport::ReleaseKey(SDLK_DOWN);
        ASSERT_GE(frames, 0) << "the game did not end";
        ASSERT_GE(RunFramesUntilScreen(ScreenStaff, 200), 0);
    }

    // Up from Start wraps to Exit; its press ends the loop and the files are written.
    void ExitAndSave() {
        ASSERT_EQ(game->CurrentScreen, ScreenTitle);
        Key(SDLK_UP);
        ASSERT_EQ(game->MenuCursor, 5);
        Key(SDLK_RETURN);
        for (int i = 0; i < 20 && !game->QuitRequested; ++i) RunFrame();
        ASSERT_EQ(game->QuitRequested, 1);
        ShutDown();
    }

    // The four lines of a table entry in the high-score file: name, level, lines, score.
    static std::vector<std::string> FileEntry(const std::vector<std::string>& file, int mode, int place) {
        using testsupport::HighScoreEntryLines;
        const size_t first = HighScoreEntryLines * (HighScorePlaces * mode + place);
        if (file.size() < first + HighScoreEntryLines) return {};
        return {file.begin() + first, file.begin() + first + HighScoreEntryLines};
    }
};

TEST_F(ScreenFlow, MenusAGameThatPlacesItsNameAndTheSavedTable) {
    SkipIntro();

    // Options: the game mode one step on, then Back (up from the first row).
    Key(SDLK_DOWN);
    Choose(ScreenOptions);
    RunFrame();
    Key(SDLK_RIGHT);
    EXPECT_EQ(engine->GameMode, GameModeLineChallenge);
    Key(SDLK_UP);
    Choose(ScreenTitle);
    EXPECT_EQ(game->MenuCursor, 0);

    // High scores: page back to the first mode, then Back restarts the title music.
    Key(SDLK_DOWN);
    Key(SDLK_DOWN);
    Choose(ScreenHighScores);
    EXPECT_TRUE(MusicStarted(MusicHighScores, -1));
    EXPECT_EQ(game->MenuCursor, 1);
    Key(SDLK_UP);
    Key(SDLK_LEFT);
    EXPECT_EQ(engine->GameMode, GameModeOriginal);
    Key(SDLK_DOWN);
    testsupport::ResetRecorders();
    Choose(ScreenTitle);
    EXPECT_TRUE(MusicStarted(MusicTitle, -1));
    EXPECT_EQ(game->MenuCursor, 0);

    // Places 2 to 4 of the first table are open to any score, so this game takes place 2.
    for (int p = 2; p < HighScorePlaces; ++p) engine->HighScoreScores[GameModeOriginal][p] = 0;
    const std::string oldThird = engine->HighScoreNames[GameModeOriginal][2];
    StartGame();
    PlayUntilTheStackTopsOut();
    const Uint32 score = engine->Score;
    const Uint16 lines = engine->Lines;
    const Uint8 level = engine->Level;
    testsupport::ResetRecorders();
    RunFrame();  // the staff screen: no roll, the placing
    ASSERT_EQ(game->CurrentScreen, ScreenNameEntry);
    EXPECT_EQ(engine->NewHighScorePlace, 2);
    EXPECT_TRUE(MusicStarted(MusicNewHighScore, -1));

    Type("Kit Z");
    Choose(ScreenHighScores);
    EXPECT_STREQ(engine->HighScoreNames[GameModeOriginal][2], "Kit Z");
    EXPECT_TRUE(MusicStarted(MusicHighScores, -1));

    // The tables: drawn all yellow first, then the new row alone turns red.
    std::vector<int> firstDraw, redDraw;
    for (int frame = 0; frame < 25 && redDraw.empty(); ++frame) {
        const Uint16 timer = engine->HighScoreBlinkTimer;
        const int flips = testsupport::FlipCount();
        RunFrame();
        if (testsupport::FlipCount() == flips) continue;
        if (firstDraw.empty()) firstDraw = RedPerRow();
        else if (timer > 10) redDraw = RedPerRow();
    }
    ASSERT_FALSE(firstDraw.empty());
    ASSERT_FALSE(redDraw.empty()) << "the row never blinked";
    for (int p = 0; p < HighScorePlaces; ++p) {
        if (p == 2) EXPECT_GT(redDraw[p], firstDraw[p] + 100);
        else EXPECT_EQ(redDraw[p], firstDraw[p]) << "row " << p;
    }

    Choose(ScreenTitle);
    ExitAndSave();
    const std::vector<std::string> file = Lines(testsupport::FileText(HighScorePath));
    ASSERT_EQ(file.size(), testsupport::HighScoreFileLines);
    EXPECT_EQ(FileEntry(file, GameModeOriginal, 2),
              (std::vector<std::string>{"Kit Z", std::to_string(level), std::to_string(lines), std::to_string(score)}));
    EXPECT_EQ(FileEntry(file, GameModeOriginal, 3), (std::vector<std::string>{oldThird, "8", "80", "0"}))
        << "the old place 2 moved down";
    const std::vector<std::string> settings = Lines(testsupport::FileText(SettingsPath));
    ASSERT_FALSE(settings.empty());
    EXPECT_EQ(settings[0], "0") << "the mode paged to on the tables";
}

TEST_F(ScreenFlow, AGameBelowTheTableGoesStraightToTheTables) {
    SkipIntro();
    StartGame();
    PlayUntilTheStackTopsOut();
    ASSERT_LT(engine->Score, engine->HighScoreScores[GameModeOriginal][4]) << "the default table is out of reach";
    testsupport::ResetRecorders();
    RunFrame();
    ASSERT_EQ(game->CurrentScreen, ScreenHighScores);
    EXPECT_EQ(engine->NewHighScorePlace, PlaceNone);
    EXPECT_TRUE(MusicStarted(MusicHighScores, -1));
    EXPECT_FALSE(MusicStarted(MusicStaff, 1));
    EXPECT_EQ(game->MenuCursor, 1);

    // No row matches the game, so none turns red over a whole blink period.
    std::vector<int> none(HighScorePlaces, -1);
    for (int frame = 0; frame < 25; ++frame) {
        RunFrame();
        std::vector<int> red = RedPerRow();
        if (none[0] < 0) none = red;
        EXPECT_EQ(red, none) << "frame " << frame;
    }
    Choose(ScreenTitle);
    ExitAndSave();
    const std::vector<std::string> file = Lines(testsupport::FileText(HighScorePath));
    ASSERT_EQ(file.size(), testsupport::HighScoreFileLines);
    for (int p = 0; p < HighScorePlaces; ++p)
        EXPECT_EQ(FileEntry(file, GameModeOriginal, p),
                  (std::vector<std::string>{DefaultHighScoreName, std::to_string(10 - p), std::to_string(100 - 10 * p),
                                            std::to_string(5000 - 1000 * p)}))
            << "the default table, unchanged";
}

struct WinCase {
    const char* Name;
    bool ByLevelTen;  // else the win key, and a stack that tops out
};

class ScreenFlowPanicModeWin : public ScreenFlow, public ::testing::WithParamInterface<WinCase> {};

TEST_P(ScreenFlowPanicModeWin, RollsTheStaffAndClosesByHowItWasWon) {
    const WinCase& c = GetParam();
    SkipIntro();
    // Options: left from the first mode wraps to the last, and on back to the panic mode.
    Key(SDLK_DOWN);
    Choose(ScreenOptions);
    RunFrame();
    for (int mode = GameModeCount; mode > GameModeStravok; --mode) Key(SDLK_LEFT);
    ASSERT_EQ(engine->GameMode, GameModeStravok);
    Key(SDLK_UP);
    Choose(ScreenTitle);
    StartGame();

    if (c.ByLevelTen) {
        // Ninety-nine lines at level 9, and a full bottom row the first landing clears.
        engine->Level = 9;
        engine->Lines = 99;
        for (int column = WellLeftColumn; column <= WellRightColumn; ++column)
            engine->Playfield[column][WellBottomRow] = PieceI;
        engine->RedrawNeeded = 1;
    } else {
        Key(SDLK_w);
        EXPECT_EQ(engine->WinKeyUsed, 1);
    }
    PlayUntilTheStackTopsOut();
    EXPECT_EQ(engine->WonGame, c.ByLevelTen ? 1 : 0);

    testsupport::ResetRecorders();
    int rollFrames = 0;
    bool closingSeen = false;
    while (game->CurrentScreen == ScreenStaff && rollFrames < 2000) {
        RunFrame();
        ++rollFrames;
        if (StaffLineY[StaffLineCount - 1] == 300) {
            closingSeen = true;
            EXPECT_TRUE(ShowsRollText(c.ByLevelTen ? WinnerClosingLine : CheatClosingLine, 300));
            EXPECT_FALSE(ShowsRollText(c.ByLevelTen ? CheatClosingLine : WinnerClosingLine, 300));
        }
    }
    EXPECT_EQ(rollFrames, 1266);
    EXPECT_TRUE(closingSeen);
    ASSERT_FALSE(testsupport::MusicPlayed().empty());
    EXPECT_EQ(testsupport::MusicPlayed()[0].Id, MusicStaff);
    EXPECT_EQ(testsupport::MusicPlayed()[0].Loops, 1);
    EXPECT_EQ(std::count_if(testsupport::MusicPlayed().begin(), testsupport::MusicPlayed().end(),
                            [](const MusicPlay& m) { return m.Id == MusicStaff; }),
              1);
    EXPECT_EQ(game->CurrentScreen, engine->NewHighScorePlace < PlaceNone ? ScreenNameEntry : ScreenHighScores);
    EXPECT_EQ(game->MenuCursor, 1);
    EXPECT_EQ(control->DirectionOnPressOnly, 1);
}

INSTANTIATE_TEST_SUITE_P(Wins, ScreenFlowPanicModeWin,
                         ::testing::Values(WinCase{"level ten", true}, WinCase{"win key", false}),
                         [](const ::testing::TestParamInfo<WinCase>& info) {
                             return info.param.ByLevelTen ? std::string("ByLevelTen") : std::string("ByWinKey");
                         });

}  // namespace
