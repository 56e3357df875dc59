// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
#include "engine/panel_texts.h"

#include "presentation/visuals.h"

// clang-format off
// text          font      colour         justify      x    y     widest          shown
const PanelText PanelTexts[] = {
    {{"Hi-Score:", GameFont, 255, 255, 255, JustifyLeft, 420, 110}, "Hi-Score:", PanelAlways},       // PanelHiScoreLabel
    {{nullptr, GameFont, 255, 255, 255, JustifyLeft, 420, 140}, "4294967295", PanelAlways},          // PanelHiScore
    {{"<=DANGER!", GameFont, 255, 0, 0, JustifyLeft, 404, 0}, "<=DANGER!", PanelInDanger},           // PanelDanger
    {{"Score:", GameFont, 255, 255, 255, JustifyLeft, 420, 190}, "Score:", PanelAlways},             // PanelScoreLabel
    {{nullptr, GameFont, 255, 255, 255, JustifyLeft, 420, 220}, "4294967295", PanelAlways},          // PanelScore
    {{"Lines:", GameFont, 255, 255, 255, JustifyLeft, 420, 290}, "Lines:", PanelAlways},             // PanelLinesLabel
    {{nullptr, GameFont, 255, 255, 255, JustifyLeft, 520, 290}, "65535", PanelAlways},               // PanelLines
    {{"Level:", GameFont, 255, 255, 255, JustifyLeft, 420, 350}, "Level:", PanelAlways},             // PanelLevelLabel
    {{nullptr, GameFont, 255, 255, 255, JustifyLeft, 520, 350}, "255", PanelAlways},                 // PanelLevel
    {{"Time:", GameFont, 255, 255, 255, JustifyLeft, 420, 410}, "Time:", PanelTimedModes},           // PanelTimeLabel
    {{nullptr, GameFont, 255, 255, 255, JustifyLeft, 520, 410}, "120", PanelTimedModes},             // PanelTime
    {{"NEXT", GameFont, 255, 255, 255, JustifyLeft, 467, 480}, "NEXT", PanelAlways},                 // PanelNextLabel
};
// clang-format on
static_assert(sizeof PanelTexts / sizeof *PanelTexts == PanelTextCount, "one row per panel text");
// The kept pictures are picked by the same id as the table rows: DrawKeptPanelText takes
// KeptTexts[id] for PanelTexts[id] and checks no bound, so the slots have to reach the highest id
// drawn that way. The ids run from 0 to 11, which makes PanelTextCount 12, and 12 slots are the
// least that pass here. Labels composed into the unchanging layer leave their slots unused, but
// the slots are not packed, so PanelTime still needs index 10. The casts to int let constants of
// two different enums be compared as plain numbers.
static_assert(int(PanelTextCount) <= int(KeptTextSlots), "every panel text has a kept picture");
