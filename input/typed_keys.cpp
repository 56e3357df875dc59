// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
// Typed characters: the layout's letters where Latin-1, else the physical key's Latin letter.
#include "input/typed_keys.h"

#include <cstring>

#include "input/actions.h"

// Key-down events that give a character by their symbol. Letters give the capital when either
// Shift key was down as the letter went down (the modifiers its event carries).
enum KeyCharRowId : Uint8 {
    KeyCharBackspace,
    KeyCharReturn,
    KeyCharSpace,
    KeyCharDigits,
    KeyCharLetters,
    KeyCharKeypadPlus,
    KeyCharRowCount
};
struct KeyCharRow {
    Uint16 First, Last;  // SDL key symbols
    Uint8 Char;          // character of First; the rest of the range follows on
    Uint8 ShiftCapital;
};
// clang-format off
// first            last         char  shift
static const KeyCharRow KeyChars[] = {
    {SDLK_BACKSPACE, SDLK_BACKSPACE, '<', 0},  // KeyCharBackspace: rub out
    {SDLK_RETURN, SDLK_RETURN, '>', 0},        // KeyCharReturn: confirm
    {SDLK_SPACE, SDLK_SPACE, ' ', 0},          // KeyCharSpace
    {SDLK_0, SDLK_9, '0', 0},                  // KeyCharDigits
    {SDLK_a, SDLK_z, 'a', 1},                  // KeyCharLetters
    {SDLK_KP_PLUS, SDLK_KP_PLUS, '+', 0},      // KeyCharKeypadPlus
};
// clang-format on
static_assert(sizeof KeyChars / sizeof *KeyChars == KeyCharRowCount, "one row per kind of character key");

// The letter rows of a US keyboard by X keycode: first keycode, its letters.
// clang-format off
static constexpr struct {
    Uint8 First;
    const char* Letters;
} LetterRows[] = {
    {24, "qwertyuiop"},
    {38, "asdfghjkl"},
    {52, "zxcvbnm"},
};
// clang-format on
static constexpr int LettersInRows() {
    int letters = 0;
    for (const auto& row : LetterRows)
        for (const char* c = row.Letters; *c; ++c) ++letters;
    return letters;
}
static_assert(LettersInRows() == 26, "the three rows hold the 26 letters");

Uint8 LatinLetterOfKey(Uint8 scancode) {
    for (const auto& row : LetterRows) {
        const unsigned at = unsigned(scancode) - row.First;
        if (scancode >= row.First && at < std::strlen(row.Letters)) return Uint8(row.Letters[at]);
    }
    return 0;
}

bool IsLatin1Letter(Uint16 c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    return c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7;
}

static Uint8 Latin1Small(Uint8 c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return Uint8(c + 0x20);
    return c;
}

Uint8 Latin1Capital(Uint8 c) {
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return Uint8(c - 0x20);
    return c;  // the sharp s and y with diaeresis have no Latin-1 capital
}

static Uint8 ByShift(Uint8 letter, const SDL_keysym& key) {
    letter = Latin1Small(letter);
    return (key.mod & KMOD_SHIFT) ? Latin1Capital(letter) : letter;
}

static Uint8 BySymbol(const SDL_keysym& key) {
    for (const KeyCharRow& row : KeyChars) {
        if (key.sym < row.First || key.sym > row.Last) continue;
        const Uint8 ch = static_cast<Uint8>(row.Char + (key.sym - row.First));
        return row.ShiftCapital ? ByShift(ch, key) : ch;
    }
    return 0;
}

Uint8 TypedChar(const SDL_keysym& key) {
    const Uint16 u = key.unicode;
    // The keys that are the same on every layout, and the digits a layout gives without Shift,
    // by symbol; the other keys type what the layout makes of them.
    if (!u || SymIsLayoutFree(Uint16(key.sym)) || (key.sym >= SDLK_0 && key.sym <= SDLK_9)) return BySymbol(key);
    if (u >= '0' && u <= '9') return Uint8(u);
    if (IsLatin1Letter(u)) return ByShift(Uint8(u), key);
    if (u > 0xFF) {
        const Uint8 letter = LatinLetterOfKey(key.scancode);
        return letter ? ByShift(letter, key) : 0;
    }
    return 0;
}
