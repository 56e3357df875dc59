// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The saved settings, one row each: where its value is kept, whether the mixer must hear of a
// change, its range, step and default, and the options screen's label and value words. The
// settings file, the options screen and the tests read and write a setting only through
// SettingValue and SetSettingValue, so none of them knows which object holds it.
//
// The ids and the rows stand in this one header, constexpr, so that a new setting is one id and
// one row here, and so that the options screen can check while it compiles that every setting
// that says it is shown has its row there.
#pragma once

#include <SDL.h>

#include <iterator>
#include <type_traits>

#include "audio/audio.h"
#include "engine/brikka_engine.h"
#include "engine/game_mode_rules.h"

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

// The oldest settings files hold the first nine lines. A line missing among those reads as an
// empty line always has (0, or the default where 0 is no value of the setting); a setting added
// after them finds no line in a file from before it, and starts at its default, as it does from
// a line that holds no number.
enum { SettingLinesOfOldestFile = 9 };

enum OptionsShown : bool { NoOptionsRow = false, OnOptionsScreen = true };

// Where a setting's value is kept: how to read it, and how to store one (narrowed to its field).
struct SettingPlace {
    Sint32 (*Read)(SettingId id);
    void (*Write)(SettingId id, Sint32 value);
};

struct SettingRow {
    SettingPlace Place;
    void (*Apply)();  // hands a changed value to the mixer at once, or null
    Sint32 Lowest, Highest, Step, Default;
    OptionsShown Shown;  // the options screen has one row for it, or it says here that it has none
    const char* Label;   // the options screen's label
    // The words shown for step number n = (value - Lowest) / Step, null past the last; a null
    // function: the options screen shows the number itself.
    const char* (*ValueText)(Sint32 n);
};

// --- Where the rows keep their values, and what they apply (used only by the rows below)

// A field of one of the subsystem objects, through its global pointer.
template <auto& Owner, auto Field>
Sint32 ReadField(SettingId) {
    return static_cast<Sint32>((*Owner).*Field);
}
template <auto& Owner, auto Field>
void WriteField(SettingId, Sint32 value) {
    auto& field = (*Owner).*Field;
    field = static_cast<std::remove_reference_t<decltype(field)>>(value);
}
template <auto& Owner, auto Field>
inline constexpr SettingPlace FieldOf = {ReadField<Owner, Field>, WriteField<Owner, Field>};

// A setting without a field of its own is kept here, by id, and read with SettingValue; the
// engine's constructor sets these to their defaults together with its own settings.
extern Sint32 KeptSettings[SettingCount];
inline Sint32 ReadKept(SettingId id) { return KeptSettings[id]; }
inline void WriteKept(SettingId id, Sint32 value) { KeptSettings[id] = value; }
inline constexpr SettingPlace KeptHere = {ReadKept, WriteKept};

template <auto& Owner, auto Routine>
void CallApply() {
    ((*Owner).*Routine)();
}

template <const auto& Words>
const char* WordOf(Sint32 n) {
    return n >= 0 && n < static_cast<Sint32>(std::size(Words)) ? Words[n] : nullptr;
}

inline constexpr const char* OnOffWords[] = {"Off", "On"};
inline constexpr const char* BackgroundWords[] = {"Kremlin", "Off"};                             // by BackgroundOff
inline constexpr const char* PressingUpWords[] = {"Off", "Instant Piece Drop", "Rotate Piece"};  // by PressingUpId
inline constexpr const char* VolumeWords[] = {"Off", "Low", "Medium", "High", "Max"};            // by volume step

// clang-format off
//   kept in                                             apply                                       low high               step default        shown            label                       value words
inline constexpr SettingRow Settings[] = {
    {FieldOf<engine, &Brikka_EnginE::GameMode>,          nullptr,                                    0,  GameModeCount - 1, 1,   0,             OnOptionsScreen, "Game Mode:",               GameModeName},              // SettingGameMode
    {FieldOf<engine, &Brikka_EnginE::GarbageLevel>,      nullptr,                                    0,  15,                1,   0,             OnOptionsScreen, "New Game Garbage Level:",  nullptr},                   // SettingGarbageLevel
    {FieldOf<engine, &Brikka_EnginE::StartingLevel>,     nullptr,                                    0,  9,                 1,   0,             OnOptionsScreen, "New Game Starting Level:", nullptr},                   // SettingStartingLevel
    {FieldOf<engine, &Brikka_EnginE::DisplayNextPiece>,  nullptr,                                    0,  1,                 1,   1,             OnOptionsScreen, "Display Next Piece:",      WordOf<OnOffWords>},        // SettingDisplayNextPiece
    {FieldOf<engine, &Brikka_EnginE::DisplayDropShadow>, nullptr,                                    0,  1,                 1,   0,             OnOptionsScreen, "Display Drop Shadow:",     WordOf<OnOffWords>},        // SettingDisplayDropShadow
    {FieldOf<engine, &Brikka_EnginE::BackgroundOff>,     nullptr,                                    0,  1,                 1,   0,             OnOptionsScreen, "Display Background:",      WordOf<BackgroundWords>},   // SettingBackgroundOff
    {FieldOf<engine, &Brikka_EnginE::PressingUp>,        nullptr,                                    0,  2,                 1,   0,             OnOptionsScreen, "Pressing [UP]:",           WordOf<PressingUpWords>},   // SettingPressingUp
    {FieldOf<audio, &Audio::MusicVolume>,                CallApply<audio, &Audio::ApplyMusicVolume>, 0,  128,               32,  DefaultVolume, OnOptionsScreen, "Music Volume:",            WordOf<VolumeWords>},       // SettingMusicVolume
    {FieldOf<audio, &Audio::SoundVolume>,                CallApply<audio, &Audio::ApplySoundVolume>, 0,  128,               32,  DefaultVolume, OnOptionsScreen, "Sound Effects Volume:",    WordOf<VolumeWords>},       // SettingSoundVolume
};
// clang-format on
static_assert(sizeof Settings / sizeof *Settings == SettingCount, "one row per setting");

// A word for every step of the rows that show words, so that a word left out fails the build.
constexpr Sint32 SettingSteps(SettingId id) {
    return (Settings[id].Highest - Settings[id].Lowest) / Settings[id].Step + 1;
}
template <const auto& Words>
constexpr Sint32 WordCount = static_cast<Sint32>(std::size(Words));
static_assert(WordCount<OnOffWords> == SettingSteps(SettingDisplayNextPiece) &&
                  WordCount<OnOffWords> == SettingSteps(SettingDisplayDropShadow),
              "Off and On");
static_assert(WordCount<BackgroundWords> == SettingSteps(SettingBackgroundOff), "a word per background choice");
static_assert(WordCount<PressingUpWords> == SettingSteps(SettingPressingUp), "a word per choice for Up");
static_assert(WordCount<VolumeWords> == SettingSteps(SettingMusicVolume) &&
                  WordCount<VolumeWords> == SettingSteps(SettingSoundVolume),
              "a word per volume step");

// A value off its range or its step (a hand-edited file, a test) is no value of the setting: the
// file reads it as the default and the options screen shows no words for it.
inline bool SettingValueValid(const SettingRow& row, long long value) {
    return value >= row.Lowest && value <= row.Highest && (value - row.Lowest) % row.Step == 0;
}

// The one way to a setting's value, for whoever does not care which object keeps it: the
// settings file, the options screen, the tests.
inline Sint32 SettingValue(SettingId id) { return Settings[id].Place.Read(id); }
// Stores the value and applies it at once where it takes effect (a volume reaches the mixer).
// Called by the options screen on every step.
inline void SetSettingValue(SettingId id, Sint32 value) {
    Settings[id].Place.Write(id, value);
    if (Settings[id].Apply) Settings[id].Apply();
}
// Stores the value alone: the settings file read at start-up, whose volumes the mixer takes at the
// next track and the next sound, as start-up has set the channels' volume before reading it.
inline void StoreSettingValue(SettingId id, Sint32 value) { Settings[id].Place.Write(id, value); }
