// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
#include <gtest/gtest.h>

#include "tests/support/test_support.h"

// A two-minute delay only moves the virtual clock, so the test never really waits.
TEST(VirtualClock, DelayAdvancesTimeAtOnce) {
    // Clears earlier delays but not the clock, so time is compared with a start reading.
    testsupport::ResetRecorders();
    Uint32 start = SDL_GetTicks();
    SDL_Delay(120000);
    EXPECT_EQ(SDL_GetTicks(), start + 120000);
    EXPECT_EQ(testsupport::TotalDelayed(), 120000u);
    ASSERT_EQ(testsupport::Delays().size(), 1u);
}
