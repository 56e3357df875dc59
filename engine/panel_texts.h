// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The score panel of the playing screen: every text it shows, with its font, colour and place.
// The drawing and the text-fit test both read this one table.
#pragma once

#include "presentation/screen_text.h"

enum PanelTextId : Uint8 {
    PanelHiScoreLabel,
    PanelHiScore,
    PanelDanger,
    PanelScoreLabel,
    PanelScore,
    PanelLinesLabel,
    PanelLines,
    PanelLevelLabel,
    PanelLevel,
    PanelTimeLabel,
    PanelTime,
    PanelNextLabel,
    PanelTextCount
};

enum PanelShown : Uint8 {
    PanelAlways,
    PanelTimedModes,  // the modes with a clock
    PanelInDanger     // panic mode with a block in the top row
};

struct PanelText {
    ScreenText Look;     // Look.Text is null for a number, drawn "%lu"
    const char* Widest;  // the widest text the row can show
    Uint8 Shown;         // PanelShown
};

extern const PanelText PanelTexts[];  // PanelTextCount rows, by PanelTextId

// The next-piece frame under "NEXT": a ring of wall boxes NextFrameColumns by NextFrameRows cells
// whose top-left corner is here, the piece inside it.
enum { NextFrameLeft = 420, NextFrameTop = 497, NextFrameColumns = 6, NextFrameRows = 4 };

// Whether the text never changes within a game of one mode: those are composed once into the
// picture's unchanging layer, the others drawn on every redraw.
inline bool PanelTextFixed(const PanelText& t) { return t.Look.Text && t.Shown != PanelInDanger; }
