// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The settings table is what the file, the options screen and the constructors read: each row
// must name one field, start at a value of its own, and have words for every step it shows.
#include <gtest/gtest.h>

#include "core/settings.h"

TEST(SettingsTable, EveryRowHasOneFieldAValidDefaultAndWordsForEveryStep) {
    for (int id = 0; id < SettingCount; ++id) {
        const SettingRow& row = Settings[id];
        SCOPED_TRACE(row.Label ? row.Label : "(no label)");
        ASSERT_NE(row.Label, nullptr);
        EXPECT_NE(row.EngineField == nullptr, row.AudioField == nullptr) << "exactly one field";
        EXPECT_TRUE(row.ApplyAudio == nullptr || row.AudioField != nullptr);
        ASSERT_GT(row.Step, 0);
        EXPECT_LT(row.Lowest, row.Highest);
        EXPECT_EQ((row.Highest - row.Lowest) % row.Step, 0) << "the highest is a step of the lowest";
        EXPECT_TRUE(SettingValueValid(row, row.Default));
        if (row.EngineField) {
            EXPECT_LE(row.Highest, 255) << "an engine field holds a byte";
        }
        if (!row.ValueText) continue;
        const Sint32 steps = (row.Highest - row.Lowest) / row.Step;
        for (Sint32 n = 0; n <= steps; ++n) EXPECT_NE(row.ValueText(n), nullptr) << "step " << n;
        EXPECT_EQ(row.ValueText(steps + 1), nullptr);
        EXPECT_EQ(row.ValueText(-1), nullptr);
    }
}
