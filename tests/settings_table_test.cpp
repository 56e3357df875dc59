// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The settings table is what the file, the options screen and the constructors read: each row
// must keep its value in a place of its own, start at a value of its own, and have words for
// every step it shows.
#include <gtest/gtest.h>

#include "audio/audio.h"
#include "engine/brikka_engine.h"
#include "engine/settings_table.h"

TEST(SettingsTable, EveryRowHasAValidDefaultAndWordsForEveryStep) {
    for (int id = 0; id < SettingCount; ++id) {
        const SettingRow& row = Settings[id];
        SCOPED_TRACE(row.Label ? row.Label : "(no label)");
        ASSERT_NE(row.Label, nullptr);
        ASSERT_NE(row.Place.Read, nullptr);
        ASSERT_NE(row.Place.Write, nullptr);
        ASSERT_GT(row.Step, 0);
        EXPECT_LT(row.Lowest, row.Highest);
        EXPECT_EQ((row.Highest - row.Lowest) % row.Step, 0) << "the highest is a step of the lowest";
        EXPECT_TRUE(SettingValueValid(row, row.Default));
        if (!row.ValueText) continue;
        const Sint32 steps = (row.Highest - row.Lowest) / row.Step;
        for (Sint32 n = 0; n <= steps; ++n) EXPECT_NE(row.ValueText(n), nullptr) << "step " << n;
        EXPECT_EQ(row.ValueText(steps + 1), nullptr);
        EXPECT_EQ(row.ValueText(-1), nullptr);
    }
}

// Fresh objects hold every default; every value of a setting's range is stored whole (a field too
// narrow would cut it) and changes that setting alone (two rows on one field would not).
TEST(SettingsTable, FreshObjectsHoldTheDefaultsAndEachSettingKeepsItsOwnValue) {
    ASSERT_EQ(engine, nullptr);
    ASSERT_EQ(audio, nullptr);
    engine = new Brikka_EnginE();
    audio = new Audio();
    for (int id = 0; id < SettingCount; ++id)
        EXPECT_EQ(SettingValue(SettingId(id)), Settings[id].Default) << Settings[id].Label;

    for (int id = 0; id < SettingCount; ++id) {
        const SettingRow& row = Settings[id];
        SCOPED_TRACE(row.Label);
        for (Sint32 value = row.Lowest; value <= row.Highest; value += row.Step) {
            SetSettingValue(SettingId(id), value);
            EXPECT_EQ(SettingValue(SettingId(id)), value);
            for (int other = 0; other < SettingCount; ++other) {
                if (other == id) continue;
                EXPECT_EQ(SettingValue(SettingId(other)), Settings[other].Default) << Settings[other].Label;
            }
        }
        SetSettingValue(SettingId(id), row.Default);
    }
    delete engine;
    delete audio;
    engine = nullptr;
    audio = nullptr;
}
