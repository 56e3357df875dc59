// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
#include "presentation/screen_text.h"

#include "presentation/visuals.h"

// Passes a row's fields to DrawTextOutlined through the global visuals, which must be set before a
// call.
void DrawScreenText(const ScreenText& text) { DrawScreenTextAt(text, text.Y); }

void DrawScreenTextAt(const ScreenText& text, Sint16 y) {
    // Reads the first character, so a row whose Text is null must go through DrawTextInPlace
    // instead.
    if (text.Text[0] == '\0') return;
    visuals->DrawTextOutlined(text.Font, text.Text, text.Red, text.Green, text.Blue, text.X, y, text.Justify);
}

void DrawTextInPlace(const ScreenText& place, const char* text) {
    visuals->DrawTextOutlined(place.Font, text, place.Red, place.Green, place.Blue, place.X, place.Y, place.Justify);
}
