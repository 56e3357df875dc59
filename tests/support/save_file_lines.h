// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
// How long the two save files are, from the tables that make them, so that a test written for
// seven modes still holds for an eighth.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

#include "saves/save_files.h"  // the settings ids and the table sizes

namespace testsupport {

constexpr size_t SettingsFileLines = SettingCount;  // a line per setting
constexpr size_t HighScoreEntryLines = 4;           // name, level, lines, score
constexpr size_t HighScoreTableLines = HighScorePlaces * HighScoreEntryLines;
constexpr size_t HighScoreFileLines = GameModeCount * HighScoreTableLines;  // the tables in mode order

// A settings file as the game writes it: the oldest file's nine lines as given, then every
// setting added after them at its default, so that a test of those nine holds for a tenth.
inline std::string SettingsFileText(std::initializer_list<Sint32> oldest) {
    std::string text;
    int id = 0;
    for (Sint32 value : oldest) text += std::to_string(value) + "\n", ++id;
    for (; id < SettingCount; ++id) text += std::to_string(Settings[id].Default) + "\n";
    return text;
}

}  // namespace testsupport
