// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
// How long the two save files are, from the tables that make them, so that a test written for
// seven modes still holds for an eighth.
#pragma once

#include <cstddef>

#include "saves/save_files.h"  // the settings ids and the table sizes

namespace testsupport {

constexpr size_t SettingsFileLines = SettingCount;  // a line per setting
constexpr size_t HighScoreEntryLines = 4;           // name, level, lines, score
constexpr size_t HighScoreTableLines = HighScorePlaces * HighScoreEntryLines;
constexpr size_t HighScoreFileLines = GameModeCount * HighScoreTableLines;  // the tables in mode order

}  // namespace testsupport
