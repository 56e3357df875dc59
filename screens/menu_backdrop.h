// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// What the menu and information screens share: the backdrop they start their picture with, the
// rule, the marks beside the highlighted row, and the way out to the next screen.
#pragma once

#include <SDL.h>

// The top of the single button at the bottom of a menu screen (Back, or the name entry's Exit).
enum { BottomButtonY = 596 };

// Copies the dimmed MenuBackground over the window, or clears it to black when the player has
// switched the background off.
void DrawMenuBackdrop();

// The rule drawn under titles and above bottom buttons.
extern const char* const MenuRule;  // 34 underscores

// "=>" and "<=" in yellow, 150 in from the left and right edges, pointing in at the highlighted
// button whose row starts at y.
void DrawButtonMarks(Sint16 y);
void DrawBottomButtonMarks();  // at BottomButtonY

// "<=" and "=>" in yellow at the very edges of the highlighted row at y, pointing out: left and
// right page through its values.
void DrawPagingMarks(Sint16 y);

// Called by a menu screen's handler when the press of the button that leaves it completes: the
// screen fades out, the buttons forget their presses, track music starts (unless -1), and
// next is entered with its cursor on row cursor, to be drawn afresh on its first frame.
void LeaveMenuScreen(Uint8 next, Uint8 cursor, Sint16 music = -1);
