// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The seventeen tracks in data/music: each loads with the game's mixer as the kind of music it
// should be, and every module is a well-formed 4-channel "M.K." module whose header accounts for
// every byte of the file and whose jumps stay inside its order table.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/data_file_checks.h"

namespace {

struct Track {
    const char* File;
    bool Module;  // false: Ogg Vorbis
};

// In the order of the game's track table.
// clang-format off
static const Track kTracks[] = {
    {"Opening_Music.ogg", false},                // 0 opening
    {"Title_Screen_Music.mod", true},            // 1 title
    {"Brikka_Music.mod", true},                  // 2 in-game 1
    {"Final_Countdown_Music.mod", true},         // 3 in-game 2
    {"In-Game_Music_03.mod", true},              // 4
    {"In-Game_Music_04.mod", true},              // 5
    {"In-Game_Music_05.mod", true},              // 6
    {"In-Game_Music_06.mod", true},              // 7
    {"In-Game_Music_07.mod", true},              // 8
    {"In-Game_Music_08.mod", true},              // 9
    {"In-Game_Music_09.mod", true},              // 10
    {"In-Game_Music_10.mod", true},              // 11
    {"High_Scores_Screen_Display.mod", true},    // 12 high scores
    {"NewNumber1Score.mod", true},               // 13 new best score
    {"NewHighScore2nd-5th.mod", true},           // 14 places 2 to 5
    {"StravokMode_Level_7.mod", true},           // 15 panic level 7
    {"Staff_Screen.mod", true},                  // 16 staff roll
};
// clang-format on
static_assert(sizeof(kTracks) / sizeof(kTracks[0]) == 17, "seventeen tracks");

void PrintTo(const Track& t, std::ostream* os) { *os << t.File; }

std::string PathOf(const Track& t) { return std::string("data/music/") + t.File; }

unsigned Be16(const std::vector<unsigned char>& b, size_t at) { return b[at] << 8 | b[at + 1]; }

using DataMusic = testsupport::MixerOnlyTest<Track>;

TEST_P(DataMusic, LoadsWithTheGamesMixerAsItsKind) {
    const Track& t = GetParam();
    Mix_Music* music = Mix_LoadMUS(PathOf(t).c_str());
    ASSERT_NE(music, nullptr) << PathOf(t) << ": " << Mix_GetError();
    EXPECT_EQ(Mix_GetMusicType(music), t.Module ? MUS_MOD : MUS_OGG);
    Mix_FreeMusic(music);
}

TEST_P(DataMusic, IsWellFormed) {
    const Track& t = GetParam();
    std::vector<unsigned char> b = testsupport::FileBytes(PathOf(t));
    if (!t.Module) {
        ASSERT_GE(b.size(), 4u) << PathOf(t);
        EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "OggS");
        return;
    }
    ASSERT_GE(b.size(), 1084u + 1024u) << PathOf(t);
    EXPECT_EQ(std::string(b.begin() + 1080, b.begin() + 1084), "M.K.");
    const unsigned songLength = b[950];
    ASSERT_GE(songLength, 1u);
    ASSERT_LE(songLength, 128u);
    EXPECT_LT(b[951], songLength) << "restart position";
    unsigned patterns = 0;
    for (int i = 0; i < 128; ++i)
        if (b[952 + i] + 1u > patterns) patterns = b[952 + i] + 1u;
    size_t sampleBytes = 0;
    for (int s = 0; s < 31; ++s) {
        const size_t at = 20 + 30 * s;
        const unsigned words = Be16(b, at + 22), loopStart = Be16(b, at + 26), loopWords = Be16(b, at + 28);
        EXPECT_LE(b[at + 25], 64) << "volume of sample " << s + 1;
        if (loopWords > 1) {
            EXPECT_LE(loopStart + loopWords, words) << "loop of sample " << s + 1;
        }
        sampleBytes += 2 * words;
    }
    // Header, patterns and samples account for the whole file: nothing cut off, nothing extra.
    EXPECT_EQ(b.size(), 1084 + 1024 * patterns + sampleBytes);
    // Every position jump (Bxx) lands inside the order table, so a loop never runs off the song.
    for (unsigned p = 0; p < patterns && 1084 + 1024 * (p + 1) <= b.size(); ++p) {
        for (int cell = 0; cell < 64 * 4; ++cell) {
            const size_t at = 1084 + 1024 * p + 4 * cell;
            if ((b[at + 2] & 0x0F) == 0x0B) {
                EXPECT_LT(b[at + 3], songLength) << "pattern " << p;
            }
        }
    }
}

std::string CaseName(const ::testing::TestParamInfo<Track>& info) {
    std::string name;
    for (const char* c = info.param.File; *c && *c != '.'; ++c)
        name += (std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Seventeen, DataMusic, ::testing::ValuesIn(kTracks), CaseName);

}  // namespace
