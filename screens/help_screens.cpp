// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The two paged text screens, how to play and the maker's history: 13 rows a page, up and down
// turn the pages, Back returns to the title.
#include "audio/audio.h"
#include "core/game.h"
#include "input/control.h"
#include "presentation/present.h"
#include "presentation/visuals.h"
#include "screens/bound_key_texts.h"
#include "screens/buttons.h"
#include "screens/menu_kit.h"
#include "screens/screen_table.h"
#include "screens/screen_texts.h"
#include "screens/screens.h"

struct HelpText {
    void (*Compose)();  // DrawHelpScreen of this text
    const MenuFrame& Frame;
    const ScreenText* Lines;
    Sint16 LineCount;
    const Sint16* Pages;  // first line of each page
    Sint16 PageCount;
};

const MenuFrame HowToPlayFrame = {"HOW TO PLAY", 16};
const MenuFrame HistoryFrame = {"HISTORY", 16};

// The first text line on the page shown, and that page.
Sint16 HelpFirstLine = 0;
Sint16 HelpPage = 0;

static void DrawHelpScreen(const struct HelpText& help);
static void DrawHowToPlay();
static void DrawHistory();

static const HelpText HowToPlayText = {DrawHowToPlay,      HowToPlayFrame, HowToPlayLines,
                                       HowToPlayLineCount, HowToPlayPages, HowToPlayPageCount};
static const HelpText HistoryText = {DrawHistory,      HistoryFrame, HistoryLines,
                                     HistoryLineCount, HistoryPages, HistoryPageCount};
static void DrawHowToPlay() { DrawHelpScreen(HowToPlayText); }
static void DrawHistory() { DrawHelpScreen(HistoryText); }

static void DrawHelpScreen(const HelpText& help) {
    DrawMenuFrame(help.Frame);
    if (game->MenuCursor == MenuButtonPlaces[PlaceHelpBack].Slot) DrawMenuButtonMarks(PlaceHelpBack);
    // A page ends early only at the end of the text.
    for (int r = 0; r < HelpRowsPerPage; ++r) {
        int line = HelpFirstLine + r;
        if (line < 0 || line >= help.LineCount) break;
        DrawScreenTextAt(WithBoundKeys(help.Lines[line]), static_cast<Sint16>(HelpFirstRowY + HelpRowSpacing * r));
    }
    DrawBottomRule();
    DrawMenuButton(PlaceHelpBack);
}

static void RunHelpScreen(const HelpText& help) {
    ShowScreen(help.Compose);

    Uint8 direction = control->Direction[SlotAny];
    if (direction == DirectionUp || direction == DirectionDown) {
        // Clamped at both ends; a press there still clicks and redraws the same page.
        if (direction == DirectionUp && HelpPage > 0) --HelpPage;
        if (direction == DirectionDown && HelpPage < help.PageCount - 1) ++HelpPage;
        if (HelpPage >= 0 && HelpPage < help.PageCount) HelpFirstLine = help.Pages[HelpPage];
        AcknowledgeMenuAction();
    }

    if (PressMenuButton(PlaceHelpBack) == 1) {
        // The title music has played all along and goes on.
        LeaveMenuScreen(ScreenTitle);
    }
}

void RunHowToPlayScreen() { RunHelpScreen(HowToPlayText); }

void RunHistoryScreen() { RunHelpScreen(HistoryText); }

// A help text opens at its first page, with the cursor on Back.
static void EnterHelpScreen() {
    game->MenuCursor = MenuButtonPlaces[PlaceHelpBack].Slot;
    HelpFirstLine = 0;
    HelpPage = 0;
}

const ScreenRow HowToPlayScreen = {RunHowToPlayScreen, EnterHelpScreen, DirectionsOnPress, KeysPress};
const ScreenRow HistoryScreen = {RunHistoryScreen, EnterHelpScreen, DirectionsOnPress, KeysPress};
