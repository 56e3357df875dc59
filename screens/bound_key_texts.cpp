// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
// The keys the texts name, and the actions whose keys they are.
#include "screens/bound_key_texts.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "input/control.h"
#include "input/key_names.h"

// How the texts name each action's default key.
enum KeyMentionId : Uint8 {
    MentionZ,
    MentionX,
    MentionSpacebar,
    MentionSpace,
    MentionP,
    MentionW,
    MentionLeft,
    MentionRight,
    MentionUp,
    // Ends the list so that its value is the number of mentions, which the assertion below
    // compares with the table's rows.
    KeyMentionCount
};
// clang-format off
static const struct {
    const char* Named;
    // Index into control->Keys for the binding that replaces the mention; two rows may share an
    // action, as both spellings of the space key do.
    Uint8 Action;
} KeyMentions[] = {
    {"[Z]",        ActionTurnAnticlockwise},  // MentionZ
    {"[X]",        ActionTurnClockwise},      // MentionX
    {"[SPACEBAR]", ActionPause},              // MentionSpacebar
    {"[SPACE]",    ActionPause},              // MentionSpace
    {"[P]",        ActionNextTrack},          // MentionP
    {"[W]",        ActionWinKey},             // MentionW
    {"[LEFT]",     ActionLeft},               // MentionLeft
    {"[RIGHT]",    ActionRight},              // MentionRight
    {"[UP]",       ActionUp},                 // MentionUp
};
// clang-format on
static_assert(sizeof KeyMentions / sizeof *KeyMentions == KeyMentionCount, "one row per key the texts name");

enum { KeptResults = 4, ResultSize = 160 };

// Works on a copy and replaces one mention at a time, in table order. A null text, or a call
// before control exists, gets its argument back.
const char* WithBoundKeys(const char* text) {
    if (!text || !control) return text;
    bool changed = false;
    std::string out = text;
    for (const auto& mention : KeyMentions) {
        if (KeyIsDefault(mention.Action)) continue;
        char name[InputNameSize];
        KeyName(control->Keys[mention.Action], name);
        const std::string bound = std::string("[") + name + "]";
        // The search resumes after the inserted name, so a name that itself contains the mention
        // is not matched again and the loop ends.
        for (size_t at = out.find(mention.Named); at != std::string::npos;
             at = out.find(mention.Named, at + bound.size())) {
            out.replace(at, std::strlen(mention.Named), bound);
            changed = true;
        }
    }
    // Returning the caller's own pointer here leaves the ring of buffers untouched; only a changed
    // text takes a slot.
    if (!changed) return text;
    static char results[KeptResults][ResultSize];
    static int next = 0;
    char* result = results[next];
    // Slots go 0, 1, 2, 3, then 0 again, so a fifth changed text overwrites the first.
    next = (next + 1) % KeptResults;
    // A longer text is cut to 159 characters and the terminator.
    std::snprintf(result, ResultSize, "%s", out.c_str());
    return result;
}

ScreenText WithBoundKeys(const ScreenText& text) {
    ScreenText bound = text;
    bound.Text = WithBoundKeys(text.Text);
    return bound;
}
