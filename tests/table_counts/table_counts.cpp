// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
// The counts of the game's tables that the shell tests need, as shell assignments, so that a
// script checking the save files holds for any number of modes or settings (and the defaults of
// the settings after the oldest file's nine):
//   eval "$(brikka_table_counts)"
#include <cstdio>

#include "tests/support/save_file_lines.h"

int main() {
    using namespace testsupport;
    std::printf("game_modes=%d\nhigh_score_places=%d\nsettings_lines=%zu\nscore_entry_lines=%zu\nscore_lines=%zu\n",
                int(GameModeCount), int(HighScorePlaces), SettingsFileLines, HighScoreEntryLines, HighScoreFileLines);
    // What a fresh game writes on the lines of the settings added after the oldest file's nine.
    for (int id = SettingLinesOfOldestFile; id < SettingCount; ++id)
        std::printf("later_setting_default_%d=%d\n", id, int(Settings[id].Default));
}
