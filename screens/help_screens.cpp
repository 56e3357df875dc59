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
#include "screens/screen_texts.h"
#include "screens/screens.h"

struct HelpText {
    const MenuFrame& Frame;
    const ScreenText* Lines;
    Sint16 LineCount;
    const Sint16* Pages;  // first line of each page
    Sint16 PageCount;
};

const MenuFrame HowToPlayFrame = {"HOW TO PLAY", 16};
const MenuFrame HistoryFrame = {"HISTORY", 16};

static const HelpText HowToPlayText = {HowToPlayFrame, HowToPlayLines, HowToPlayLineCount, HowToPlayPages,
                                       HowToPlayPageCount};
static const HelpText HistoryText = {HistoryFrame, HistoryLines, HistoryLineCount, HistoryPages, HistoryPageCount};

static void DrawHelpScreen(const HelpText& help) {
    DrawMenuFrame(help.Frame);
    if (game->MenuCursor == MenuButtonPlaces[PlaceHelpBack].Slot) DrawMenuButtonMarks(PlaceHelpBack);
    // A page ends early only at the end of the text.
    for (int r = 0; r < HelpRowsPerPage; ++r) {
        int line = game->HelpFirstLine + r;
        if (line < 0 || line >= help.LineCount) break;
        DrawScreenTextAt(WithBoundKeys(help.Lines[line]), static_cast<Sint16>(HelpFirstRowY + HelpRowSpacing * r));
    }
    DrawBottomRule();
    DrawMenuButton(PlaceHelpBack);
}

static void RunHelpScreen(const HelpText& help) {
    if (game->ScreenDrawn == 0) {
        DrawHelpScreen(help);
        Present();
        game->ScreenDrawn = 1;
    }

    Uint8 direction = control->Direction[SlotAny];
    if (direction == DirectionUp || direction == DirectionDown) {
        // Clamped at both ends; a press there still clicks and redraws the same page.
        if (direction == DirectionUp && game->HelpPage > 0) --game->HelpPage;
        if (direction == DirectionDown && game->HelpPage < help.PageCount - 1) ++game->HelpPage;
        if (game->HelpPage >= 0 && game->HelpPage < help.PageCount) game->HelpFirstLine = help.Pages[game->HelpPage];
        AcknowledgeMenuAction();
    }

    if (PressMenuButton(PlaceHelpBack) == 1) {
        // The title music has played all along and goes on.
        LeaveMenuScreen(ScreenTitle, 0);
    }
}

void RunHowToPlayScreen() { RunHelpScreen(HowToPlayText); }

void RunHistoryScreen() { RunHelpScreen(HistoryText); }
