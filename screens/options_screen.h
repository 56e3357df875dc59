// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The options screen's rows and texts, public so that the text-fit test measures what is drawn.
#pragma once

#include <SDL.h>

#include "audio/audio.h"
#include "engine/brikka_engine.h"

enum OptionsRowId : Uint8 {
    OptionsRowGameMode,       // 0
    OptionsRowGarbageLevel,   // 1
    OptionsRowStartingLevel,  // 2
    OptionsRowNextPiece,      // 3
    OptionsRowDropShadow,     // 4
    OptionsRowBackground,     // 5
    OptionsRowPressingUp,     // 6
    OptionsRowMusicVolume,    // 7
    OptionsRowSoundVolume,    // 8
    OptionsRowBack,           // 9: the Back button
    OptionsRowCount
};

// One setting row. A row holds either an engine setting stepped by 1 within 0..Maximum, or a
// volume stepped by VolumeStep within 0..MaxVolume; the Back row holds neither.
struct OptionsRow {
    const char* Label;                // null on the Back row
    Sint16 LabelX;                    // left edge of the label, also the right margin of the value
    Sint16 Y;                         // top of label, value and cursor marks
    Uint8 Brikka_EnginE::*Setting;    // engine setting, or null
    Uint8 Maximum;                    // largest value of an engine setting
    Sint32 Audio::*Volume;            // volume, or null
    void (Audio::*ApplyVolume)();     // hands a changed volume to the mixer at once
    const char* const* ValueTexts;    // text by value (volumes: by value / VolumeStep); null: "%d"
};

enum { VolumeStep = 32, MaxVolume = 128, VolumeWordCount = MaxVolume / VolumeStep + 1 };

extern const OptionsRow OptionsRows[OptionsRowCount];

// The game mode row shows the mode's name, and its description centred on the line below.
struct GameModeDescription {
    const char* Text;
    Uint8 Red, Green, Blue;
};
extern const char* const GameModeNames[GameModeCount];
extern const GameModeDescription GameModeDescriptions[GameModeCount];
extern const char* const OnOffTexts[2];
extern const char* const BackgroundTexts[2];
extern const char* const PressingUpTexts[3];
extern const char* const VolumeWords[VolumeWordCount];

// Mouse rows: a left click in the band selects the row; the left half steps down, the right up.
struct OptionsClickZone {
    Sint32 Top, Bottom;  // MouseY, both inclusive
};
enum { OptionsClickZoneCount = 9, LeftHalfRight = 319, RightHalfLeft = 321 };
extern const OptionsClickZone OptionsClickZones[OptionsClickZoneCount];
