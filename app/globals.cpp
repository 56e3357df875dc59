// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The one instance of each subsystem, created by start-up and deleted by shut-down.
#include "audio/audio.h"
#include "core/game.h"
#include "engine/brikka_engine.h"
#include "input/control.h"
#include "presentation/visuals.h"
#include "saves/save_files.h"
#include "screens/buttons.h"

Visuals* visuals = nullptr;
Game* game = nullptr;
Control* control = nullptr;
Audio* audio = nullptr;
Brikka_EnginE* engine = nullptr;
Buttons* buttons = nullptr;
SaveLocation* saveLocation = nullptr;
