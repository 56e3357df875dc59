// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
#include <gtest/gtest.h>

#include <vector>

#include "audio/headroom.h"

namespace {

// The loudest the channels could be together if all their peaks met. Both volumes are out of 128,
// so the sum is compared with a headroom times 128 * 128. It is 64-bit because nine peaks of 15504
// at full volumes would already overflow 32 bits.
long long BoundOf(const std::vector<SoundingChannel>& channels) {
    long long sum = 0;
    for (const SoundingChannel& c : channels) sum += static_cast<long long>(c.Peak) * c.SoundVolume * c.Volume;
    return sum;
}

// At volume 1 the music's 126.6 counts as 127, so rounding never gives the sounds room that the
// music may need.
TEST(SoundHeadroom, IsWhatTheMusicAtItsVolumeLeavesRoundedInTheMusicsFavour) {
    EXPECT_EQ(SoundHeadroom(0), FullScale);
    EXPECT_EQ(SoundHeadroom(1), FullScale - 127);  // 16200 / 128 = 126.6
    EXPECT_EQ(SoundHeadroom(64), FullScale - MusicPeakAtFullVolume / 2);
    EXPECT_EQ(SoundHeadroom(128), FullScale - MusicPeakAtFullVolume);
}

// At full music volume the room is 16567. Two peaks of 15504 need 31008, so each volume becomes
// 128 * 16567 / 31008 = 68.4, cut to 68; rounding up could overshoot the room.
TEST(ShareHeadroom, LowersEveryChannelByOneFactorOnlyWhenTheyWouldNotFit) {
    const Sint32 full = SoundHeadroom(128);
    struct Case {
        const char* What;
        std::vector<SoundingChannel> Before;
        Sint32 Headroom;
        std::vector<int> After;
    };
    // clang-format off
    const Case cases[] = {
        {"a sound alone at full volumes keeps them", {{15504, 128, 128}}, full, {128}},
        {"two of them share the room evenly", {{15504, 128, 128}, {15504, 128, 128}}, full, {68, 68}},
        {"channels at other volumes keep their balance", {{15504, 128, 68}, {15504, 128, 68}, {15504, 128, 128}}, full, {35, 35, 66}},
        {"six at the default volumes fit", std::vector<SoundingChannel>(6, {15504, 64, 64}), SoundHeadroom(64), {64, 64, 64, 64, 64, 64}},
        {"three at 96 do not", std::vector<SoundingChannel>(3, {15504, 96, 96}), SoundHeadroom(96), {75, 75, 75}},
        {"exactly full is left alone", {{10000, 128, 100}, {10000, 128, 28}}, 10000, {100, 28}},
        {"no room silences them", {{15504, 128, 128}, {20000, 128, 128}}, 0, {0, 0}},
        {"silent sounds take no room", {{15504, 0, 128}, {0, 128, 128}}, 1, {128, 128}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // ShareHeadroom lowers the volumes in place, so each case works on a copy.
        std::vector<SoundingChannel> channels = c.Before;
        ShareHeadroom(channels.data(), static_cast<int>(channels.size()), c.Headroom);
        // Stops a row with too few or too many expected volumes before the loop indexes After.
        ASSERT_EQ(channels.size(), c.After.size());
        for (size_t i = 0; i < channels.size(); ++i) EXPECT_EQ(channels[i].Volume, c.After[i]) << "channel " << i;
        // Whatever the case, the bounds fit the room afterwards: no sample of the mix can clip.
        EXPECT_LE(BoundOf(channels), static_cast<long long>(c.Headroom) * 128 * 128);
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
    // From a share of a sixteenth (24 dB down) back to the whole volume within a third of a second.
    int volume = 8, chunks = 0;
    while (volume < 128) volume = RaisedVolume(volume, 128), ++chunks;
    // The climb 8, 10, 12, 15 and so on to 121 and 128 takes 14 chunks of 512 samples, 7168
    // against a limit of 7350; a fifteenth chunk would fail.
    EXPECT_LE(chunks * 512, 22050 / 3);
}

}  // namespace
