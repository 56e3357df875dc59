// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
// The controls file: each action's key and pad inputs, one line per action in the settings
// folder, kept by the rules every kept file follows (saves/kept_file.h).
#pragma once

#include <istream>
#include <ostream>

#include "input/actions.h"

extern const char* const ControlsFileName;  // "controls.cfg"

// Every action's bindings as one value, for what a file held and what a merge makes.
struct ControlBindings {
    KeyBinding Keys[ActionCount];
    PadBinding Pads[ActionCount][PadInputsPerAction];
};

// The action table's defaults.
void DefaultControls(ControlBindings& bindings);
// The parser fills every action from its line ("scancode symbol kind index kind index"); a
// missing line, or one that is not six numbers in their ranges, gives that action its defaults.
void ParseControls(std::istream& in, ControlBindings& bindings);
void FormatControls(std::ostream& out, const ControlBindings& bindings);
// Control's bindings, and into Control.
void TakeControls(ControlBindings& bindings);
void PutControls(const ControlBindings& bindings);
// The merge rule: target holds the file now; every action whose bindings in mine differ from
// known (this run changed them since it last read or wrote the file) takes mine.
void MergeControls(const ControlBindings& known, const ControlBindings& mine, ControlBindings& target);
bool SameActionBindings(const ControlBindings& a, const ControlBindings& b, Uint8 action);
