// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
#include "app/program.h"

#include <SDL.h>

// The command line is ignored.
int main(int, char**) { return BrikkaMain(); }
