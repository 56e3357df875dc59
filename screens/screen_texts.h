// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The fixed texts of the intro, title, music-selection and help screens, as tables the screens
// draw from and the text-fit test measures.
#pragma once

#include "presentation/screen_text.h"

enum { FirstMessageTextCount = 18 };
extern const ScreenText FirstMessageTexts[FirstMessageTextCount];
extern const ScreenText SdlLogoAddressText;
extern const ScreenText MakerLogoAddressText;

enum { TitleTextCount = 5 };
extern const ScreenText TitleTexts[TitleTextCount];   // "TM", "5.9 Remix" and the three footer lines

enum { MusicPanelTextCount = 7 };
extern const ScreenText MusicPanelTexts[MusicPanelTextCount];
extern const char* const TrackLabels[];               // by InGameTrack, drawn centred at y 390 in GameFont

// Paged help texts: each line keeps its font, colour and justification; the row gives its y.
enum { HelpRowsPerPage = 13, HowToPlayLineCount = 91, HowToPlayPageCount = 16, HistoryLineCount = 59,
       HistoryPageCount = 11 };
extern const ScreenText HowToPlayLines[HowToPlayLineCount];
extern const Sint16 HowToPlayPages[HowToPlayPageCount];   // first line of each page
extern const ScreenText HistoryLines[HistoryLineCount];
extern const Sint16 HistoryPages[HistoryPageCount];

// The 31-underscore rule of the first message and the music-selection panel.
extern const char ThinRule[];
