// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The fixed texts of every screen, as tables the screens draw from and the text-fit test
// measures. Tables are declared without their size, so a row left out fails their static_assert.
#pragma once

#include "core/game.h"
#include "presentation/screen_text.h"
#include "screens/menu_kit.h"

enum { FirstMessageTextCount = 18 };
// The rows of the product line, whose superscript sits between its two parts.
enum { FirstMessageTrademark = 1, FirstMessageProduct = 2, FirstMessageVersion = 3 };
extern const ScreenText FirstMessageTexts[];
extern const ScreenText SdlLogoAddressText;
extern const ScreenText MakerLogoAddressText;

// The places of the texts that change with the game: each row's Text is null, and its screen
// draws its own text there with DrawTextInPlace.
enum TextSlotId : Uint8 {
    TextSlotTitleBestName,     // title: the current mode's best name
    TextSlotTitleBestScore,    // title: and its score
    TextSlotTrackLabel,        // music selection: the chosen track's label, between the arrows
    TextSlotModeDescription,   // options: under the mode row, in the mode's own colour
    TextSlotModeTableTitle,    // high-score tables: the mode's title, which pages the tables
    TextSlotNameBeingEntered,  // name entry: the name as typed so far
    TextSlotCount
};
extern const ScreenText TextSlots[];  // TextSlotCount rows

enum { TitleTextCount = 5 };
extern const ScreenText TitleTexts[];  // "TM", "5.9 Remix" and the three footer lines

enum { MusicPanelTextCount = 7 };
enum { MusicPanelLeftArrow = 3, MusicPanelRightArrow = 4 };  // either side of the track label
extern const ScreenText MusicPanelTexts[];
extern const char* const TrackLabels[];  // by InGameTrack, drawn at TextSlotTrackLabel

// Paged help texts: each line keeps its font, colour and justification; the row gives its y,
// HelpRowSpacing apart from HelpFirstRowY.
enum {
    HelpRowsPerPage = 13,
    HelpFirstRowY = 56,
    HelpRowSpacing = 40,
    HowToPlayLineCount = 91,
    HowToPlayPageCount = 16,
    HistoryLineCount = 59,
    HistoryPageCount = 11
};
extern const ScreenText HowToPlayLines[];  // HowToPlayLineCount rows
extern const Sint16 HowToPlayPages[];      // first line of each of the HowToPlayPageCount pages
extern const ScreenText HistoryLines[];    // HistoryLineCount rows
extern const Sint16 HistoryPages[];        // HistoryPageCount pages
extern const MenuFrame HowToPlayFrame;
extern const MenuFrame HistoryFrame;

// The 31-underscore rule of the first message and the music-selection panel.
extern const char ThinRule[];

// The high-score tables: the frame (the name entry shares it), the column headings, whose x is
// also where each column's entries start, and the word a won level shows as.
extern const MenuFrame HighScoresFrame;
enum HighScoreColumnId : Uint8 { ColumnName, ColumnLevel, ColumnLines, ColumnScore, HighScoreColumnCount };
extern const ScreenText HighScoreHeadings[];  // HighScoreColumnCount rows
// "1." to "5.", one row per place: a label's y is the y of its whole row.
extern const ScreenText HighScorePlaceLabels[];  // HighScorePlaces rows
extern const char WonLevelText[];                // "WON!"

// Everything the name entry draws but its frame, the name itself and the marks beside the button.
enum { NameEntryTextCount = 6 };
extern const ScreenText NameEntryTexts[];

// The roll, drawn centred in GameFont without an outline at StaffLineY; their Y is unused. Line 32
// has no text of its own: it closes with WinnerClosingLine after a won game, else with
// CheatClosingLine.
enum { StaffLineCount = 33 };
extern const ScreenText StaffLines[];  // StaffLineCount rows
extern const char WinnerClosingLine[];
extern const char CheatClosingLine[];

// The pause's two lines, drawn over the picture on show.
enum PauseTextId : Uint8 { PauseTitle, PauseHint, PauseTextCount };
extern const ScreenText PauseTexts[];

// The game-over words, which grow a letter at a time in their place.
extern const ScreenText GameOverWords;
