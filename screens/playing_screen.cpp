// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The handler of the playing screen: one frame of play, or of the pause.
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "audio/audio.h"
#include "core/game.h"
#include "engine/brikka_engine.h"
#include "engine/panel_texts.h"
#include "input/control.h"
#include "presentation/present.h"
#include "presentation/visuals.h"
#include "screens/bound_key_texts.h"
#include "screens/menu_kit.h"
#include "screens/screen_table.h"
#include "screens/screen_texts.h"
#include "screens/screens.h"

// text                      font      colour         justify      x    y
const ScreenText PauseTexts[] = {
    {"GAME PAUSED", GameFont, 255, 255, 255, JustifyLeft, 80, 280},            // PauseTitle
    {"Press [SPACE] To Play", GameFont, 255, 255, 255, JustifyLeft, 30, 320},  // PauseHint
};
static_assert(sizeof PauseTexts / sizeof *PauseTexts == PauseTextCount, "one row per pause text");
static_assert(int(PanelTextCount) + int(PauseTextCount) <= int(KeptTextSlots),
              "the pause texts are kept after the panel's");

// The window's rows under a text's kept picture, clipped to the window: what the pause
// compares before and after drawing. A plain rectangle, empty when the text is wholly outside.
static SDL_Rect AreaOf(const KeptText& kept, const ScreenText& t) {
    SDL_Surface* screen = visuals->ScreenSurface;
    if (!kept.Outline) return SDL_Rect{0, 0, 0, 0};
    const int left = std::max(t.X - 3, 0), top = std::max(t.Y - 3, 0);
    const int right = std::min(t.X - 3 + kept.Outline->w, screen->w),
              bottom = std::min(t.Y - 3 + kept.Outline->h, screen->h);
    if (right <= left || bottom <= top) return SDL_Rect{0, 0, 0, 0};
    return SDL_Rect{static_cast<Sint16>(left), static_cast<Sint16>(top), static_cast<Uint16>(right - left),
                    static_cast<Uint16>(bottom - top)};
}

static Uint8* RowOf(SDL_Surface* s, const SDL_Rect& r, int y) {
    return static_cast<Uint8*>(s->pixels) + (r.y + y) * s->pitch + r.x * s->format->BytesPerPixel;
}

// Copies the window's pixels under the areas into pixels, or with compare set only says
// whether they already equal it.
static bool UnderAreas(const SDL_Rect* areas, std::vector<Uint8>& pixels, bool compare) {
    SDL_Surface* screen = visuals->ScreenSurface;
    const size_t bytes = screen->format->BytesPerPixel;
    size_t total = 0;
    for (Uint8 id = 0; id < PauseTextCount; ++id) total += size_t(areas[id].w) * areas[id].h * bytes;
    if (compare && pixels.size() != total) return false;
    pixels.resize(total);
    bool same = true;
    SDL_LockSurface(screen);
    size_t at = 0;
    for (Uint8 id = 0; id < PauseTextCount && same; ++id) {
        const SDL_Rect& r = areas[id];
        for (int y = 0; y < r.h && same; ++y, at += r.w * bytes) {
            if (compare) same = std::memcmp(&pixels[at], RowOf(screen, r, y), r.w * bytes) == 0;
            else std::memcpy(&pixels[at], RowOf(screen, r, y), r.w * bytes);
        }
    }
    SDL_UnlockSurface(screen);
    return same;
}

// Over the picture on show: nothing is recomposed while paused. The texts are drawn when the
// pixels under them are not what they were when last drawn (the first paused frame, or after
// anything else was drawn there), and the frame is presented only when that drawing changed a
// pixel; every other paused frame draws and presents nothing.
static void ShowPauseTexts() {
    static std::vector<Uint8> before, drawn;  // scratch, and the pixels as the texts left them
    SDL_Rect areas[PauseTextCount];
    for (Uint8 id = 0; id < PauseTextCount; ++id) {
        const ScreenText& t = PauseTexts[id];
        KeptText& kept = visuals->KeptTexts[PanelTextCount + id];
        visuals->KeepText(kept, t.Font, WithBoundKeys(t.Text), t.Red, t.Green, t.Blue);
        areas[id] = AreaOf(kept, t);
    }
    if (UnderAreas(areas, drawn, true)) return;
    UnderAreas(areas, before, false);
    for (Uint8 id = 0; id < PauseTextCount; ++id)
        visuals->DrawKeptText(visuals->KeptTexts[PanelTextCount + id], PauseTexts[id].X, PauseTexts[id].Y,
                              PauseTexts[id].Justify);
    const bool changed = !UnderAreas(areas, before, true);
    UnderAreas(areas, drawn, false);
    if (changed) Present();
}

// 1 while the pause message shows.
Uint8 Paused = 0;

// A press of the pause key plays on; a key held on does nothing more, so no hold guards it.
static void RunPausedFrame(bool pressed) {
    ShowPauseTexts();
    if (!pressed) return;
    Paused = 0;
    audio->PlaySound(SoundLevelUp);
    Mix_ResumeMusic();
}

// The pause key's step: paused, the music held, the pause shown at once.
static void PauseGame() {
    Paused = 1;
    audio->PlaySound(SoundLevelUp);
    Mix_PauseMusic();
    ShowPauseTexts();
}

void RunPlayingScreenPresses() {
    if (Paused) {
        if (control->TakePressNow(ActionPause)) RunPausedFrame(true);
        return;
    }
    if (control->TakePressNow(ActionPause)) {
        PauseGame();
        return;
    }
    Brikka_EnginE& e = *engine;
    if (control->TakePressNow(ActionLeft)) e.MovePieceNow(-1);
    else if (control->TakePressNow(ActionRight)) e.MovePieceNow(1);
    if (control->TakePressNow(ActionTurnAnticlockwise)) e.RotatePieceCounterClockwise();
    else if (control->TakePressNow(ActionTurnClockwise)) e.RotatePieceClockwise();
    if (e.RedrawNeeded) {
        e.DrawPlayfield(true);
        Present();
        e.RedrawNeeded = 0;
    }
}

// Called once per frame by the frame loop while CurrentScreen is ScreenPlaying.
void RunPlayingScreen() {
    if (Paused) {
        RunPausedFrame(control->Pressed[ActionPause]);
        return;
    }
    Brikka_EnginE& e = *engine;
    const Uint8 direction = control->Direction[SlotAny];

    // Up does what the options screen set: drop, turn, or nothing.
    if (direction == DirectionUp) {
        if (e.PressingUp == PressingUpDrop) e.DropPieceInstantly();
        else if (e.PressingUp == PressingUpRotate) {
            if (e.RotateUpClockwise) e.RotatePieceClockwise();
            else e.RotatePieceCounterClockwise();
        }
    }

    // Left and right; a direction not held restarts its auto-repeat rhythm, and so does a new press of
    // it, so that two quick taps are two moves.
    // A move made between the frames stands for this frame's first held move.
    if (control->DirectionIsNewPress[SlotAny]) e.MoveRepeat = e.MoveMadeEarly = 0;
    if (direction == DirectionLeft) e.MovePieceLeft();
    else if (e.MoveRepeat < 0) e.MoveRepeat = 0;
    if (direction == DirectionRight) e.MovePieceRight();
    else if (e.MoveRepeat > 0) e.MoveRepeat = 0;
    e.MoveMadeEarly = 0;

    // Down moves one row per frame while held; letting go ends the drop bonus.
    if (direction == DirectionDown) e.MovePieceDown();
    else e.DropBonus = 0;

    // The turn buttons: never both turns in one frame.
    if (control->Button1[SlotAny]) e.RotatePieceCounterClockwise();
    else if (control->Button2[SlotAny]) e.RotatePieceClockwise();

    // Gravity.
    e.RunGravityStep(direction == DirectionDown);

    // The mode's rules: danger, limits, the rising line.
    e.RunModeRules();

    // The picture, only when something changed it.
    if (e.RedrawNeeded) {
        e.DrawPlayfield(true);
        Present();
        e.RedrawNeeded = 0;
    }

    // The win and next-track keys, once a press each; play goes on meanwhile.
    if (control->Pressed[ActionWinKey]) {
        audio->PlaySound(SoundLevelUp);
        e.WinKeyUsed = 1;
    } else if (control->Pressed[ActionNextTrack]) {
        audio->InGameTrack = WrapStep(audio->InGameTrack, InGameTrackCount, true);
        audio->PlayMusic(static_cast<Uint8>(MusicBrikka + audio->InGameTrack), -1);
        audio->PlaySound(SoundLevelUp);
    }
    // The pause key pauses, and so does the player looking away from the window; the pause
    // shows in this very frame. A game that ended in this frame is not paused: the pause would
    // hold the music and wait for the next game, which would then start paused.
    if (!game->GameEnded && (control->Pressed[ActionPause] || game->LookedAway)) PauseGame();
}

// A new game, faded in from the picture it starts with (the picture layer is made again for it).
static void EnterPlayingScreen() {
    engine->SetupForNewGame();
    visuals->FadeIn([] { engine->DrawPlayfield(true); });
}

// Pieces keep moving while a direction is held.
const ScreenRow PlayingScreen = {RunPlayingScreen, EnterPlayingScreen, DirectionsHeld, KeysPress};
