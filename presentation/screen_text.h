// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// A text with its own font, colour and place: one row of the text tables that the menu and
// information screens draw from. The tables are public so that the text-fit test can measure
// every row the game draws.
#pragma once

#include <SDL.h>

struct ScreenText {
    const char* Text;  // Latin-1; an empty text draws nothing but keeps its place
    Uint8 Font;        // FontSlot
    Uint8 Red, Green, Blue;
    Uint8 Justify;  // Justify id
    Sint16 X;       // left edge when JustifyLeft, right margin when JustifyRight, unused when centred
    Sint16 Y;       // top edge; the paged help lines leave it 0, their row decides
};

// Draws the text outlined at its own y, or at the given y (help rows). Called while composing.
void DrawScreenText(const ScreenText& text);
void DrawScreenTextAt(const ScreenText& text, Sint16 y);
// Draws text in the row's font, colour and place, whatever the row's own Text: the rows whose
// Text is null are the places of the texts that change with the game.
void DrawTextInPlace(const ScreenText& place, const char* text);
