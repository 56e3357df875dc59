// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
// The controls file's text: a line per action, six numbers, parsed apart from the disk.
#include "saves/controls_file.h"

#include <sstream>
#include <string>

#include "input/control.h"

// Turns the bindings of every action into text and back, and copies them between a ControlBindings
// value and the live control object. A line carries no action name, so its position alone ties it
// to an action, and reading and writing must walk the actions in the same order. Loading parses
// and then puts; saving takes the live bindings, merges them into the parsed file and formats the
// result.
const char* const ControlsFileName = "controls.cfg";

void DefaultControls(ControlBindings& bindings) {
    for (Uint8 action = 0; action < ActionCount; ++action) {
        bindings.Keys[action] = ActionTable[action].DefaultKey;
        for (int i = 0; i < PadInputsPerAction; ++i) bindings.Pads[action][i] = ActionTable[action].DefaultPad[i];
    }
}

// One action's line, or false when it is not exactly six numbers in their ranges.
static bool ParseLine(const std::string& line, KeyBinding& key, PadBinding (&pads)[PadInputsPerAction]) {
    std::istringstream in(line);
    long values[2 + 2 * PadInputsPerAction];
    for (long& value : values)
        if (!(in >> value)) return false;
    // Anything but blanks after the last number fails the line, so a seventh number is not
    // silently dropped.
    std::string rest;
    if (in >> rest) return false;
    if (values[0] < 0 || values[0] >= ScancodeCount || values[1] < 0 || values[1] >= SDLK_LAST) return false;
    for (int i = 0; i < PadInputsPerAction; ++i) {
        // Pad input 0 reads values[2] and values[3], pad input 1 values[4] and values[5]. The
        // range is checked before the narrowing below, where an index of 300 would turn into 44.
        const long kind = values[2 + 2 * i], index = values[3 + 2 * i];
        if (kind < 0 || kind >= PadInputKindCount || index < 0 || index > 255) return false;
    }
    // Written only after every check has passed, so a refused line leaves key and pads untouched.
    key = KeyBinding{static_cast<Uint8>(values[0]), static_cast<Uint16>(values[1])};
    for (int i = 0; i < PadInputsPerAction; ++i)
        pads[i] = PadBinding{static_cast<Uint8>(values[2 + 2 * i]), static_cast<Uint8>(values[3 + 2 * i])};
    return true;
}

void ParseControls(std::istream& in, ControlBindings& bindings) {
    // The defaults go in first, so an early end of the stream or a skipped line leaves them
    // standing.
    DefaultControls(bindings);
    for (Uint8 action = 0; action < ActionCount; ++action) {
        std::string line;
        if (!std::getline(in, line)) return;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        KeyBinding key;
        PadBinding pads[PadInputsPerAction];
        // A bad line still uses up its action: if the third is bad, action 2 keeps its defaults
        // and the fourth line goes to action 3.
        if (!ParseLine(line, key, pads)) continue;
        bindings.Keys[action] = key;
        for (int i = 0; i < PadInputsPerAction; ++i) bindings.Pads[action][i] = pads[i];
    }
}

void FormatControls(std::ostream& out, const ControlBindings& bindings) {
    for (Uint8 action = 0; action < ActionCount; ++action) {
        // The casts make 8-bit values print as numbers; a scancode of 65 would otherwise come out
        // as the letter A.
        out << unsigned(bindings.Keys[action].Scancode) << ' ' << unsigned(bindings.Keys[action].Sym);
        for (const PadBinding& pad : bindings.Pads[action])
            out << ' ' << unsigned(pad.Kind) << ' ' << unsigned(pad.Index);
        out << '\n';
    }
}

void TakeControls(ControlBindings& bindings) {
    if (!control) return DefaultControls(bindings);
    for (Uint8 action = 0; action < ActionCount; ++action) {
        bindings.Keys[action] = control->Keys[action];
        for (int i = 0; i < PadInputsPerAction; ++i) bindings.Pads[action][i] = control->Pads[action][i];
    }
}

void PutControls(const ControlBindings& bindings) {
    if (!control) return;
    for (Uint8 action = 0; action < ActionCount; ++action) {
        control->Keys[action] = bindings.Keys[action];
        for (int i = 0; i < PadInputsPerAction; ++i) control->Pads[action][i] = bindings.Pads[action][i];
    }
}

bool SameActionBindings(const ControlBindings& a, const ControlBindings& b, Uint8 action) {
    if (a.Keys[action].Scancode != b.Keys[action].Scancode || a.Keys[action].Sym != b.Keys[action].Sym) return false;
    for (int i = 0; i < PadInputsPerAction; ++i)
        if (a.Pads[action][i].Kind != b.Pads[action][i].Kind || a.Pads[action][i].Index != b.Pads[action][i].Index)
            return false;
    return true;
}

void MergeControls(const ControlBindings& known, const ControlBindings& mine, ControlBindings& target) {
    for (Uint8 action = 0; action < ActionCount; ++action) {
        // An action is merged whole: when only its key changed in this run, its pad inputs replace
        // the target's too.
        if (SameActionBindings(known, mine, action)) continue;
        target.Keys[action] = mine.Keys[action];
        for (int i = 0; i < PadInputsPerAction; ++i) target.Pads[action][i] = mine.Pads[action][i];
    }
}
