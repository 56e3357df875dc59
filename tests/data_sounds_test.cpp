// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The eleven sound effects in data/sounds: each loads with the mixer the game opens, is stored in
// the mixer's own format (22050 Hz, 16-bit, mono, so nothing is resampled), and is short enough
// for its event.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/data_file_checks.h"

namespace {

struct SoundFile {
    const char* Name;
    double MaxSeconds;
};

// In the order of the game's sound table.
// clang-format off
static const SoundFile kSoundFiles[] = {
    {"Move_Piece", 1.0},          // 0
    {"Piece_Rotate", 1.0},        // 1
    {"Piece_Drop", 1.0},          // 2
    {"Piece_Collision", 1.0},     // 3
    {"Line_Cleared", 1.0},        // 4
    {"Stakkor_Cleared", 1.0},     // 5
    {"Level_Up", 2.5},            // 6
    {"Incoming_Line", 1.0},       // 7
    {"Game_Over", 2.5},           // 8
    {"New_Top_High_Score", 1.0},  // 9
    {"Danger", 1.0},              // 10
};
// clang-format on
static_assert(sizeof(kSoundFiles) / sizeof(kSoundFiles[0]) == 11, "eleven sounds");

void PrintTo(const SoundFile& s, std::ostream* os) { *os << s.Name; }

std::string PathOf(const SoundFile& s) { return std::string("data/sounds/") + s.Name + ".wav"; }

uint32_t Le32(const std::vector<unsigned char>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t Le16(const std::vector<unsigned char>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

// What the RIFF header says; Found is false when a chunk is missing.
struct WaveHeader {
    bool Found = false;
    uint16_t Format = 0, Channels = 0, Bits = 0;
    uint32_t Rate = 0, DataBytes = 0;
};

WaveHeader ParseWave(const std::vector<unsigned char>& b) {
    WaveHeader h;
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
        return h;
    bool fmt = false, data = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        std::string id(b.begin() + at, b.begin() + at + 4);
        uint32_t size = Le32(b, at + 4);
        if (id == "fmt " && size >= 16 && at + 8 + 16 <= b.size()) {
            h.Format = Le16(b, at + 8);
            h.Channels = Le16(b, at + 10);
            h.Rate = Le32(b, at + 12);
            h.Bits = Le16(b, at + 22);
            fmt = true;
        } else if (id == "data") {
            h.DataBytes = size;
            data = at + 8 + size <= b.size();
        }
        at += 8 + size + (size & 1);
    }
    h.Found = fmt && data;
    return h;
}

using DataSounds = testsupport::MixerOnlyTest<SoundFile>;

TEST_P(DataSounds, IsInTheMixerFormatAndShortEnough) {
    const SoundFile& s = GetParam();
    std::vector<unsigned char> bytes = testsupport::FileBytes(PathOf(s));
    ASSERT_FALSE(bytes.empty()) << PathOf(s);
    WaveHeader h = ParseWave(bytes);
    ASSERT_TRUE(h.Found) << PathOf(s) << " is not a complete RIFF WAVE file";
    EXPECT_EQ(h.Format, 1) << "PCM";
    EXPECT_EQ(h.Rate, 22050u);
    EXPECT_EQ(h.Bits, 16);
    EXPECT_EQ(h.Channels, 1);
    double seconds = h.DataBytes / 2.0 / 22050.0;
    EXPECT_GT(seconds, 0.01);
    EXPECT_LT(seconds, s.MaxSeconds);
}

TEST_P(DataSounds, LoadsWithTheGamesMixerUnconverted) {
    const SoundFile& s = GetParam();
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(PathOf(s).c_str(), "rb"), 1);
    ASSERT_NE(chunk, nullptr) << PathOf(s) << ": " << Mix_GetError();
    // Same format as the device, so the mixer keeps the samples as they are in the file.
    WaveHeader h = ParseWave(testsupport::FileBytes(PathOf(s)));
    EXPECT_EQ(chunk->alen, h.DataBytes);
    Mix_FreeChunk(chunk);
}

std::string CaseName(const ::testing::TestParamInfo<SoundFile>& info) { return info.param.Name; }

INSTANTIATE_TEST_SUITE_P(Eleven, DataSounds, ::testing::ValuesIn(kSoundFiles), CaseName);

}  // namespace
