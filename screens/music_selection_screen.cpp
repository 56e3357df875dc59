// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Before every game: choose the in-game track, hearing each one as it is chosen, then start.
#include "audio/audio.h"
#include "core/game.h"
#include "engine/brikka_engine.h"
#include "input/control.h"
#include "presentation/present.h"
#include "presentation/visuals.h"
#include "screens/bound_key_texts.h"
#include "screens/menu_kit.h"
#include "screens/screen_table.h"
#include "screens/screen_texts.h"
#include "screens/screens.h"
#include "screens/title_screen.h"

enum {
    TrackChangePauseMs = 300,  // keeps a held key from racing through the tracks
    FirstInGameMusic = MusicBrikka,
};

// clang-format off
// label, by InGameTrack            music id
const char* const TrackLabels[] = {
    "Music Track #1",   // MusicBrikka
    "Music Track #2",   // MusicFinalCountdown
    "Music Track #3",   // MusicInGame03
    "Music Track #4",   // MusicInGame04
    "Music Track #5",   // MusicInGame05
    "Music Track #6",   // MusicInGame06
    "Music Track #7",   // MusicInGame07
    "Music Track #8",   // MusicInGame08
    "Bonus Track #9",   // MusicInGame09
    "Bonus Track #10",  // MusicInGame10
};
// clang-format on
static_assert(sizeof TrackLabels / sizeof *TrackLabels == InGameTrackCount, "one label per in-game track");
static_assert(FirstInGameMusic + InGameTrackCount - 1 == MusicInGame10, "track t plays music t + 2");

// clang-format off
// text                                   font      red  green blue  justify        x  y
const ScreenText MusicPanelTexts[] = {
    {ThinRule,                              GameFont, 255, 255, 255, JustifyCenter, 0, 210},
    {"SELECT IN GAME MUSIC:",               GameFont, 255, 255, 0,   JustifyCenter, 0, 270},
    {"Press [LEFT] and [RIGHT] to change",  GameFont, 230, 230, 230, JustifyCenter, 0, 330},
    {"<=",                                  GameFont, 255, 255, 0,   JustifyLeft,   0, 390},
    {"=>",                                  GameFont, 255, 255, 0,   JustifyRight,  0, 390},
    {"Press [Z] or [X] to START!",          GameFont, 230, 230, 230, JustifyCenter, 0, 450},
    {ThinRule,                              GameFont, 255, 255, 255, JustifyCenter, 0, 480},
};
// clang-format on
static_assert(sizeof MusicPanelTexts / sizeof *MusicPanelTexts == MusicPanelTextCount, "one row per panel text");

static void DrawMusicSelectionScreen() {
    // Every change of track redraws, so this restarts the preview with the new track.
    audio->PlayMusic(static_cast<Uint8>(FirstInGameMusic + audio->InGameTrack), -1);
    DrawMenuBackdrop();
    DrawTitlePicture(false);
    visuals->DrawFadeTiles(128);
    for (const ScreenText& text : MusicPanelTexts) DrawScreenText(WithBoundKeys(text));
    if (audio->InGameTrack < InGameTrackCount)
        DrawTextInPlace(TextSlots[TextSlotTrackLabel], TrackLabels[audio->InGameTrack]);
}

void RunMusicSelectionScreen() {
    // No fade-in: the title faded out just before.
    ShowScreen(DrawMusicSelectionScreen);

    Uint8 direction = control->Direction[SlotAny];
    if (direction == DirectionLeft || direction == DirectionRight) {
        audio->InGameTrack = WrapStep(audio->InGameTrack, InGameTrackCount, direction == DirectionRight);
        RedrawScreen();
        Hold(TrackChangePauseMs);  // no click: the new track is the feedback
    }

    // The previewed track keeps playing as the game's music.
    if (control->Button1[SlotAny] == 1 || control->Button2[SlotAny] == 1) {
        visuals->FadeOut();
        RequestScreen(ScreenPlaying);
    }
}

static void EnterMusicSelectionScreen() { game->MenuCursor = 0; }

const ScreenRow MusicSelectionScreen = {RunMusicSelectionScreen, EnterMusicSelectionScreen, DirectionsOnPress,
                                        KeysPress};
