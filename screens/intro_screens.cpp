// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The start-up chain: the maker's first message, the media library's logo and the maker's logo,
// each faded in, then faded out with a short pause on the dark screen; a screen the player
// skips goes out at once in a quick fade.
#include "audio/audio.h"
#include "core/game.h"
#include "input/control.h"
#include "presentation/present.h"
#include "presentation/visuals.h"
#include "screens/maker_texts.h"
#include "screens/screen_texts.h"
#include "screens/screens.h"

enum {
    IntroPauseMs = 200,  // dark pause after every fade-out of the chain
    SdlLogoFrames = 160,
    MakerLogoFrames = 200,
};

// clang-format off
// text                                  font        red  green blue  justify        x    y
const ScreenText FirstMessageTexts[] = {
    {"Thank you for playing:",               GameFont,   160, 160, 160, JustifyCenter, 0,   5},
    {"TM",                                   GameFont,   255, 255, 0,   JustifyLeft,   307, 43},
    {"BrikkaStravok 100%",                   GameFont,   255, 255, 0,   JustifyLeft,   46,  55},
    {"Ver. 5.9 Remix",                       GameFont,   255, 255, 0,   JustifyLeft,   360, 55},
    {ThinRule,                               GameFont,   255, 255, 255, JustifyCenter, 0,   62},
    {MakerGreetingLine,                      ScreenFont, 255, 255, 255, JustifyCenter, 0,   100},
    {MakerAboutLine,                         ScreenFont, 255, 255, 255, JustifyCenter, 0,   140},
    {"This game is 100% FREE.",              ScreenFont, 255, 255, 255, JustifyCenter, 0,   196},
    {"All i ask for in return...",           ScreenFont, 255, 255, 255, JustifyCenter, 0,   230},
    {"(1) Visit:",                           ScreenFont, 0,   255, 0,   JustifyCenter, 0,   295},
    {MakerWebAddress,                        GameFont,   255, 255, 0,   JustifyCenter, 0,   330},
    {"web site for other great FREE games!", ScreenFont, 0,   255, 0,   JustifyCenter, 0,   360},
    {"(2) E-mail:",                          ScreenFont, 0,   255, 0,   JustifyCenter, 0,   425},
    {MakerWebAddress,                        GameFont,   255, 255, 0,   JustifyCenter, 0,   460},
    {"web site address to friends & family.", ScreenFont, 0,  255, 0,   JustifyCenter, 0,   490},
    {"Thanks and enjoy...",                  ScreenFont, 255, 255, 255, JustifyCenter, 0,   538},
    {ThinRule,                               GameFont,   255, 255, 255, JustifyCenter, 0,   550},
    {"Hit [SPACEBAR] to continue...",        GameFont,   160, 160, 160, JustifyCenter, 0,   590},
};
// clang-format on
static_assert(sizeof FirstMessageTexts / sizeof *FirstMessageTexts == FirstMessageTextCount,
              "one row per first-message text");

const ScreenText SdlLogoAddressText = {SdlWebAddress, GameFont, 255, 255, 255, JustifyCenter, 0, 500};
const ScreenText MakerLogoAddressText = {MakerWebAddress, GameFont, 255, 255, 0, JustifyCenter, 0, 560};

// The pause key (Space), the turns (Z, X), either mouse button or a pad's; Enter deliberately
// does not skip.
static bool SkipRequested() {
    return control->Action[ActionPause] == 1 || control->Button1[SlotAny] == 1 || control->Button2[SlotAny] == 1;
}

// Each picture of the chain is drawn afresh for every frame of its fades, so the fades keep no
// copy of the window. The intro shows no menu: the first fade frees the backdrop start-up dimmed,
// and the title's first menu dims it again.
static void DrawFirstMessage() {
    visuals->ClearScreen(60, 60, 60);
    for (const ScreenText& text : FirstMessageTexts) DrawScreenText(text);
}

static void DrawSdlLogo() {
    visuals->ClearScreen(173, 214, 255);
    visuals->DrawSprite(SpriteSdlLogo, 150, 200, 255);
    DrawScreenText(SdlLogoAddressText);
}

static void DrawMakerLogo() {
    visuals->ClearScreen(0, 0, 0);
    visuals->DrawSprite(SpriteOrvelleLogo, 0, 200, 255);
    visuals->DrawSprite(SpriteOrvelleLogoText, 18, 466, 255);
    DrawScreenText(MakerLogoAddressText);
}

// Fade out, rest on the dark screen, and hand over to the next screen of the chain. A player
// who skipped is not kept waiting: two fade frames and no rest.
static void LeaveIntroScreen(Uint8 nextScreen, void (*picture)(), bool skipped) {
    game->ScreenDrawn = 0;
    if (skipped) visuals->FadeOutQuickly(picture);
    else visuals->FadeOut(picture);
    game->CurrentScreen = nextScreen;
    if (!skipped) Hold(IntroPauseMs);
}

void RunFirstMessageScreen() {
    if (game->ScreenDrawn == 0) {
        visuals->FadeIn(DrawFirstMessage);
        game->ScreenDrawn = 1;
    }
    // No time limit: the message waits for the player.
    if (SkipRequested()) {
        LeaveIntroScreen(ScreenSdlLogo, DrawFirstMessage, true);
        game->IntroTimer = SdlLogoFrames;
    }
}

void RunSdlLogoScreen() {
    if (game->ScreenDrawn == 0) {
        visuals->FadeIn(DrawSdlLogo);
        game->ScreenDrawn = 1;
    }
    // The drawing frame counts too, so the screen lasts exactly its number of frames.
    --game->IntroTimer;
    if (game->IntroTimer == 0 || SkipRequested()) {
        LeaveIntroScreen(ScreenMakerLogo, DrawSdlLogo, game->IntroTimer != 0);
        game->IntroTimer = MakerLogoFrames;
    }
}

void RunMakerLogoScreen() {
    if (game->ScreenDrawn == 0) {
        // The title music starts here and keeps playing through the title and its menus.
        audio->PlayMusic(MusicTitle, -1);
        visuals->FadeIn(DrawMakerLogo);
        game->ScreenDrawn = 1;
    }
    --game->IntroTimer;
    if (game->IntroTimer == 0 || SkipRequested()) {
        LeaveIntroScreen(ScreenTitle, DrawMakerLogo, game->IntroTimer != 0);
        visuals->ReleaseIntroPictures();
    }
}
