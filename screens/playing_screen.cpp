// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The handler of the playing screen: one frame of play, or of the pause.
#include <SDL_mixer.h>

#include "audio/audio.h"
#include "core/game.h"
#include "engine/brikka_engine.h"
#include "input/control.h"
#include "presentation/present.h"
#include "presentation/visuals.h"
#include "screens/screens.h"

enum {
    WinKeyMs = 1000,
    TrackKeyMs = 1000,
    PauseKeyMs = 500  // also keeps a held Space from toggling the pause every frame
};

static void RunPausedFrame() {
    // Over the picture on show: nothing is recomposed while paused.
    visuals->DrawTextOutlined(GameFont, "GAME PAUSED", 255, 255, 255, 80, 280, JustifyLeft);
    visuals->DrawTextOutlined(GameFont, "Press [SPACE] To Play", 255, 255, 255, 30, 320, JustifyLeft);
    Present();
    if (control->KeyChar != ' ') return;
    game->Paused = 0;
    audio->PlaySound(SoundLevelUp);
    Mix_ResumeMusic();
    Hold(PauseKeyMs);
}

// Called once per frame by the frame loop while CurrentScreen is ScreenPlaying.
void RunPlayingScreen() {
    if (game->Paused) {
        RunPausedFrame();
        return;
    }
    Brikka_EnginE& e = *engine;
    const Uint8 direction = control->Direction[SlotAny];

    // 1. Up, as the options screen set it.
    if (direction == DirectionUp) {
        if (e.PressingUp == PressingUpDrop) e.DropPieceInstantly();
        else if (e.PressingUp == PressingUpRotate) {
            if (e.RotateUpClockwise) e.RotatePieceClockwise();
            else e.RotatePieceCounterClockwise();
        }
    }

    // 2.-3. A direction not held restarts its auto-repeat rhythm, and so does a new press of
    // it, so that two quick taps are two moves.
    if (control->DirectionIsNewPress[SlotAny]) e.MoveRepeat = 0;
    if (direction == DirectionLeft) e.MovePieceLeft();
    else if (e.MoveRepeat < 0) e.MoveRepeat = 0;
    if (direction == DirectionRight) e.MovePieceRight();
    else if (e.MoveRepeat > 0) e.MoveRepeat = 0;

    // 4. One row per frame while down is held; letting go ends the drop bonus.
    if (direction == DirectionDown) e.MovePieceDown();
    else e.DropBonus = 0;

    // 5. Never both turns in one frame.
    if (control->Button1[SlotAny]) e.RotatePieceCounterClockwise();
    else if (control->Button2[SlotAny]) e.RotatePieceClockwise();

    // 6.
    e.RunGravityStep(direction == DirectionDown);

    // 7.-10.
    e.RunModeRules();

    // 11. A frame that changed nothing draws nothing.
    if (e.RedrawNeeded) {
        e.DrawPlayfield(true);
        Present();
        e.RedrawNeeded = 0;
    }

    // 12.-13. The special keys, each held up long enough for a persisting key event to pass.
    switch (control->KeyChar) {
    case 'w':
        audio->PlaySound(SoundLevelUp);
        Hold(WinKeyMs);
        e.WinKeyUsed = 1;
        break;
    case 'p':
        audio->InGameTrack = audio->InGameTrack >= InGameTrackCount - 1 ? 0 : audio->InGameTrack + 1;
        audio->PlayMusic(static_cast<Uint8>(MusicBrikka + audio->InGameTrack), -1);
        audio->PlaySound(SoundLevelUp);
        Hold(TrackKeyMs);
        break;
    }
    // 14. Space pauses, and so does the player looking away from the window.
    if (control->KeyChar == ' ' || game->LookedAway) {
        game->Paused = 1;
        audio->PlaySound(SoundLevelUp);
        Mix_PauseMusic();
        Hold(PauseKeyMs);
    }
}
