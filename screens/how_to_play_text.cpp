// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The rules, controls, scoring and the two secret keys, as the how-to-play screen pages them.
#include "presentation/visuals.h"
#include "screens/screen_texts.h"

// Holds the how-to-play text as one table of rows and a second table of page starts, both constant
// and read by the paged help screen. Up and down pick an entry of HowToPlayPages, and up to 13
// rows are drawn from that index, each at a y worked out from its place on the page, which is why
// the rows carry y 0. The table is the running text in reading order, so an inserted row moves
// every index after it and the later starts need the same shift. Figures in the text, such as 120
// points for one line on level 2, are typed in and not taken from the engine, so a change to the
// scoring has to be repeated here.
static constexpr ScreenText Line(const char* text) { return {text, GameFont, 255, 255, 255, JustifyLeft, 10, 0}; }
// Yellow marks the start of a section; font and x match Line, so both kinds of row share one left
// edge. A heading gets no special treatment when paged: it tops a page just because a start names
// its index, as 46, 64 and 71 do, while the one at row 86 appears partway down the page that
// starts at 80.
static constexpr ScreenText Heading(const char* text) { return {text, GameFont, 255, 255, 0, JustifyLeft, 10, 0}; }

// clang-format off
const ScreenText HowToPlayLines[] = {
    Heading("Object of the game:"),                       // 0
    Line("Obtain the highest possible score"),
    Line("before the game is over."),
    Line(""),
    Heading("Playing the game:"),                         // 4
    Line("1.Game starts with a clear playfield"),
    Line("(10 cells wide by 19 cells high) and"),
    Line("shapes (called pieces) randomly"),
    Line("falling one at a time from the top"),
    Line("of the playfield."),
    Line(""),                                             // 10
    Line("2. Pieces are made of four adjacent"),
    Line("blocks arranged into seven different"),
    Line("patterns."),
    Line(""),
    Line("3. Player must arrange the falling"),           // 15
    Line("pieces to complete horizontal lines"),
    Line("within the playfield."),
    Line(""),
    Line("4. Player may affect the falling pieces"),
    Line("by moving them left or right or rotating"),     // 20
    Line("them clockwise or counter-clockwise"),
    Line("withing the playfield while they are"),
    Line("still falling."),
    Line(""),
    Line("5. When a completed line is formed,"),          // 25
    Line("that line is eliminated from the"),
    Line("playfield, and the player scores"),
    Line("points."),
    Line(""),
    Line("6. The pieces come to rest when they"),         // 30
    Line("either hit the bottom line of the"),
    Line("playfield, or when their movement is"),
    Line("blocked by other pieces that have"),
    Line("already come to rest in the playfield."),
    Line(""),                                             // 35
    Line("7. If player cannot complete lines, the"),
    Line("pieces eventually build upon each other"),
    Line("and reach the top of the playfield,"),
    Line("thus ending the game."),
    Line(""),                                             // 40
    Line("Note: Although the order in which the"),
    Line("different pieces fall is random, the"),
    Line("next piece set to appear is shown in the"),
    Line("lower right hand corner of the screen."),
    Line(""),                                             // 45
    Heading("How to move pieces :"),
    Line("1. Player controls the falling pieces by"),
    Line("using the [ARROW] keys on the"),
    Line("keyboard and by using [Z] and [X] keys"),
    Line("on keyboard to rotate the pieces."),            // 50
    Line("(Note: A joystick may also be used too.)"),
    Line(""),
    Line("2. Any filled cell of the playfield is an"),
    Line("obstacle for the current piece moving"),
    Line("around the playfield. Movement of the"),        // 55
    Line("piece is allowed only when all"),
    Line("individual cells needed to accomodate"),
    Line("the move are completely empty."),
    Line(""),
    Line("3. A piece cannot be moved or rotated"),        // 60
    Line("if part of the piece will fall outside"),
    Line("the playfield in its new position."),
    Line(""),
    Heading("Levels:"),
    Line("1. The game advances to the next level"),       // 65
    Line("each time the player clears 10 lines."),
    Line(""),
    Line("2. The higher the level, the more"),
    Line("quickly the pieces fall."),
    Line(""),                                             // 70
    Heading("Scoring:"),
    Line("1. Points are awarded for clearing"),
    Line("lines as follows:"),
    Line(""),
    Line("Single: 40 points"),                            // 75
    Line("Double: 100 points"),
    Line("Triple: 300 points"),
    Line("(4 lines): 1200 points"),
    Line(""),
    Line("2. The points for clearing lines and"),         // 80
    Line("scoring are multiplied by the current"),
    Line("level plus one. For example, clearing"),
    Line("one line of blocks on level 2 earns"),
    Line("120 points (40*(2+1))."),
    Line(""),                                             // 85
    Heading("Top Secret 'Easter Egg' Codes:"),
    Line("[W] = Win Stravok+Mode and see staff!"),
    Line("[P] = Change in-game music track."),
    Line(""),
    {"Build: 5.0.02 | Date: 09-28-08", GameFont, 180, 180, 180, JustifyCenter, 0, 0},  // 90: build stamp
};
// clang-format on
static_assert(sizeof HowToPlayLines / sizeof *HowToPlayLines == HowToPlayLineCount, "one row per how-to-play line");

// first line of pages 0, 1, 2, ...
const Sint16 HowToPlayPages[] = {0, 4, 11, 15, 19, 25, 30, 36, 41, 46, 53, 60, 64, 68, 71, 80};
// Guards the number of starts, which the help screen uses as its paging limit, but not their
// values. Two things remain to be checked by hand when the text changes. Neighbouring starts may
// be at most 13 apart, or the rows between two pages are never shown; the widest gap now is 9,
// from 71 to 80. The last page must also reach the end: from 80 it can show rows up to 92 and the
// text ends at 90, so two more rows fit before another start, and a higher page count, is needed.
static_assert(sizeof HowToPlayPages / sizeof *HowToPlayPages == HowToPlayPageCount, "one start per how-to-play page");
