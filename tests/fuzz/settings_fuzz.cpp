// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// libFuzzer target: any bytes as the settings file. Every setting must come out in its range
// (several of them index tables), and writing what was read and reading it back changes nothing.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "saves/save_files.h"
#include "tests/fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzcheck::FreshObjects();
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    ReadSettings(in);
    fuzzcheck::CheckSettings();

    std::ostringstream written;
    WriteSettings(written);
    const Brikka_EnginE before = *engine;
    const Sint32 music = audio->MusicVolume, sound = audio->SoundVolume;
    std::istringstream again(written.str());
    ReadSettings(again);
    fuzzcheck::Require(
        engine->GameMode == before.GameMode && engine->GarbageLevel == before.GarbageLevel &&
            engine->StartingLevel == before.StartingLevel && engine->DisplayNextPiece == before.DisplayNextPiece &&
            engine->DisplayDropShadow == before.DisplayDropShadow && engine->BackgroundOff == before.BackgroundOff &&
            engine->PressingUp == before.PressingUp && audio->MusicVolume == music && audio->SoundVolume == sound,
        "settings changed by a write and read back", 0);
    return 0;
}
