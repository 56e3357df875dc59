// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
#include "app/command_line.h"
#include "app/program.h"

#include <SDL.h>

// The options only say how the window shows; --help and --version end here.
int main(int argc, char** argv) {
    int status = ParseCommandLine(argc, argv, displayRequest, stdout, stderr);
    if (status >= 0) return status;
    return BrikkaMain();
}
