// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
// libFuzzer target: any bytes as the controls file. Every binding must come out in its range (the
// pad kinds index a table), and writing what was read and reading it back changes nothing.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "saves/controls_file.h"
#include "tests/fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ControlBindings read;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    ParseControls(in, read);
    for (Uint8 action = 0; action < ActionCount; ++action) {
        fuzzcheck::Require(read.Keys[action].Sym < SDLK_LAST, "a key symbol off its range", read.Keys[action].Sym);
        for (const PadBinding& pad : read.Pads[action])
            fuzzcheck::Require(pad.Kind < PadInputKindCount, "a pad input kind off its range", pad.Kind);
    }
    std::ostringstream written;
    FormatControls(written, read);
    ControlBindings again;
    std::istringstream back(written.str());
    ParseControls(back, again);
    for (Uint8 action = 0; action < ActionCount; ++action)
        fuzzcheck::Require(SameActionBindings(read, again, action), "a binding changed by a write and read back",
                           action);
    return 0;
}
