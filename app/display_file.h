// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// display.cfg in the settings folder: how the window showed when the game last ended. A file of
// its own, so the settings file keeps its form for every reader of it.
#pragma once

#include <istream>
#include <ostream>

#include "app/command_line.h"
#include "presentation/visuals.h"

extern const char* const DisplayFileName;  // "display.cfg"

// Plain text, one value per line: fullscreen (0 or 1), the window's width, its height. A value
// off its range reads as its default (a bad width or height makes both the default 640).
DisplayChoice ReadDisplayChoice(std::istream& in);
void WriteDisplayChoice(std::ostream& out, const DisplayChoice& choice);

// The command line over what was remembered: --scale sets the window's size (and a window,
// unless --fullscreen is also given), --window and --fullscreen the mode.
DisplayChoice ApplyDisplayRequest(DisplayChoice choice, const DisplayRequest& request);

// Start-up reads the file (missing or unreadable: the defaults); shut-down writes it in the way
// the other save files are written, replacing the old one whole or not at all, and only when the
// choice differs from what start-up read: a player who never changes the window gets no file.
DisplayChoice LoadDisplayChoice();
void SaveDisplayChoice(const DisplayChoice& choice);

bool operator==(const DisplayChoice& a, const DisplayChoice& b);
