// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The program from start to end: start-up, the frame loop, shut-down.
#include "app/program.h"

#include <cstdio>

int BrikkaMain() {
    // Line by line, so the progress lines and the failure lines keep their order in one log.
    setvbuf(stdout, nullptr, _IOLBF, 0);

    // A failed start-up ends at once: nothing is saved and nothing is released.
    if (StartUp() != 1) return -1;
    RunFrameLoop();
    ShutDown();
    return 0;
}
