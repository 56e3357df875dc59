// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Shared by the two fuzz targets: the objects the readers store into, made once, and the checks
// that every field a reader leaves is in its range. A failed check aborts, which libFuzzer
// reports as a crash together with the input that caused it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "audio/audio.h"
#include "engine/brikka_engine.h"

namespace fuzzcheck {

[[noreturn]] inline void Fail(const char* what, long value) {
    fprintf(stderr, "out of range after reading: %s = %ld\n", what, value);
    abort();
}

inline void Require(bool ok, const char* what, long value) {
    if (!ok) Fail(what, value);
}

// Fresh objects before every input, so no input sees what the one before it left.
inline void FreshObjects() {
    delete engine;
    delete audio;
    engine = new Brikka_EnginE();
    audio = new Audio();
}

inline bool IsVolume(long v) { return v >= 0 && v <= 128 && v % 32 == 0; }

inline void CheckSettings() {
    Require(engine->GameMode <= 6, "GameMode", engine->GameMode);
    Require(engine->GarbageLevel <= 15, "GarbageLevel", engine->GarbageLevel);
    Require(engine->StartingLevel <= 9, "StartingLevel", engine->StartingLevel);
    Require(engine->DisplayNextPiece <= 1, "DisplayNextPiece", engine->DisplayNextPiece);
    Require(engine->DisplayDropShadow <= 1, "DisplayDropShadow", engine->DisplayDropShadow);
    Require(engine->BackgroundOff <= 1, "BackgroundOff", engine->BackgroundOff);
    Require(engine->PressingUp <= 2, "PressingUp", engine->PressingUp);
    Require(IsVolume(audio->MusicVolume), "MusicVolume", audio->MusicVolume);
    Require(IsVolume(audio->SoundVolume), "SoundVolume", audio->SoundVolume);
}

// Every name ends within its 12 bytes, so the screens can draw it as a C string.
inline void CheckHighScores() {
    for (int mode = 0; mode < GameModeCount; ++mode)
        for (int place = 0; place < HighScorePlaces; ++place)
            Require(memchr(engine->HighScoreNames[mode][place], '\0', HighScoreNameSize) != nullptr,
                    "unterminated name in mode", mode);
}

}  // namespace fuzzcheck
