// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
#include "app/command_line.h"
#include "app/program.h"

#include <SDL.h>

// The options only say how the window shows; --help and --version end here. A start-up that
// failed ends with status 1, as a command that could not do its work does (the -1 of the
// program's entry would reach the shell as 255).
int main(int argc, char** argv) {
    int status = ParseCommandLine(argc, argv, displayRequest, stdout, stderr);
    if (status >= 0) return status;
    return BrikkaMain() == 0 ? 0 : 1;
}
