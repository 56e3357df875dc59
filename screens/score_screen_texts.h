// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The fixed texts of the high-score tables, the name entry and the staff roll, as tables the
// screens draw from and the text-fit test measures.
#pragma once

#include "core/game.h"
#include "presentation/screen_text.h"

// Everything the name entry draws but the name itself and the marks beside the button.
enum { NameEntryTextCount = 8 };
extern const ScreenText NameEntryTexts[NameEntryTextCount];

// The roll, drawn centred in GameFont without an outline at StaffLineY; their Y is unused. Line 32
// has no text of its own: it closes with WinnerClosingLine after a won game, else with
// CheatClosingLine.
extern const ScreenText StaffLines[StaffLineCount];
extern const char WinnerClosingLine[];
extern const char CheatClosingLine[];
