// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// What the menu and information screens share: the backdrop and the title-and-rule frame they
// start their picture with, the marks beside the highlighted row, the cursor's round trip, the
// click-and-redraw of every action, and the way out to the next screen.
#pragma once

#include <SDL.h>

#include "presentation/screen_text.h"

// The top of the single button at the bottom of a menu screen (Back, or the name entry's Exit),
// and of the rule above it.
enum { BottomButtonY = 596, BottomRuleY = 555 };

// Where the screens stand their picture buttons, centred at Y: the press of a button is found in
// the rectangle it was last drawn in, or by the confirm key with MenuCursor on Slot, so drawing
// and pressing both go through these rows.
struct MenuButtonPlace {
    Uint8 Button;  // ButtonId
    Uint8 Slot;    // the MenuCursor row that presses it
    Sint16 Y;      // top
};
enum MenuButtonPlaceId : Uint8 {
    PlaceTitleStart,  // the six title buttons, in ButtonId order
    PlaceTitleOptions,
    PlaceTitleHighScores,
    PlaceTitleHowToPlay,
    PlaceTitleHistory,
    PlaceTitleExit,
    PlaceOptionsBack,
    PlaceHighScoresBack,
    PlaceHelpBack,
    PlaceNameEntryExit,
    PlaceControlsBack,
    MenuButtonPlaceCount
};
extern const MenuButtonPlace MenuButtonPlaces[];  // MenuButtonPlaceCount rows
// Composes the button at its place, half-transparent as every menu shows them.
void DrawMenuButton(Uint8 place);
// The button's press, one call per frame (Buttons::ProcessButton): 1 on the call that completes it.
int PressMenuButton(Uint8 place);

// Copies the dimmed MenuBackground over the window, or clears it to black when the player has
// switched the background off.
void DrawMenuBackdrop();

// The rule drawn under titles and above bottom buttons.
extern const char* const MenuRule;  // 34 underscores

// A menu screen's frame: its yellow title centred at the top, and the rule below it at RuleY.
struct MenuFrame {
    const char* Title;
    Sint16 RuleY;
};
enum { MenuTitleY = 2 };
// The backdrop, then the frame's title and rule. Composes only.
void DrawMenuFrame(const MenuFrame& frame);
// The rule at BottomRuleY.
void DrawBottomRule();

// Paging by mouse: a click on the left half pages back, on the right half forward; the middle
// column x 320 belongs to neither.
enum { LeftHalfRight = 319, RightHalfLeft = 321 };

// The band of a row that pages by mouse.
struct ClickBand {
    Sint16 Top, Bottom;  // MouseY, both inclusive
};
// This frame's click in the band: -1 on the left half, +1 on the right, 0 for no click, a click
// outside the band or on the middle column.
int PagingClick(const ClickBand& band);

// One step round a ring of count values: forward from the last (or beyond) to 0, back from 0 to
// the last.
inline Uint8 WrapStep(Uint8 value, Uint8 count, bool forward) {
    if (forward) return value >= count - 1 ? Uint8(0) : static_cast<Uint8>(value + 1);
    return value == 0 ? static_cast<Uint8>(count - 1) : static_cast<Uint8>(value - 1);
}

// How a screen's picture appears on the frame it is drawn: presented at once, or faded in.
enum ScreenReveal : Uint8 { RevealAtOnce, RevealByFade };

// Called first in the handler of a menu or information screen, every frame. On a frame where the
// screen is not drawn yet (its first, or one after RedrawScreen) compose draws the whole picture,
// which is then presented or faded in (a fade calls compose for each of its frames); before, if
// given, runs just before it first shows. Then the screen counts as drawn until something changes.
// True on the frame that drew it.
bool ShowScreen(void (*compose)(), ScreenReveal reveal = RevealAtOnce, void (*before)() = nullptr);
// Something visible changed: the next frame draws the whole screen again.
void RedrawScreen();

// Every menu action clicks and redraws the screen, also when it changed nothing.
void AcknowledgeMenuAction();

// Called by a screen as it is entered: its track starts, unless it is the one playing already
// (the title's goes on when the options or a help text return to it).
void PlayScreenMusic(Uint8 track);

// The marks beside a highlighted row, drawn at the row's y (their own Y is unused): "=>" and "<="
// 150 in from the edges point in at a button; "<=" and "=>" at the very edges point out at a row
// whose values left and right page through.
enum MenuMarkId : Uint8 { MarkButtonLeft, MarkButtonRight, MarkPagingLeft, MarkPagingRight, MenuMarkCount };
extern const ScreenText MenuMarks[];  // MenuMarkCount rows

void DrawButtonMarks(Sint16 y);
void DrawMenuButtonMarks(Uint8 place);  // beside the button at MenuButtonPlaces[place]
void DrawPagingMarks(Sint16 y);

// Called by a menu screen's handler when the press of the button that leaves it completes: the
// screen fades out, the buttons forget their presses, and next is requested (it sets itself up).
void LeaveMenuScreen(Uint8 next);
