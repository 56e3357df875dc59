// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Shut-down: save, then release everything in the reverse of what depends on what. Also the
// release of a start-up that failed half-way, which the game itself never needs but a test that
// starts the program again in the same process does.
#include "app/program.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include "app/display_file.h"
#include "app/quit_signals.h"
#include "audio/audio.h"
#include "core/game.h"
#include "engine/brikka_engine.h"
#include "input/control.h"
#include "presentation/visuals.h"
#include "presentation/window.h"
#include "saves/save_files.h"
#include "screens/buttons.h"

template <typename T>
static void DeleteObject(T*& object) {
    delete object;  // through the virtual destructor
    object = nullptr;
}

void ReleaseEverything() {
    if (control) {
        if (SDL_JoystickOpened(0)) SDL_JoystickClose(control->Joystick[0]);
        if (SDL_JoystickOpened(1)) SDL_JoystickClose(control->Joystick[1]);
    }

    if (buttons) buttons->FreeButtons();
    if (visuals) visuals->FreeSprites();  // MenuBackground too
    if (audio) audio->FreeSounds();

    // Safe also when the audio device never opened.
    Mix_AllocateChannels(0);
    if (audio) audio->FreeMusic();
    Mix_CloseAudio();

    if (visuals)
        for (TTF_Font*& font : visuals->Fonts)
            if (font) {
                TTF_CloseFont(font);
                font = nullptr;
            }
    TTF_Quit();
    if (visuals) ReleaseWindow();
    SDL_Quit();
    ReleaseQuitSignals();

    DeleteObject(visuals);
    DeleteObject(game);
    DeleteObject(control);
    DeleteObject(audio);
    DeleteObject(engine);
    DeleteObject(buttons);
    DeleteObject(saveLocation);
}

void ShutDown() {
    SaveSettingsAndHighScores();
    SaveDisplayChoice(visuals->Display);
    ReleaseEverything();
}
