// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
// The names the Controls screen and the texts show keys and pad inputs by.
#pragma once

#include <SDL.h>

#include "input/actions.h"

enum { InputNameSize = 24 };

// A key's name, in capitals as the texts write keys ("Z", "SPACE", "LEFT"): a key that is a
// character of the layout by the character it gave there (its Latin letter on a layout without
// Latin-1 letters), the other keys by their own names. "-" for no key.
void KeyName(const KeyBinding& key, char (&name)[InputNameSize]);
// A pad input's name ("BUTTON 3", "HAT LEFT", "AXIS 2 +"; counted from 1), "-" for none.
void PadInputName(const PadBinding& input, char (&name)[InputNameSize]);
// 1 when the action's key is its default one, so the texts name it as they always have.
bool KeyIsDefault(Uint8 action);
