// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Playing tracks and sound effects, and applying the two volumes.
#include "audio/audio.h"

#include <cstdio>

// The volume is applied again on every play, so a change from the options screen or the
// settings file always holds for the next track.
void Audio::PlayMusic(Uint8 id, int loops) {
    if (Mix_PlayingMusic() == 1) Mix_HaltMusic();  // so the same track restarts from its beginning
    ApplyMusicVolume();
    if (Mix_PlayMusic(Music[id], loops) == -1) printf("Mix_PlayMusic: %s\n", SDL_GetError());
}

void Audio::PlaySound(Uint8 id) {
    ApplySoundVolume();
    // Channel -1: the first free one of the 16. When all are busy the sound is simply not heard.
    if (Mix_PlayChannelTimed(-1, Sounds[id], 0, -1) == -1) printf("Mix_PlayChannel: %s\n", SDL_GetError());
}

void Audio::ApplyMusicVolume() { Mix_VolumeMusic(MusicVolume); }

void Audio::ApplySoundVolume() {
    for (int channel = 0; channel < MixingChannels; ++channel) Mix_Volume(channel, SoundVolume);
    for (Mix_Chunk* sound : Sounds)
        if (sound) Mix_VolumeChunk(sound, SoundVolume);
}
