// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// A long session: a scripted player plays game after game through the real frame loop and screen
// handlers on the virtual clock, in every mode, with garbage and starting levels varied. After
// every frame the engine's invariants must hold, and the memory in use must not grow.
//
// BRIKKA_SOAK_GAMES sets the number of games (300 by default).
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "app/program.h"
#include "core/game.h"
#include "engine/brikka_engine.h"
#include "engine/game_mode_rules.h"
#include "input/control.h"
#include "tests/support/program_fixture.h"
#include "tests/support/quiet_input.h"
#include "tests/support/screen_recorder.h"
#include "tests/support/test_support.h"

namespace {

// The scripted player's state, read by the screen hook that sets each frame's input.
struct Bot {
    unsigned Random = 12345;
    int Game = 0;      // games started so far
    int NameKeys = 0;  // letters typed on this name entry
    bool UseWinKey = false;

    unsigned Next() {
        Random = Random * 1103515245u + 12345u;
        return (Random >> 16) & 0x7FFF;
    }
};
Bot bot;

using testsupport::QuietInput;

// The screens both scripted players pass alike: the intro with Space, the tables with Back.
// True when the screen was one of them.
bool PassedAlike(Uint8 screen) {
    switch (screen) {
    case ScreenFirstMessage:
    case ScreenSdlLogo:
    case ScreenMakerLogo: testsupport::TypeDefaultKey(' '); return true;
    case ScreenHighScores:
        game->MenuCursor = 1;  // Back
        testsupport::TypeDefaultKey('>');
        return true;
    default: return false;
    }
}

// Runs after PollInput and before the handler: the input this frame, as the player gives it.
void PlayerInput(Uint8 screen) {
    QuietInput();
    if (PassedAlike(screen)) return;
    switch (screen) {
    case ScreenTitle:
        game->MenuCursor = 0;  // Start
        testsupport::TypeDefaultKey('>');
        break;
    case ScreenNewGame:
        // The settings of this game, as the options screen would have left them.
        engine->GameMode = static_cast<Uint8>(bot.Game % GameModeCount);
        engine->GarbageLevel = static_cast<Uint8>((bot.Game * 5) % 16);
        engine->StartingLevel = static_cast<Uint8>((bot.Game / GameModeCount) % 10);
        engine->PressingUp = static_cast<Uint8>("\1\1\2\0"[bot.Game % 4]);
        engine->DisplayDropShadow = static_cast<Uint8>(bot.Game % 2);
        engine->BackgroundOff = static_cast<Uint8>((bot.Game / 2) % 2);
        bot.UseWinKey = engine->GameMode == GameModeStravok && bot.Game % (2 * GameModeCount) == GameModeStravok;
        control->Button1[SlotAny] = 1;
        ++bot.Game;
        bot.NameKeys = 0;
        break;
    case ScreenPlaying: {
        // Up drops the piece in half of the games: those end in a few hundred frames.
        const Uint8 fall = engine->PressingUp == PressingUpDrop ? DirectionUp : DirectionDown;
        const unsigned r = bot.Next() % 16;
        if (r < 4) control->Direction[SlotAny] = DirectionLeft;
        else if (r < 8) control->Direction[SlotAny] = DirectionRight;
        else if (r == 8) control->Button1[SlotAny] = 1;
        else if (r == 9) control->Button2[SlotAny] = 1;
        else if (r == 10) control->Direction[SlotAny] = DirectionUp;  // a drop or a turn, as set
        else if (r == 11 && bot.Next() % 64 == 0) testsupport::TypeDefaultKey('p');
        else control->Direction[SlotAny] = fall;
        if (bot.UseWinKey && engine->Lines == 0 && bot.Next() % 32 == 0) {
            testsupport::TypeDefaultKey('w');
            bot.UseWinKey = false;
        }
        break;
    }
    case ScreenNameEntry:
        if (bot.NameKeys < 12) testsupport::TypeDefaultKey(static_cast<Uint8>("Soak bot 12345"[bot.NameKeys++]));
        else testsupport::TypeDefaultKey('>');  // Exit, on row 1
        break;
    default: break;
    }
}

long ResidentKib() {
    FILE* f = fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    long kib = -1;
    while (fgets(line, sizeof line, f))
        if (strncmp(line, "VmRSS:", 6) == 0) kib = strtol(line + 6, nullptr, 10);
    fclose(f);
    return kib;
}

long LongestTimeLimit() {
    long longest = 0;
    for (int mode = 0; mode < GameModeCount; ++mode) longest = std::max(longest, long(RulesFor(Uint8(mode)).TimeLimit));
    return longest;
}

// The engine's rules, after a frame. Empty when they hold, else what is wrong.
std::string BrokenInvariant() {
    const Brikka_EnginE& e = *engine;
    char what[160];
    for (int column = 0; column < PlayfieldColumns; ++column)
        for (int row = 0; row < PlayfieldRows; ++row) {
            const Uint8 v = e.Playfield[column][row];
            const bool wall = column < WellLeftColumn || column > WellRightColumn || row > WellBottomRow;
            if (wall && v != CellWall) {
                snprintf(what, sizeof what, "wall cell (%d, %d) holds %d", column, row, v);
                return what;
            }
            // Garbage of mode 5 is wall-coloured; a flashing line never outlasts its frame.
            if (!wall && v > CellWall) {
                snprintf(what, sizeof what, "well cell (%d, %d) holds %d", column, row, v);
                return what;
            }
        }
    struct Range {
        const char* Name;
        long Value, Lowest, Highest;
    };
    // clang-format off
    const Range ranges[] = {
        {"Piece", e.Piece, 1, PieceKinds},
        {"NextPiece", e.NextPiece, 1, PieceKinds},
        {"PieceRotation", e.PieceRotation, 1, Rotations},
        {"PieceX", e.PieceX, 0, PlayfieldColumns - 4},
        {"PieceY", e.PieceY, 0, PlayfieldRows - 4},
        {"MoveRepeat", e.MoveRepeat, -100, 100},
        {"DropDelay", e.DropDelay, 0, BaseDropDelay},
        {"TimeRemaining", e.TimeRemaining, 0, LongestTimeLimit()},
        {"IncomingLineTimer", e.IncomingLineTimer, 0, IncomingLineFrames},
        {"DangerSoundTimer", e.DangerSoundTimer, 0, DangerSoundFrames - 1},
        {"GameMode", e.GameMode, 0, GameModeCount - 1},
        {"NewHighScorePlace", e.NewHighScorePlace, 0, PlaceNone},
        {"NameInputLength", e.NameInputLength, 0, 10},
        {"PieceScreenX - 32 PieceX", e.PieceScreenX - 32 * e.PieceX, -17, -17},
        {"PieceScreenY - 32 PieceY", e.PieceScreenY - 32 * e.PieceY, -15, -15},
    };
    // clang-format on
    for (const Range& r : ranges)
        if (r.Value < r.Lowest || r.Value > r.Highest) {
            snprintf(what, sizeof what, "%s = %ld, outside %ld..%ld", r.Name, r.Value, r.Lowest, r.Highest);
            return what;
        }
    // Only a blocked spawn (which ends the game in that frame) leaves the piece inside blocks.
    if (game->CurrentScreen == ScreenPlaying && engine->CheckCollisionInPlace())
        return "the falling piece overlaps blocks";
    for (int mode = 0; mode < GameModeCount; ++mode)
        for (int place = 0; place < HighScorePlaces; ++place)
            if (!memchr(e.HighScoreNames[mode][place], '\0', HighScoreNameSize)) return "an unterminated name";
    return "";
}

class Soak : public ProgramFixture {};

TEST_F(Soak, ThreeHundredGamesInEveryModeKeepTheRulesAndTheMemory) {
    const char* setting = getenv("BRIKKA_SOAK_GAMES");
    const int games = setting ? atoi(setting) : 300;
    ASSERT_GE(games, 11) << "the memory is compared between game 10 and the last";
    // The pieces come from rand(), seeded from the clock at start-up; a fresh seed each run
    // explores new games, and BRIKKA_SOAK_SEED repeats the run that failed.
    const char* seedSetting = getenv("BRIKKA_SOAK_SEED");
    const unsigned seed =
        seedSetting ? static_cast<unsigned>(strtoul(seedSetting, nullptr, 10)) : static_cast<unsigned>(time(nullptr));
    srand(seed);
    SCOPED_TRACE("BRIKKA_SOAK_SEED=" + std::to_string(seed));
    const auto started = std::chrono::steady_clock::now();
    bot = Bot();
    testsupport::SetScreenHook(PlayerInput);

    long residentAtTen = -1;
    long frames = 0;
    int finished = 0;  // games back on the title screen
    bool inGame = false;
    while (finished < games) {
        RunFrame();
        ++frames;
        ASSERT_FALSE(game->QuitRequested) << "after frame " << frames;
        const bool playing = game->CurrentScreen == ScreenPlaying || game->CurrentScreen == ScreenGameOver;
        if (bot.Game > 0 && (playing || inGame)) {
            const std::string broken = BrokenInvariant();
            ASSERT_EQ(broken, "") << "game " << bot.Game << " (mode " << int(engine->GameMode) << "), frame " << frames;
        }
        if (game->CurrentScreen == ScreenPlaying) inGame = true;
        if (inGame && game->CurrentScreen == ScreenTitle) {
            inGame = false;
            ++finished;
            // The test's own recorders keep every flip, delay, sound and handler call; emptied
            // after each game, so only the game's memory is measured.
            testsupport::ResetRecorders();
            testsupport::ResetScreenRecorder();
            testsupport::SetScreenHook(PlayerInput);
            if (finished == 10) residentAtTen = ResidentKib();
        }
        ASSERT_LT(frames, 40000L * games) << "the session is stuck on screen " << int(game->CurrentScreen);
    }
    const long resident = ResidentKib();
    testsupport::SetScreenHook(nullptr);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    printf(
        "soak: %d games (seed %u), %ld frames (%.0f s of play on the virtual clock) in %.1f s; RSS %ld kB after "
        "game 10, %ld kB after game %d\n",
        games, seed, frames, testsupport::Now() / 1000.0, seconds, residentAtTen, resident, games);
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps freed memory in quarantine by design, so the process grows anyway;
    // the plain build measures the game.
    printf("soak: RSS not compared in a build with AddressSanitizer\n");
#else
    ASSERT_GT(residentAtTen, 0) << "no VmRSS line in /proc/self/status after game 10";
    ASSERT_GT(resident, 0) << "no VmRSS line in /proc/self/status after game " << games;
    EXPECT_LE(resident - residentAtTen, 1024) << "RSS grew by more than 1 MB between game 10 and game " << games;
#endif
}

// One whole session as a player has it, for the memory checker (scripts/test-extra runs this test
// under valgrind): the intro, the title, a change on the options screen, a game, the name entry,
// the tables and the exit, all through the real frame loop.
struct SessionScript {
    int TitleVisits = 0;
    Uint8 LastScreen = 255;
    int FramesHere = 0;
    int NameKeys = 0;
};
SessionScript script;

void SessionInput(Uint8 screen) {
    QuietInput();
    if (screen != script.LastScreen) {
        if (screen == ScreenTitle) ++script.TitleVisits;
        script.LastScreen = screen;
        script.FramesHere = 0;
    }
    ++script.FramesHere;
    if (PassedAlike(screen)) return;
    switch (screen) {
    case ScreenTitle:
        // Options first, then Start, then Exit (rows 1, 0 and 5).
        game->MenuCursor = script.TitleVisits == 1 ? 1 : script.TitleVisits == 2 ? 0 : 5;
        testsupport::TypeDefaultKey('>');
        break;
    case ScreenOptions:
        if (script.FramesHere == 2) control->Direction[SlotAny] = DirectionRight;    // the game mode, one on
        else if (script.FramesHere == 4) control->Direction[SlotAny] = DirectionUp;  // to Back
        else if (script.FramesHere > 5) testsupport::TypeDefaultKey('>');
        break;
    case ScreenNewGame:
        // Every result places, so the name entry follows the game.
        for (auto& table : engine->HighScoreScores)
            for (Uint32& score : table) score = 0;
        control->Button1[SlotAny] = 1;
        break;
    case ScreenPlaying:
        // Held down, for the drop bonus, now and then a step aside or a turn.
        switch (bot.Next() % 8) {
        case 0: control->Direction[SlotAny] = DirectionLeft; break;
        case 1: control->Direction[SlotAny] = DirectionRight; break;
        case 2: control->Button2[SlotAny] = 1; break;
        default: control->Direction[SlotAny] = DirectionDown; break;
        }
        break;
    case ScreenNameEntry:
        if (script.NameKeys < 8) testsupport::TypeDefaultKey(static_cast<Uint8>("Valgrind"[script.NameKeys++]));
        else testsupport::TypeDefaultKey('>');
        break;
    default: break;
    }
}

class Session : public ProgramFixture {};

TEST_F(Session, IntroTitleOptionsGameNameEntryTablesAndExit) {
    bot = Bot();
    script = SessionScript();
    testsupport::SetScreenHook(SessionInput);
    long frames = 0;
    while (!game->QuitRequested && frames < 20000) {
        RunFrame();
        ++frames;
    }
    testsupport::SetScreenHook(nullptr);
    ASSERT_TRUE(game->QuitRequested) << "the session did not reach Exit, stuck on screen " << int(game->CurrentScreen);
    const std::vector<Uint8>& ran = testsupport::ScreensRun();
    for (Uint8 screen : {ScreenFirstMessage, ScreenSdlLogo, ScreenMakerLogo, ScreenTitle, ScreenOptions, ScreenNewGame,
                         ScreenPlaying, ScreenGameOver, ScreenStaff, ScreenNameEntry, ScreenHighScores})
        EXPECT_NE(std::find(ran.begin(), ran.end(), screen), ran.end()) << "screen " << int(screen) << " never ran";
    EXPECT_STREQ(engine->HighScoreNames[1][engine->NewHighScorePlace < 5 ? engine->NewHighScorePlace : 0], "Valgrind");
    ShutDown();
    Started = false;
}

}  // namespace
