// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The nine settings, one row each: the field that holds it, its range, step and default, and the
// options screen's label and value words. The settings file, the options screen, the
// constructors and the tests all read these rows. The table names engine and audio fields, so
// it is defined in engine/settings_table.cpp, the lowest room that sees both; it is declared
// here, in the ground room, so that the audio constructor can take its defaults from it too.
#pragma once

#include <SDL.h>

class Brikka_EnginE;
class Audio;

// One per line of the settings file, in file order.
enum SettingId : Uint8 {
    SettingGameMode,
    SettingGarbageLevel,
    SettingStartingLevel,
    SettingDisplayNextPiece,
    SettingDisplayDropShadow,
    SettingBackgroundOff,
    SettingPressingUp,
    SettingMusicVolume,
    SettingSoundVolume,
    SettingCount
};

struct SettingRow {
    Uint8 Brikka_EnginE::*EngineField;  // or null
    Sint32 Audio::*AudioField;          // or null
    void (Audio::*ApplyAudio)();        // hands a changed value to the mixer at once, or null
    Sint32 Lowest, Highest, Step, Default;
    const char* Label;  // the options screen's label
    // The words shown for step number n = (value - Lowest) / Step, null past the last; a null
    // function: the options screen shows the number itself.
    const char* (*ValueText)(Sint32 n);
};

extern const SettingRow Settings[];  // SettingCount rows, by SettingId

// A value off its range or its step (a hand-edited file, a test) is no value of the setting:
// the file reads it as the default and the options screen shows no words for it.
inline bool SettingValueValid(const SettingRow& row, long long value) {
    return value >= row.Lowest && value <= row.Highest && (value - row.Lowest) % row.Step == 0;
}
