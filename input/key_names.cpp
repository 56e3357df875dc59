// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
// Names of keys and pad inputs, as the layout shows them where it can.
#include "input/key_names.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "input/control.h"
#include "input/pads.h"
#include "input/typed_keys.h"

static void Capitals(char* text) {
    for (; *text; ++text) *text = static_cast<char>(Latin1Capital(static_cast<Uint8>(*text)));
}

// The keys whose own names read better than the media library's.
enum KeyNameId : Uint8 {
    KeyNameSpace,
    KeyNameReturn,
    KeyNameKeypadEnter,
    KeyNameBackspace,
    KeyNameEscape,
    KeyNameCount
};
// clang-format off
static const struct {
    Uint16 Sym;
    const char* Name;
} KeyNames[] = {
    {SDLK_SPACE, "SPACE"},              // KeyNameSpace
    {SDLK_RETURN, "ENTER"},             // KeyNameReturn
    {SDLK_KP_ENTER, "KEYPAD ENTER"},    // KeyNameKeypadEnter
    {SDLK_BACKSPACE, "BACKSPACE"},      // KeyNameBackspace
    {SDLK_ESCAPE, "ESC"},               // KeyNameEscape
};
// clang-format on
static_assert(sizeof KeyNames / sizeof *KeyNames == KeyNameCount, "one row per key named here");

void KeyName(const KeyBinding& key, char (&name)[InputNameSize]) {
    name[0] = 0;
    if (key.Sym == 0 && key.Scancode == 0) {
        std::snprintf(name, sizeof name, "-");
        return;
    }
    for (const auto& row : KeyNames)
        if (row.Sym == key.Sym) {
            std::snprintf(name, sizeof name, "%s", row.Name);
            return;
        }
    // What the layout gave the key when it was last seen; else its symbol where that is plain
    // ASCII; else its letter on a US keyboard (the symbols of other scripts are not Latin-1,
    // whatever byte SDL reports for them); else a Latin-1 symbol as it stands.
    Uint8 shown = 0;
    if (!SymIsLayoutFree(key.Sym)) {
        if (control && key.Scancode) shown = control->ScancodeSymbol[key.Scancode];
        if (!shown && key.Sym > ' ' && key.Sym < 0x7F) shown = static_cast<Uint8>(key.Sym);
        if (!shown) shown = LatinLetterOfKey(key.Scancode);
        if (!shown && key.Sym >= 0xC0 && key.Sym <= 0xFF) shown = static_cast<Uint8>(key.Sym);
    }
    if (shown) {
        name[0] = static_cast<char>(Latin1Capital(shown));
        name[1] = 0;
        return;
    }
    std::snprintf(name, sizeof name, "%s", SDL_GetKeyName(static_cast<SDLKey>(key.Sym)));
    Capitals(name);
}

// By index 0 to 3, as SDL's hat bits 1, 2, 4 and 8.
enum { HatWayCount = 4 };
static const char* const HatWays[] = {"UP", "RIGHT", "DOWN", "LEFT"};
static_assert(sizeof HatWays / sizeof *HatWays == HatWayCount, "a name per way of the hat");

void PadInputName(const PadBinding& input, char (&name)[InputNameSize]) {
    if (input.Kind == PadNone || input.Kind >= PadInputKindCount) {
        std::snprintf(name, sizeof name, "-");
        return;
    }
    if (input.Kind == PadHat && input.Index < HatWayCount) {
        std::snprintf(name, sizeof name, "HAT %s", HatWays[input.Index]);
        return;
    }
    // Counted from 1, as the pads' makers number their buttons.
    std::snprintf(name, sizeof name, PadInputKinds[input.Kind].Name, input.Index + 1);
    Capitals(name);
}

bool KeyIsDefault(Uint8 action) {
    const KeyBinding& key = control->Keys[action];
    const KeyBinding& def = ActionTable[action].DefaultKey;
    return key.Sym == def.Sym || (key.Scancode && key.Scancode == def.Scancode && !SymIsLayoutFree(def.Sym));
}
