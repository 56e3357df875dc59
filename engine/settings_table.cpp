// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The settings table (core/settings.h) and the words its rows show.
#include "core/settings.h"

#include <iterator>

#include "audio/audio.h"
#include "engine/brikka_engine.h"
#include "engine/game_mode_rules.h"

namespace {

// Indexed by the setting's own value, 0 or 1, so the order of the words is fixed.
const char* const OnOffWords[] = {"Off", "On"};
// The stored flag is inverted: 0 shows the background, so the picture's name comes first and "Off"
// stands for 1.
const char* const BackgroundWords[] = {"Kremlin", "Off"};                             // by BackgroundOff
// One word for each value 0 to 2; a higher limit in the settings row needs another word here, or
// WordOf gives null for it.
const char* const PressingUpWords[] = {"Off", "Instant Piece Drop", "Rotate Piece"};  // by PressingUpId
// The index is the volume divided by the row's step of 32, so 0 to 128 gives five words: the
// default 64 is 64 / 32 = 2, "Medium". The raw volume 64 would be past the end and give null.
const char* const VolumeWords[] = {"Off", "Low", "Medium", "High", "Max"};            // by volume step

// The word array is a template argument, so each array gets its own plain function of one
// signature, which the table can hold as a pointer beside GameModeName. Taking it by reference
// keeps its length known to std::size.
template <const auto& Words>
const char* WordOf(Sint32 n) {
    // Both ends are checked before indexing: for PressingUpWords, -1 and 3 give null and 2 gives
    // the last word. The cast keeps the comparison signed.
    return n >= 0 && n < static_cast<Sint32>(std::size(Words)) ? Words[n] : nullptr;
}

}  // namespace

// clang-format off
//  engine field                        audio field          apply                      low high step default  label                       value words
const SettingRow Settings[] = {
    {&Brikka_EnginE::GameMode,          nullptr,             nullptr,                   0,  GameModeCount - 1, 1, 0,  "Game Mode:",                GameModeName},               // SettingGameMode
    {&Brikka_EnginE::GarbageLevel,      nullptr,             nullptr,                   0,  15,  1,  0,  "New Game Garbage Level:",   nullptr},                    // SettingGarbageLevel
    {&Brikka_EnginE::StartingLevel,     nullptr,             nullptr,                   0,  9,   1,  0,  "New Game Starting Level:",  nullptr},                    // SettingStartingLevel
    {&Brikka_EnginE::DisplayNextPiece,  nullptr,             nullptr,                   0,  1,   1,  1,  "Display Next Piece:",       WordOf<OnOffWords>},         // SettingDisplayNextPiece
    {&Brikka_EnginE::DisplayDropShadow, nullptr,             nullptr,                   0,  1,   1,  0,  "Display Drop Shadow:",      WordOf<OnOffWords>},         // SettingDisplayDropShadow
    {&Brikka_EnginE::BackgroundOff,     nullptr,             nullptr,                   0,  1,   1,  0,  "Display Background:",       WordOf<BackgroundWords>},    // SettingBackgroundOff
    {&Brikka_EnginE::PressingUp,        nullptr,             nullptr,                   0,  2,   1,  0,  "Pressing [UP]:",            WordOf<PressingUpWords>},    // SettingPressingUp
    {nullptr,                           &Audio::MusicVolume, &Audio::ApplyMusicVolume,  0,  128, 32, 64, "Music Volume:",             WordOf<VolumeWords>},        // SettingMusicVolume
    {nullptr,                           &Audio::SoundVolume, &Audio::ApplySoundVolume,  0,  128, 32, 64, "Sound Effects Volume:",     WordOf<VolumeWords>},        // SettingSoundVolume
};
// clang-format on
static_assert(sizeof Settings / sizeof *Settings == SettingCount, "one row per setting");
