// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The two fonts: start-up opens them from here, and the text-fit test measures with the same.
#include "presentation/visuals.h"

// clang-format off
//  path                                  points  progress line
const FontFile FontFiles[] = {
    {"data/fonts/Rovire_Screen_Font.font", 38,    "SDL TTF (font1) initialized...\n"},  // ScreenFont
    {"data/fonts/Game_Font.font",          33,    "SDL TTF (font2) initialized...\n"},  // GameFont
};
// clang-format on
static_assert(sizeof FontFiles / sizeof *FontFiles == FontCount, "one row per font slot");
