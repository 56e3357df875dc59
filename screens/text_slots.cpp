// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The places of the texts that change (screen_texts.h).
#include "screens/screen_texts.h"

#include "presentation/visuals.h"

// clang-format off
// text     font      red  green blue justify        x  y
const ScreenText TextSlots[] = {
    {nullptr, GameFont, 255, 255, 255, JustifyCenter, 0, 130},  // TextSlotTitleBestName
    {nullptr, GameFont, 255, 255, 255, JustifyCenter, 0, 180},  // TextSlotTitleBestScore
    {nullptr, GameFont, 255, 255, 255, JustifyCenter, 0, 390},  // TextSlotTrackLabel
    {nullptr, GameFont, 0,   0,   0,   JustifyCenter, 0, 90},   // TextSlotModeDescription: colour by mode
    {nullptr, GameFont, 255, 255, 0,   JustifyCenter, 0, 60},   // TextSlotModeTableTitle
    {nullptr, GameFont, 255, 255, 0,   JustifyCenter, 0, 330},  // TextSlotNameBeingEntered
};
// clang-format on
static_assert(sizeof TextSlots / sizeof *TextSlots == TextSlotCount, "one row per text slot");
