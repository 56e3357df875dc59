// The staff and winner roll after a won (or win-keyed) panic-mode game, and the placing of every
// finished game in its mode's high-score table.
#include "app/game.h"
#include "audio/audio.h"
#include "engine/brikka_engine.h"
#include "input/control.h"
#include "presentation/visuals.h"
#include "screens/screens.h"

#include <cstring>

enum StaffColour : Uint8 { StaffYellow, StaffWhite };

// text                                                     colour        row
static const struct { const char* Text; StaffColour Colour; } StaffLines[StaffLineCount] = {
    {"BrikkaStravok 100% Version 5.9 Remix", StaffYellow},  // 0
    {"STAFF:", StaffWhite},                                 // 1
    {"Original Stakkor\xAE Concept:", StaffYellow},         // 2
    {"Teodor Aurel Brandt", StaffWhite},                    // 3
    {"Development Environment:", StaffYellow},              // 4
    {"GNU C++ with CMake on Linux", StaffWhite},            // 5
    {"Video Game Engine:", StaffYellow},                    // 6
    {"Orvelle Quill 2D Engine", StaffWhite},                // 7
    {"Stakkor\xAE Gameplay Engine:", StaffYellow},          // 8
    {"Brikka_EnginE Core 5", StaffWhite},                   // 9
    {"Lead Game Designer:", StaffYellow},                   // 10
    {"Juniper Halloway", StaffWhite},                       // 11
    {"Lead Game Programmer:", StaffYellow},                 // 12
    {"Tobiah Renn", StaffWhite},                            // 13
    {"Lead Game Beta Tester:", StaffYellow},                // 14
    {"Priya Castellan", StaffWhite},                        // 15
    {"Linux and Mac OS X Porter:", StaffYellow},            // 16
    {"Bastian Lund", StaffWhite},                           // 17
    {"Music Soundtrack Composer:", StaffYellow},            // 18
    {"Odile Marchetti", StaffWhite},                        // 19
    {"Final Countdown MOD Composer:", StaffYellow},         // 20
    {"Caspian Frey", StaffWhite},                           // 21
    {"Graphic Artist:", StaffYellow},                       // 22
    {"Wren Okafor", StaffWhite},                            // 23
    {"Sound Effects Artist:", StaffYellow},                 // 24
    {"Marisol Quent", StaffWhite},                          // 25
    {"Support Beta Testers:", StaffYellow},                 // 26
    {"You!", StaffWhite},                                   // 27
    {"You have won:", StaffWhite},                          // 28
    {"BrikkaStravok 100% Version 5.9 Remix", StaffYellow},  // 29
    {"Made with care by Juniper Halloway", StaffWhite},     // 30
    {"Thanks for playing...", StaffWhite},                  // 31
    {nullptr, StaffWhite},                                  // 32: depends on how the game was won
};

static const char* const WinnerClosingLine = "A true Stravok master!";
static const char* const CheatClosingLine = "Now win without cheating!";

enum {
    StaffFirstLineStart = 650,  // StaffLineY[0] before the first roll frame
    StaffScrollPixels = 2,
    StaffFrameMs = 100,
    StaffLastLineEnd = -60,     // the roll is over once the last line is above this
    StaffTextHeight = 60,       // generous height of a GameFont line, for skipping invisible lines
};

static const char* StaffLineText(int line) {
    if (line == StaffLineCount - 1) return engine->WonGame == 1 ? WinnerClosingLine : CheatClosingLine;
    return StaffLines[line].Text;
}

static void DrawStaffLines(bool erase) {
    for (int line = 0; line < StaffLineCount; ++line) {
        Sint32 y = game->StaffLineY[line];
        // Lines wholly outside the window would be clipped away entirely; skip rendering them.
        if (y >= WindowHeight || y + StaffTextHeight <= 0) continue;
        Uint8 red = 0, green = 0, blue = 0;
        if (!erase) {
            red = green = 255;
            blue = StaffLines[line].Colour == StaffWhite ? 255 : 0;
        }
        visuals->DrawText(GameFont, StaffLineText(line), red, green, blue, 0, static_cast<Sint16>(y), JustifyCenter);
    }
}

void PlaceNewHighScore() {
    Uint8 mode = engine->GameMode;
    if (mode >= GameModeCount) {
        engine->NewHighScorePlace = PlaceNone;
        return;
    }
    int place = PlaceNone;
    for (int p = 0; p < HighScorePlaces; ++p) {
        // An equal score goes above the older entry.
        if (engine->Score >= engine->HighScoreScores[mode][p]) {
            place = p;
            break;
        }
    }
    engine->NewHighScorePlace = static_cast<Uint8>(place);
    if (place == PlaceNone) return;

    for (int i = HighScorePlaces - 1; i > place; --i) {
        std::strncpy(engine->HighScoreNames[mode][i], engine->HighScoreNames[mode][i - 1], HighScoreNameSize - 1);
        engine->HighScoreNames[mode][i][HighScoreNameSize - 1] = 0;
        engine->HighScoreLevels[mode][i] = engine->HighScoreLevels[mode][i - 1];
        engine->HighScoreLines[mode][i] = engine->HighScoreLines[mode][i - 1];
        engine->HighScoreScores[mode][i] = engine->HighScoreScores[mode][i - 1];
    }
    std::memset(engine->HighScoreNames[mode][place], 0, HighScoreNameSize);
    engine->HighScoreLevels[mode][place] = engine->Level;
    engine->HighScoreLines[mode][place] = engine->Lines;
    engine->HighScoreScores[mode][place] = engine->Score;
}

void RunStaffScreen() {
    bool rollShown = engine->GameMode == GameModeStravok && (engine->WonGame == 1 || engine->WinKeyUsed == 1);
    // Without a roll this call is the last one.
    if (!rollShown) game->StaffLineY[StaffLineCount - 1] = StaffLastLineEnd - 1;

    if (game->StaffLineY[0] == StaffFirstLineStart) {
        visuals->ClearScreen(0, 0, 0);
        if (rollShown) audio->PlayMusic(MusicStaff, 1);
    }

    // The roll is plain text on black, so drawing it again in black erases it.
    DrawStaffLines(true);
    SDL_Delay(StaffFrameMs);
    for (Sint32& y : game->StaffLineY) y -= StaffScrollPixels;
    DrawStaffLines(false);
    SDL_Flip(visuals->ScreenSurface);

    if (game->StaffLineY[StaffLineCount - 1] < StaffLastLineEnd) {
        PlaceNewHighScore();
        if (engine->NewHighScorePlace < HighScorePlaces) {
            game->CurrentScreen = ScreenNameEntry;
            audio->PlayMusic(engine->NewHighScorePlace == 0 ? MusicNewTopScore : MusicNewHighScore, -1);
        } else {
            game->CurrentScreen = ScreenHighScores;
            audio->PlayMusic(MusicHighScores, -1);
        }
        game->MenuCursor = 1;
        control->DirectionOnPressOnly = 1;
    }
}
