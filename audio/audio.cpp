// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Playing tracks and sound effects, and applying the two volumes.
#include "audio/audio.h"

#include <cstdio>

// Without a sound device (start-up said so once) there is nothing to play and nothing more to say.
static bool SoundDeviceOpen() { return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0; }

// The volume is applied again on every play, so a change from the options screen or the
// settings file always holds for the next track.
void Audio::PlayMusic(Uint8 id, int loops) {
    if (!SoundDeviceOpen()) return;
    if (Mix_PlayingMusic() == 1) Mix_HaltMusic();  // so the same track restarts from its beginning
    ApplyMusicVolume();
    MusicStarted = id;
    if (Mix_PlayMusic(Music[id], loops) == -1) printf("Mix_PlayMusic: %s\n", SDL_GetError());
}

namespace {

// The channels sounding, and `starting` with `sound` if it is not -1, each with its share of the
// headroom, worked out from the volume its sound was started at. Returns how many. At volumes
// that may not lower a crowd, every share is that volume.
int Shares(const Audio& a, int starting, const Mix_Chunk* sound, SoundingChannel shares[], int which[],
           Sint32 headroom) {
    const int channelCount = Mix_AllocateChannels(-1);
    int count = 0;
    for (int channel = 0; channel < channelCount && count < MixingChannels; ++channel) {
        const bool starts = channel == starting;
        if (!starts && !Mix_Playing(channel)) continue;
        const Mix_Chunk* chunk = starts ? sound : Mix_GetChunk(channel);
        SoundingChannel& share = shares[count];
        a.PeaksAhead(chunk, starts ? 0 : a.MixedSamples - a.ChannelStarts[channel], share.Ahead);
        share.SoundVolume = chunk ? chunk->volume : 0;
        share.Volume = starts ? a.SoundVolume : a.ChannelVolumes[channel];
        which[count++] = channel;
    }
    if (a.Lowering) ShareHeadroom(shares, count, headroom);
    return count;
}

// A volume raised while sounds play (from the options screen) must not lift a crowd past full
// scale: each sounding channel is set down to its share at once if it is above it.
void LowerToShares(const Audio& a) {
    SoundingChannel shares[MixingChannels];
    int which[MixingChannels];
    const int count = Shares(a, -1, nullptr, shares, which, a.SharedHeadroom);
    for (int i = 0; i < count; ++i)
        if (Mix_Volume(which[i], -1) > shares[i].Volume) Mix_Volume(which[i], shares[i].Volume);
}

}  // namespace

// The mixer adds each channel to the music and clips at every add, so nothing after the mix
// could undo a clipped sum: the sounds are kept below full scale before they are added.
void Audio::PlaySound(Uint8 id) {
    if (!SoundDeviceOpen()) return;
    for (Mix_Chunk* sound : Sounds)
        if (sound) Mix_VolumeChunk(sound, SoundVolume);
    // Held through the play, so the mixer never adds the new sound before the others are lowered.
    SDL_LockAudio();
    // The first free channel, as the mixer would take it. When all are busy there is none: the
    // play then reports it and the sound is simply not heard.
    const int channelCount = Mix_AllocateChannels(-1);
    int channel = -1;
    for (int c = channelCount - 1; c >= 0; --c)
        if (!Mix_Playing(c)) {
            // An idle channel takes the sound volume again, so a change holds for the next sound.
            Mix_Volume(c, SoundVolume);
            channel = c;
        }
    // Taken again here as well, so a volume set without its apply routine still counts.
    SharedHeadroom = SoundHeadroom(MusicVolume);
    Lowering = MayLower(MusicVolume, SoundVolume);
    if (channel >= 0 && Sounds[id]) {
        SoundingChannel shares[MixingChannels];
        int which[MixingChannels];
        const int count = Shares(*this, channel, Sounds[id], shares, which, SharedHeadroom);
        // A channel still coming back up from an earlier crowd keeps its lower volume.
        for (int i = 0; i < count; ++i)
            if (which[i] == channel || Mix_Volume(which[i], -1) > shares[i].Volume)
                Mix_Volume(which[i], shares[i].Volume);
        ChannelVolumes[channel] = SoundVolume;
        // Its first sample is the next one the mixer makes.
        ChannelStarts[channel] = MixedSamples;
    }
    const int played = Mix_PlayChannelTimed(channel, Sounds[id], 0, -1);
    SDL_UnlockAudio();
    if (played == -1) printf("Mix_PlayChannel: %s\n", SDL_GetError());
}

void Audio::RaiseShares(Uint32 samples) {
    MixedSamples += samples;
    // A share is never above the volume its sound started at, so with no sound below that there is
    // nothing to raise: the usual case (music alone, or sounds that never crowded), kept cheap.
    bool lowered = false;
    for (int channel = 0; channel < MixingChannels && !lowered; ++channel)
        lowered = Mix_Playing(channel) && Mix_Volume(channel, -1) < ChannelVolumes[channel];
    if (!lowered) return;
    SoundingChannel shares[MixingChannels];
    int which[MixingChannels];
    const int count = Shares(*this, -1, nullptr, shares, which, SharedHeadroom);
    for (int i = 0; i < count; ++i) {
        const int volume = Mix_Volume(which[i], -1);
        if (volume < shares[i].Volume) Mix_Volume(which[i], RaisedVolume(volume, shares[i].Volume));
    }
}

// A sound that is not one of ours is taken to reach full scale all along. A sound whose place
// falls between two blocks takes, for each block ahead, the larger of the two it overlaps.
void Audio::PeaksAhead(const Mix_Chunk* sound, Uint32 played, Uint16 ahead[PeakBlocks]) const {
    int id = 0;
    while (id < SoundCount && (!sound || Sounds[id] != sound)) ++id;
    for (int k = 0; k < PeakBlocks; ++k) ahead[k] = sound && id == SoundCount ? FullScale : 0;
    if (id == SoundCount) return;
    const Uint32 first = played / PeakBlockSamples;
    const Uint32 spans = played % PeakBlockSamples ? 2 : 1;
    for (Uint32 k = 0; k < PeakBlocks; ++k)
        for (Uint32 block = first + k; block < first + k + spans && block < SoundBlocks[id]; ++block) {
            const Uint16 peak = SoundPeaks[id][block < PeakBlocks ? block : PeakBlocks - 1];
            if (peak > ahead[k]) ahead[k] = peak;
        }
}

// Both take the audio lock: the mixer's thread reads what they write (SharedHeadroom, the channels'
// volumes) after every chunk.
void Audio::ApplyMusicVolume() {
    SDL_LockAudio();
    Mix_VolumeMusic(MusicVolume);
    SharedHeadroom = SoundHeadroom(MusicVolume);
    Lowering = MayLower(MusicVolume, SoundVolume);
    LowerToShares(*this);
    SDL_UnlockAudio();
}

void Audio::ApplySoundVolume() {
    SDL_LockAudio();
    for (int channel = 0; channel < MixingChannels; ++channel) {
        Mix_Volume(channel, SoundVolume);
        ChannelVolumes[channel] = SoundVolume;
    }
    for (Mix_Chunk* sound : Sounds)
        if (sound) Mix_VolumeChunk(sound, SoundVolume);
    Lowering = MayLower(MusicVolume, SoundVolume);
    LowerToShares(*this);
    SDL_UnlockAudio();
}
