// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
// The characters keys type, and the names keys are shown by.
#pragma once

#include <SDL.h>

// The character a key-down types into a name, or 0: Backspace '<', Return '>', Space, keypad
// plus, the digits, and the layout's letters where they are Latin-1 (the capital with either
// Shift, Caps Lock not consulted); on a layout whose letters are not Latin-1 the letter of the
// physical key on a US keyboard. Without the layout's character (unicode 0) the symbol's own.
Uint8 TypedChar(const SDL_keysym& key);
// The letter of the physical key (X keycode) on a US keyboard, small, or 0.
Uint8 LatinLetterOfKey(Uint8 scancode);
// 1 for a Latin-1 letter, small or capital.
bool IsLatin1Letter(Uint16 c);
Uint8 Latin1Capital(Uint8 c);
