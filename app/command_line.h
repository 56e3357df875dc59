// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The few options a player can give when starting the game: how its window shows.
#pragma once

#include <cstdio>

// What the command line asked for; start-up lays it over the remembered display choice.
struct DisplayRequest {
    int Fullscreen = -1;  // -1 as remembered, 0 a window, 1 fullscreen
    int Scale = 0;        // 0 as remembered, else a window of Scale x 640 by Scale x 640
};

extern DisplayRequest displayRequest;

enum { LowestScale = 1, HighestScale = 8 };

// Reads the options into request. -1 when the game is to start; otherwise the exit status once
// the asked-for text is written: 0 after --help (usage to out) or --version, 2 after an unknown
// option or a bad value (the reason and the usage to err).
int ParseCommandLine(int argc, char** argv, DisplayRequest& request, FILE* out, FILE* err);
