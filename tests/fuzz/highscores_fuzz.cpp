// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// libFuzzer target: any bytes as the high-score file. Every name must end within its field; the
// numbers must survive being written and read back unchanged, and the file must be stable: a
// second write after reading the first gives the same bytes. (A name read from a damaged line
// can lose a trailing carriage return once, when a NUL cut it short; after that it stays.)
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>

#include "saves/save_files.h"
#include "tests/fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzcheck::FreshObjects();
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    ReadHighScores(in);
    fuzzcheck::CheckHighScores();

    std::ostringstream written;
    WriteHighScores(written);
    const Brikka_EnginE before = *engine;
    std::istringstream again(written.str());
    ReadHighScores(again);
    fuzzcheck::CheckHighScores();
    for (int mode = 0; mode < GameModeCount; ++mode)
        for (int place = 0; place < HighScorePlaces; ++place) {
            fuzzcheck::Require(engine->HighScoreLevels[mode][place] == before.HighScoreLevels[mode][place] &&
                                   engine->HighScoreLines[mode][place] == before.HighScoreLines[mode][place] &&
                                   engine->HighScoreScores[mode][place] == before.HighScoreScores[mode][place],
                               "numbers changed by a write and read back, mode", mode);
        }
    std::ostringstream second, third;
    WriteHighScores(second);
    std::istringstream reread(second.str());
    ReadHighScores(reread);
    WriteHighScores(third);
    fuzzcheck::Require(second.str() == third.str(), "the file changed on a second save, bytes",
                       static_cast<long>(third.str().size()));
    return 0;
}
