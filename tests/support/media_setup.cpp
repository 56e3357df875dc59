// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
#include "tests/support/media_setup.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include "audio/audio.h"
#include "core/game.h"
#include "input/control.h"
#include "presentation/visuals.h"

namespace testsupport {

void CreateMediaObjects() {
    visuals = new Visuals();
    game = new Game();
    control = new Control();
    audio = new Audio();
}

void DeleteMediaObjects() {
    delete visuals;
    delete game;
    delete control;
    delete audio;
    // Cleared so that code testing a pointer, as ClearEvents does with game, sees that the object
    // is gone.
    visuals = nullptr;
    game = nullptr;
    control = nullptr;
    audio = nullptr;
}

MediaOpened OpenMedia(bool gameMedia) {
    MediaOpened opened;
    // A failure is noted and the opening goes on, so the caller must look at the result; the video
    // mode's error is appended to this one.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) opened.Error = SDL_GetError();
    // A depth of 0 asks for the display's current depth.
    visuals->ScreenSurface = SDL_SetVideoMode(WindowWidth, WindowHeight, 0, 0);
    if (!visuals->ScreenSurface) opened.Error += std::string(" video mode: ") + SDL_GetError();
    TTF_Init();
    for (int slot = 0; slot < FontCount; ++slot)
        visuals->Fonts[slot] = TTF_OpenFont(FontFiles[slot].Path, FontFiles[slot].Points);
    // Without a window the && skips LoadSprites and SpritesLoaded stays false.
    if (gameMedia) opened.SpritesLoaded = visuals->ScreenSurface && visuals->LoadSprites() == 1;
    Mix_OpenAudio(22050, AUDIO_S16LSB, 1, 512);
    if (gameMedia) audio->LoadMusic();
    Mix_AllocateChannels(MixingChannels);
    if (gameMedia) audio->LoadSounds();
    return opened;
}

void CloseMedia() {
    // Sounds and tracks go before the mixer closes, and fonts before TTF_Quit, because each
    // library must still be running when its objects are freed.
    visuals->FreeSprites();
    audio->FreeSounds();
    Mix_AllocateChannels(0);
    audio->FreeMusic();
    Mix_CloseAudio();
    for (TTF_Font*& font : visuals->Fonts) {
        // A font that failed to open is null and is skipped.
        if (font) TTF_CloseFont(font);
        font = nullptr;
    }
    TTF_Quit();
    SDL_Quit();
}

}  // namespace testsupport
