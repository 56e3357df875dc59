// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The menu kit (menu_kit.h).
#include "screens/menu_kit.h"

#include "audio/audio.h"
#include "core/game.h"
#include "engine/brikka_engine.h"
#include "presentation/buttons.h"
#include "presentation/visuals.h"
#include "screens/screen_texts.h"

const char* const MenuRule = "__________________________________";
const char ThinRule[] = "_______________________________";

enum { ButtonMarkMargin = 150, PagingMarkMargin = 1 };

void DrawMenuBackdrop() {
    // A game's picture layer takes the backdrop's memory; the first menu after it dims the
    // background again (a drawing, not a load: the picture is still in memory).
    if (!visuals->MenuBackground) visuals->ReleasePlayfieldPictures();
    if (engine->BackgroundOff == 0) SDL_BlitSurface(visuals->MenuBackground, nullptr, visuals->ScreenSurface, nullptr);
    else visuals->ClearScreen(0, 0, 0);
}

void DrawMenuFrame(const MenuFrame& frame) {
    DrawMenuBackdrop();
    visuals->DrawTextOutlined(GameFont, frame.Title, 255, 255, 0, 0, MenuTitleY, JustifyCenter);
    visuals->DrawTextOutlined(GameFont, MenuRule, 255, 255, 0, 0, frame.RuleY, JustifyCenter);
}

void AcknowledgeMenuAction() {
    audio->PlaySound(SoundPieceDrop);
    game->ScreenDrawn = 0;
}

void DrawButtonMarks(Sint16 y) {
    visuals->DrawTextOutlined(GameFont, "=>", 255, 255, 0, ButtonMarkMargin, y, JustifyLeft);
    visuals->DrawTextOutlined(GameFont, "<=", 255, 255, 0, ButtonMarkMargin, y, JustifyRight);
}

void DrawBottomButtonMarks() { DrawButtonMarks(BottomButtonY); }

void DrawPagingMarks(Sint16 y) {
    visuals->DrawTextOutlined(GameFont, "<=", 255, 255, 0, PagingMarkMargin, y, JustifyLeft);
    visuals->DrawTextOutlined(GameFont, "=>", 255, 255, 0, PagingMarkMargin, y, JustifyRight);
}

void LeaveMenuScreen(Uint8 next, Uint8 cursor, Sint16 music) {
    game->ScreenDrawn = 0;
    visuals->FadeOut();
    buttons->ResetButtons();
    if (music >= 0) audio->PlayMusic(static_cast<Uint8>(music), -1);
    game->CurrentScreen = next;
    game->MenuCursor = cursor;
}
