// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/select.h>

#include "tests/support/test_support.h"

// Checks that SDL's delays and the system's file waits run on simulated time: each wait with a
// timeout moves the clock at once, and recorders, reset as each test starts, keep what was asked.
TEST(VirtualClock, DelayAdvancesTimeAtOnce) {
    testsupport::ResetRecorders();
    Uint32 start = SDL_GetTicks();
    SDL_Delay(120000);
    EXPECT_EQ(SDL_GetTicks(), start + 120000);
    EXPECT_EQ(testsupport::TotalDelayed(), 120000u);
    ASSERT_EQ(testsupport::Delays().size(), 1u);
}

TEST(VirtualClock, WaitsOnFilesAdvanceItByTheirTimeoutsAndFindNothing) {
    testsupport::ResetRecorders();
    const Uint32 start = SDL_GetTicks();
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(0, &readable);
    // 46001 microseconds is 46.001 ms, which the clock and the record both round up to 47.
    timeval timeout = {0, 46001};
    EXPECT_EQ(select(1, &readable, nullptr, nullptr, &timeout), 0);
    EXPECT_FALSE(FD_ISSET(0, &readable));
    // revents starts as POLLIN, so the zero expected below shows that poll cleared it.
    pollfd file = {0, POLLIN, POLLIN};
    EXPECT_EQ(poll(&file, 1, 30), 0);
    EXPECT_EQ(file.revents, 0);
    EXPECT_EQ(poll(&file, 1, -1), 0) << "a wait without a timeout returns at once in a test";
    EXPECT_EQ(SDL_GetTicks(), start + 47 + 30);
    EXPECT_EQ(testsupport::FileWaits(), (std::vector<Uint32>{47, 30, testsupport::NoTimeout}));
    EXPECT_EQ(testsupport::TotalDelayed(), 0u) << "SDL_Delay's record is its own";
}
