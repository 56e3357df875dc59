// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// display.cfg in the state folder ($XDG_STATE_HOME/brikkastravok/): how the window showed when
// the game last ended. No setting of the player's, so neither in the settings file nor beside it.
#pragma once

#include <istream>
#include <ostream>

#include "app/command_line.h"
#include "presentation/visuals.h"

extern const char* const DisplayFileName;  // "display.cfg"

// Plain text, one value per line: fullscreen (0 or 1), the window's width, its height. A value
// off its range reads as its default (a bad width or height, or one off SmallestRememberedSide
// to LargestWindowSide, makes both the default 640). The writer puts down at least
// SmallestRememberedSide.
DisplayChoice ReadDisplayChoice(std::istream& in);
void WriteDisplayChoice(std::ostream& out, const DisplayChoice& choice);

// The command line over what was remembered: --scale sets the window's size (and a window,
// unless --fullscreen is also given), --window and --fullscreen the mode.
DisplayChoice ApplyDisplayRequest(DisplayChoice choice, const DisplayRequest& request);

// Start-up reads the file (missing: the defaults; there only at its old place in the settings
// folder: that one, once); shut-down writes it in the way the other save files are written,
// replacing the old one whole or not at all, and only when the choice differs from what start-up
// read: a player who never changes the window gets no file. As with the other two files, one
// that may not be read is reported ("Couldn't read FILE: REASON") and left alone all run, a
// failed save is reported ("Couldn't save FILE: REASON"), and a link of the player's own to a
// file of theirs inside their home is read and written through.
DisplayChoice LoadDisplayChoice();
void SaveDisplayChoice(const DisplayChoice& choice);

bool operator==(const DisplayChoice& a, const DisplayChoice& b);
