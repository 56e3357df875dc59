// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
// Texts that name a key name the key the player bound.
#pragma once

#include "presentation/screen_text.h"

// The text with each key it names in brackets ("[Z]", "[SPACE]", "[P]", ...) named as bound,
// where that differs from the default; the text itself when it names no key bound elsewhere.
// The result lasts until the fourth call after.
const char* WithBoundKeys(const char* text);
// The screen text with its Text so.
ScreenText WithBoundKeys(const ScreenText& text);
