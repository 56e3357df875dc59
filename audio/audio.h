// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Music tracks and sound effects with their two volumes.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include "audio/headroom.h"

enum MusicId : Uint8 {
    MusicOpening,         // 0: loaded only
    MusicTitle,           // 1: title and menus
    MusicBrikka,          // 2: in-game track 1
    MusicFinalCountdown,  // 3: in-game track 2
    MusicInGame03,        // 4
    MusicInGame04,        // 5
    MusicInGame05,        // 6
    MusicInGame06,        // 7
    MusicInGame07,        // 8
    MusicInGame08,        // 9
    MusicInGame09,        // 10
    MusicInGame10,        // 11: in-game track 10
    MusicHighScores,      // 12
    MusicNewTopScore,     // 13: name entry after a new best score
    MusicNewHighScore,    // 14: name entry after places 2 to 5
    MusicStravokLevel7,   // 15: panic mode from level 7
    MusicStaff,           // 16: staff roll, played once
    MusicCount
};

enum SoundId : Uint8 {
    SoundMovePiece,        // 0
    SoundPieceRotate,      // 1
    SoundPieceDrop,        // 2: also every menu click
    SoundPieceCollision,   // 3
    SoundLineCleared,      // 4
    SoundStakkorCleared,   // 5
    SoundLevelUp,          // 6
    SoundIncomingLine,     // 7
    SoundGameOver,         // 8
    SoundNewTopHighScore,  // 9
    SoundDanger,           // 10
    SoundCount
};

enum { MixingChannels = 16, InGameTrackCount = 10 };

// Both volumes before a settings file says otherwise (SDL_mixer's scale is 0 to 128).
enum { DefaultVolume = 64 };

class Audio {
public:
    Audio();
    virtual ~Audio();  // releases nothing: FreeMusic and FreeSounds do

    void LoadMusic();          // start-up, after the mixer is opened (or failed to open)
    void LoadSounds();         // start-up, after the 16 channels are allocated
    void MeasureSoundPeaks();  // by LoadSounds, once the sounds are in
    void FreeMusic();          // shut-down
    void FreeSounds();         // shut-down
    void PlayMusic(Uint8 id, int loops);
    // On the first free channel. Sounds that play at once share what the music leaves below full
    // scale: a sound that starts lowers the ones playing, and itself, only as far as they need.
    void PlaySound(Uint8 id);
    // The largest sample of `sound` in each block of PeakBlockSamples from `played` samples on, from
    // SoundPeaks (0 past its end); FullScale all along for a sound not ours.
    void PeaksAhead(const Mix_Chunk* sound, Uint32 played, Uint16 ahead[PeakBlocks]) const;
    // The mixer's thread, after every chunk of `samples`: the lowered sounds come back up to their
    // shares among the ones still playing, as the others fade and end.
    void RaiseShares(Uint32 samples);
    // Applied at once by the options screen.
    void ApplyMusicVolume();
    void ApplySoundVolume();

    Mix_Music* Music[MusicCount];
    Uint8 MusicStarted = MusicCount;  // the MusicId PlayMusic started last, MusicCount before any
    Sint32 MusicVolume;
    Uint8 InGameTrack;  // 0..9, played as music id InGameTrack + 2
    Mix_Chunk* Sounds[SoundCount];
    Sint32 SoundVolume;
    // The largest sample of each sound in each of its blocks, as the mixer holds it; the last block
    // holds the largest of all the rest.
    Uint16 SoundPeaks[SoundCount][PeakBlocks];
    Uint32 SoundBlocks[SoundCount];         // how many blocks each sound spans
    Sint32 ChannelVolumes[MixingChannels];  // the sound volume each channel's sound was started at
    Uint32 ChannelStarts[MixingChannels];   // MixedSamples when each channel's sound started
    Uint32 MixedSamples;                    // by the mixer since it opened; wraps after two days
    Sint32 SharedHeadroom;                  // what the music leaves the sounds, as last applied
    bool Lowering;                          // whether the volumes, as last applied, let a crowd be lowered
    int SampleBytes;                        // of one sample of every channel, as the mixer opened
};

extern Audio* audio;
