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
#include "screens/bound_key_texts.h"
#include "screens/maker_texts.h"
#include "screens/menu_kit.h"
#include "screens/screen_table.h"
#include "screens/screen_texts.h"
#include "screens/screens.h"

enum {
    IntroPauseMs = 200,  // dark pause after every fade-out of the chain but a skipped one
    SpaceTapMs = 250,    // a Space down longer than this is held, not tapped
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

// A Space that skipped a screen may still be down when the next one has faded in: a tap
// outlasts the quick fade. There it skips again only when held on: it was down already while the
// screen it skipped faded in (seen by the fade-in's frame or the one right after it, so Space
// held from the start skips each screen once it has faded in), or it is still reported
// SpaceTapMs after it skipped. A tap made once a screen showed skips that screen only.
struct CarriedSpace {
    Uint8 Into;        // the screen it went on to, or ScreenCount
    bool HeldThrough;  // down while the screen it skipped faded in
    Uint32 At;         // SDL_GetTicks() when it skipped
};
static CarriedSpace carried = {ScreenCount, false, 0};
static bool skipHeldThrough = false;  // the skip SkipRequested last granted was such a Space
static Uint8 framesShown = 0;         // frames of the current screen since its fade-in frame

// The pause key (Space), the turns (Z, X), either mouse button or a pad's; Enter deliberately
// does not skip.
static bool SkipRequested(bool drawingFrame) {
    skipHeldThrough = false;
    if (drawingFrame) framesShown = 0;
    else if (framesShown < 255) ++framesShown;
    if (control->Button1[SlotAny] == 1 || control->Button2[SlotAny] == 1) return true;
    const bool space = control->Action[ActionPause] == 1;
    if (carried.Into != game->CurrentScreen) {
        skipHeldThrough = space && framesShown <= 1;
        return space;
    }
    if (!space) {
        carried.Into = ScreenCount;  // that press is over; the next Space is a new one
        return false;
    }
    if (drawingFrame) return false;
    skipHeldThrough = carried.HeldThrough || SDL_GetTicks() - carried.At >= SpaceTapMs;
    return skipHeldThrough;
}

// Each picture of the chain is drawn afresh for every frame of its fades, so the fades keep no
// copy of the window. The intro shows no menu: the first fade frees the backdrop start-up dimmed,
// and the title's first menu dims it again.
static void DrawFirstMessage() {
    visuals->ClearScreen(60, 60, 60);
    for (const ScreenText& text : FirstMessageTexts) DrawScreenText(WithBoundKeys(text));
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

// Frames left before a timed intro screen moves on: set as it is entered, counted down by it.
Uint16 IntroTimer = 0;

// Fade out, rest on the dark screen, and hand over to the next screen of the chain. A player
// who skipped is not kept waiting: one fade frame and no rest.
static void LeaveIntroScreen(Uint8 nextScreen, void (*picture)(), bool skipped) {
    if (skipped && control->Action[ActionPause] == 1) carried = {nextScreen, skipHeldThrough, SDL_GetTicks()};
    else carried.Into = ScreenCount;
    if (skipped) visuals->FadeOutQuickly();
    else visuals->FadeOut(picture);
    RequestScreen(nextScreen);
    // Nor is the next screen kept for the end of this frame's budget.
    if (skipped) game->NextFrameTicks = SDL_GetTicks();
    else Hold(IntroPauseMs);
}

void RunFirstMessageScreen() {
    const bool drawing = ShowScreen(DrawFirstMessage, RevealByFade);
    // No time limit: the message waits for the player.
    if (SkipRequested(drawing)) LeaveIntroScreen(ScreenSdlLogo, DrawFirstMessage, true);
}

void RunSdlLogoScreen() {
    const bool drawing = ShowScreen(DrawSdlLogo, RevealByFade);
    // The drawing frame counts too, so the screen lasts exactly its number of frames.
    --IntroTimer;
    if (IntroTimer == 0 || SkipRequested(drawing)) LeaveIntroScreen(ScreenMakerLogo, DrawSdlLogo, IntroTimer != 0);
}

// The title music starts as the maker's logo fades in and keeps playing through the title and
// its menus.
static void StartTitleMusic() { audio->PlayMusic(MusicTitle, -1); }

void RunMakerLogoScreen() {
    const bool drawing = ShowScreen(DrawMakerLogo, RevealByFade, StartTitleMusic);
    --IntroTimer;
    if (IntroTimer == 0 || SkipRequested(drawing)) {
        LeaveIntroScreen(ScreenTitle, DrawMakerLogo, IntroTimer != 0);
        visuals->ReleaseIntroPictures();
    }
}

static void EnterSdlLogoScreen() { IntroTimer = SdlLogoFrames; }
static void EnterMakerLogoScreen() { IntroTimer = MakerLogoFrames; }

// The start-up chain reads no directions, and waits for no name.
const ScreenRow FirstMessageScreen = {RunFirstMessageScreen, nullptr, DirectionsOnPress, KeysPress};
const ScreenRow SdlLogoScreen = {RunSdlLogoScreen, EnterSdlLogoScreen, DirectionsOnPress, KeysPress};
const ScreenRow MakerLogoScreen = {RunMakerLogoScreen, EnterMakerLogoScreen, DirectionsOnPress, KeysPress};
