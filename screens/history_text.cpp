// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The maker's own message: how the game came to be, as the history screen pages it.
#include "presentation/visuals.h"
#include "screens/maker_texts.h"
#include "screens/screen_texts.h"

// Supplies the history text as a table of ready-to-draw rows, plus the row index at which each
// page starts. The three builders fix font, colour and justification and keep just the pointer to
// the text, so that text has to stay alive as long as the table. The help screen takes a start
// from HistoryPages and draws up to 13 rows onward from it, stopping early at the table's end.
// Starts lie at most 7 rows apart, so paging skips no row and neighbouring pages share some.
// Adding or removing a row shifts all later indexes, and the starts behind it must shift too.
static constexpr ScreenText Body(const char* text) { return {text, ScreenFont, 255, 255, 255, JustifyLeft, 10, 0}; }
// Differs from Body in colour alone, yellow instead of white; the shared x of 10 keeps a heading
// flush with the paragraph under it.
static constexpr ScreenText BodyHeading(const char* text) {
    // The final 0 is a placeholder y, because the help screen computes y from a row's position on
    // the page. Row 40 is the third row on page 7, which starts at 38, but the first on page 8, so
    // no fixed y would fit both.
    return {text, ScreenFont, 255, 255, 0, JustifyLeft, 10, 0};
}
// Takes its colour from the caller because the closing rows mix white, yellow and green.
static constexpr ScreenText Centred(const char* text, Uint8 red, Uint8 green, Uint8 blue) {
    return {text, ScreenFont, red, green, blue, JustifyCenter, 0, 0};
}

// clang-format off
const ScreenText HistoryLines[] = {
    {"Message from BrikkaStravok100%  creator:", GameFont, 255, 255, 0, JustifyLeft, 10, 0},  // 0
    Body("Hello, I am Orvelle, and I make small"),
    Body("free puzzle games in my spare time."),
    Body(""),
    Body("It began on a rainy winter evening"),              // 4
    Body("with squared paper and coloured pens."),
    Body("I drew blocks falling into a well and"),
    Body("wondered how fast a player could think."),
    Body(""),
    Body("The first version was ugly and slow."),            // 9
    Body("Pieces fell through the floor, the"),
    Body("score counted backwards, and the only"),
    Body("sound was a beep that scared my cat."),
    Body(""),
    Body("Year after year I rebuilt it from the"),           // 14
    Body("start. Each rebuild got a new number,"),
    Body("so the game you play now is the fifth"),
    Body("big rebuild, polished and then remixed"),
    Body("for new computers and new players."),
    Body(""),
    Body("Friends played every test build. They"),           // 20
    Body("asked for a line challenge, for time"),
    Body("attack games and for garbage boxes"),
    Body("that never break. One friend wanted"),
    Body("a mode so fast it makes you sweat, and"),
    Body("so Stravok+Mode was born."),
    Body(""),
    Body("Every picture, tune and sound effect"),            // 27
    Body("was made here with our own little"),
    Body("tools, late at night, one tile and one"),
    Body("note at a time."),
    Body(""),
    Body("None of it would run without the free"),           // 32
    Body("SDL library and its companions, and"),
    Body("none of it would matter without the"),
    Body("people who play it, share it and send"),
    Body("me their ideas and their high scores."),
    Body(""),
    Body("Thank you for being one of them."),                // 38
    Body(""),
    BodyHeading("In short:"),                                // 40: the summary
    Body("Squared paper, five rebuilds, many"),
    Body("friends, countless late nights and a"),
    Body("lot of falling blocks later, the game"),
    Body("is finished, and it is yours to keep,"),
    Body("for free."),
    Body(""),
    Centred("I call this story:", 255, 255, 255),           // 47
    Centred("From Squared Paper", 255, 255, 0),             // 48: the story's title
    Centred("To Falling Blocks:", 255, 255, 0),
    Centred("The BrikkaStravok Years", 255, 255, 0),
    Body(""),
    Centred("Best wishes,", 255, 255, 255),                 // 52: the sign-off
    Centred(MakerName, 255, 255, 255),
    Centred("Maker of BrikkaStravok 100%", 255, 255, 255),
    Centred(MakerWebAddress, 255, 255, 255),
    Body(""),
    Centred("Send your ideas and scores to:", 0, 255, 0),   // 57
    {MakerEmailAddress, GameFont, 0, 255, 0, JustifyCenter, 0, 0},  // 58
};
// clang-format on
static_assert(sizeof HistoryLines / sizeof *HistoryLines == HistoryLineCount, "one row per history line");

// first line of pages 0, 1, 2, ...; pages 7 and 8 overlap so the summary and title show together
const Sint16 HistoryPages[] = {0, 4, 9, 14, 20, 27, 32, 38, 40, 47, 52};
// The page count is also the limit for paging down: with 11 starts the page stops at 10. A count
// larger than the list would let the screen read past its end, so a mismatch stops the build. Just
// the number of starts is compared, not whether each still points at the intended row.
static_assert(sizeof HistoryPages / sizeof *HistoryPages == HistoryPageCount, "one start per history page");
