// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
#include <gtest/gtest.h>

#include <vector>

#include "audio/headroom.h"

namespace {

// A channel whose sound peaks at `peak` in the blocks from `from` up to but not including `to`.
SoundingChannel Sounding(Sint32 peak, int soundVolume, int volume, int from = 0, int to = PeakBlocks) {
    SoundingChannel c{};
    for (int block = from; block < to; ++block) c.Ahead[block] = static_cast<Uint16>(peak);
    c.SoundVolume = soundVolume;
    c.Volume = volume;
    return c;
}

// The largest sum of the channels' bounds in any one block.
long long BoundOf(const std::vector<SoundingChannel>& channels) {
    long long worst = 0;
    for (int block = 0; block < PeakBlocks; ++block) {
        long long sum = 0;
        for (const SoundingChannel& c : channels)
            sum += static_cast<long long>(c.Ahead[block]) * c.SoundVolume * c.Volume;
        if (sum > worst) worst = sum;
    }
    return worst;
}

// At volume 1 the music's 126.6 counts as 127, so rounding never gives the sounds room that the
// music may need.
TEST(SoundHeadroom, IsWhatTheMusicAtItsVolumeLeavesRoundedInTheMusicsFavour) {
    EXPECT_EQ(SoundHeadroom(0), FullScale);
    EXPECT_EQ(SoundHeadroom(1), FullScale - 127);  // 16200 / 128 = 126.6
    EXPECT_EQ(SoundHeadroom(64), FullScale - MusicPeakAtFullVolume / 2);
    EXPECT_EQ(SoundHeadroom(128), FullScale - MusicPeakAtFullVolume);
}

TEST(MayLower, OnlyAboveNinetySixOnEitherVolume) {
    EXPECT_FALSE(MayLower(64, 64));
    EXPECT_FALSE(MayLower(96, 96));
    EXPECT_FALSE(MayLower(0, 96));
    EXPECT_TRUE(MayLower(128, 64));
    EXPECT_TRUE(MayLower(64, 128));
    EXPECT_TRUE(MayLower(97, 0));
    // About 4 dB, never more: 81 / 128 is -3.98 dB.
    EXPECT_EQ(LowestShare(128), 81);
    EXPECT_EQ(LowestShare(100), 64);
    EXPECT_EQ(LowestShare(0), 0);
}

TEST(ShareHeadroom, LowersByOneFactorWherePeaksMeetInTimeButNeverMoreThanFourDecibels) {
    const Sint32 full = SoundHeadroom(128);
    struct Case {
        const char* What;
        std::vector<SoundingChannel> Before;
        Sint32 Headroom;
        std::vector<int> After;
        bool Fits;  // whether the lowered bounds fit the room in every block
    };
    // clang-format off
    const Case cases[] = {
        {"a sound alone at full volumes keeps them", {Sounding(15504, 128, 128)}, full, {128}, true},
        {"two loud ones that meet share the room evenly", {Sounding(15504, 128, 128), Sounding(8000, 128, 128)}, full, {90, 90}, true},
        {"channels at other volumes keep their balance", {Sounding(7000, 128, 100), Sounding(7000, 128, 100), Sounding(7000, 128, 128)}, full, {92, 92, 118}, true},
        {"peaks in different blocks do not add up", {Sounding(15504, 128, 128, 0, 3), Sounding(15504, 128, 128, 3, 9)}, full, {128, 128}, true},
        {"one block where they overlap is enough to lower them", {Sounding(15504, 128, 128, 0, 4), Sounding(15504, 128, 128, 3, 9)}, full, {81, 81}, false},
        {"exactly full is left alone", {Sounding(10000, 128, 100), Sounding(10000, 128, 28)}, 10000, {100, 28}, true},
        {"a crowd too big is lowered 4 dB and no further", std::vector<SoundingChannel>(6, Sounding(15504, 128, 128)), full, {81, 81, 81, 81, 81, 81}, false},
        {"no room at all still leaves them heard", {Sounding(15504, 128, 128), Sounding(20000, 128, 100)}, 0, {81, 64}, false},
        {"silent sounds take no room", {Sounding(15504, 0, 128), Sounding(0, 128, 128)}, 1, {128, 128}, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        std::vector<SoundingChannel> channels = c.Before;
        ShareHeadroom(channels.data(), static_cast<int>(channels.size()), c.Headroom);
        ASSERT_EQ(channels.size(), c.After.size());
        for (size_t i = 0; i < channels.size(); ++i) {
            EXPECT_EQ(channels[i].Volume, c.After[i]) << "channel " << i;
            EXPECT_GE(channels[i].Volume, LowestShare(c.Before[i].Volume)) << "channel " << i;
        }
        // Wherever the floor did not hold them up, the bounds fit the room: no sample can clip.
        EXPECT_EQ(BoundOf(channels) <= static_cast<long long>(c.Headroom) * 128 * 128, c.Fits);
    }
}

// A step adds a quarter, rounded down but at least 1, and stops at the share: 31 + 7 = 38, 112 +
// 28 is capped at 128, and 0 can still leave silence. A volume already above its share, 90 against
// 40, stays put.
TEST(RaisedVolume, ClimbsAQuarterAStepAndAtLeastOneUpToTheShareAndNeverLowers) {
    struct Case {
        int Volume, Share, Raised;
    };
    // clang-format off
    const Case cases[] = {
        {31, 128, 38}, {112, 128, 128}, {0, 128, 1}, {3, 128, 4}, {64, 64, 64}, {90, 40, 90},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(RaisedVolume(c.Volume, c.Share), c.Raised) << c.Volume << " to " << c.Share;
    // From a share of a sixteenth (24 dB down, as an older build could leave it) back to the whole volume within a third of a second.
    int volume = 8, chunks = 0;
    while (volume < 128) volume = RaisedVolume(volume, 128), ++chunks;
    // The climb 8, 10, 12, 15 and so on to 121 and 128 takes 14 chunks of 512 samples, 7168
    // against a limit of 7350; a fifteenth chunk would fail.
    EXPECT_LE(chunks * 512, 22050 / 3);
}

}  // namespace
