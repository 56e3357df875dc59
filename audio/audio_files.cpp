// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The tracks and sound effects: which file each comes from, loading and releasing them.
#include <cstdio>

#include "audio/audio.h"

namespace {

// clang-format off
// file                                              played
const char* const MusicFiles[] = {
    "data/music/Opening_Music.ogg",                // MusicOpening: loaded only (Ogg Vorbis)
    "data/music/Title_Screen_Music.mod",           // MusicTitle: title and menus
    "data/music/Brikka_Music.mod",                 // MusicBrikka: in-game track 1
    "data/music/Final_Countdown_Music.mod",        // MusicFinalCountdown: in-game track 2
    "data/music/In-Game_Music_03.mod",             // MusicInGame03
    "data/music/In-Game_Music_04.mod",             // MusicInGame04
    "data/music/In-Game_Music_05.mod",             // MusicInGame05
    "data/music/In-Game_Music_06.mod",             // MusicInGame06
    "data/music/In-Game_Music_07.mod",             // MusicInGame07
    "data/music/In-Game_Music_08.mod",             // MusicInGame08
    "data/music/In-Game_Music_09.mod",             // MusicInGame09
    "data/music/In-Game_Music_10.mod",             // MusicInGame10: in-game track 10
    "data/music/High_Scores_Screen_Display.mod",   // MusicHighScores
    "data/music/NewNumber1Score.mod",              // MusicNewTopScore: name entry, new best score
    "data/music/NewHighScore2nd-5th.mod",          // MusicNewHighScore: name entry, places 2 to 5
    "data/music/StravokMode_Level_7.mod",          // MusicStravokLevel7: panic mode from level 7
    "data/music/Staff_Screen.mod",                 // MusicStaff: staff roll, once
};
// clang-format on
static_assert(sizeof MusicFiles / sizeof *MusicFiles == MusicCount, "one file per track");

// clang-format off
// file                                              played on
const char* const SoundFiles[] = {
    "data/sounds/Move_Piece.wav",           // SoundMovePiece: sideways move, game-over flashes
    "data/sounds/Piece_Rotate.wav",         // SoundPieceRotate
    "data/sounds/Piece_Drop.wav",           // SoundPieceDrop: a row down, every menu action
    "data/sounds/Piece_Collision.wav",      // SoundPieceCollision: landing, game-over text done
    "data/sounds/Line_Cleared.wav",         // SoundLineCleared
    "data/sounds/Stakkor_Cleared.wav",      // SoundStakkorCleared: four lines at once
    "data/sounds/Level_Up.wav",             // SoundLevelUp: also pause, resume, track change
    "data/sounds/Incoming_Line.wav",        // SoundIncomingLine
    "data/sounds/Game_Over.wav",            // SoundGameOver
    "data/sounds/New_Top_High_Score.wav",   // SoundNewTopHighScore
    "data/sounds/Danger.wav",               // SoundDanger
};
// clang-format on
static_assert(sizeof SoundFiles / sizeof *SoundFiles == SoundCount, "one file per sound");

// Run by the mixer after each chunk, with the audio locked; the chunk itself is left as it is.
void RaiseSharesAfterMixing(int, void*, int bytes, void* playing) {
    Audio& a = *static_cast<Audio*>(playing);
    a.RaiseShares(static_cast<Uint32>(bytes / a.SampleBytes));
}

}  // namespace

// A track that fails stays empty; playing it later reports and plays nothing.
void Audio::LoadMusic() {
    for (int id = 0; id < MusicCount; ++id) {
        Music[id] = Mix_LoadMUS(MusicFiles[id]);
        if (!Music[id]) fprintf(stderr, "Couldn't load %s: %s\n", "Music", SDL_GetError());
    }
    ApplyMusicVolume();
}

void Audio::LoadSounds() {
    for (int id = 0; id < SoundCount; ++id) {
        Sounds[id] = Mix_LoadWAV_RW(SDL_RWFromFile(SoundFiles[id], "rb"), 1);
        if (!Sounds[id]) fprintf(stderr, "Couldn't load %s: %s\n", "Sound", SDL_GetError());
    }
    MeasureSoundPeaks();
    // Once: loading again (the tests do) must not add a second one. The game has no other.
    Mix_UnregisterAllEffects(MIX_CHANNEL_POST);
    Mix_RegisterEffect(MIX_CHANNEL_POST, RaiseSharesAfterMixing, nullptr, this);
}

// The mixer holds a sound in its own format; one it cannot read as 16-bit samples counts as
// reaching full scale all through.
void Audio::MeasureSoundPeaks() {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    const bool open = Mix_QuerySpec(&rate, &format, &channels) != 0;
    const bool readable = open && (format == AUDIO_S16LSB || format == AUDIO_S16MSB) && channels > 0;
    SampleBytes = readable ? 2 * channels : 2;
    for (int id = 0; id < SoundCount; ++id) {
        Uint16* peaks = SoundPeaks[id];
        for (int block = 0; block < PeakBlocks; ++block) peaks[block] = 0;
        SoundBlocks[id] = 0;
        const Mix_Chunk* sound = Sounds[id];
        if (!sound) continue;
        if (!readable) {
            for (int block = 0; block < PeakBlocks; ++block) peaks[block] = FullScale;
            SoundBlocks[id] = 0xFFFFFFFF;
            continue;
        }
        // Each block's own largest sample (every channel of a sample counts), the last block
        // taking all the rest.
        const int low = format == AUDIO_S16LSB ? 0 : 1;
        const Uint32 blockBytes = static_cast<Uint32>(PeakBlockSamples * SampleBytes);
        SoundBlocks[id] = (sound->alen + blockBytes - 1) / blockBytes;
        for (Uint32 at = 0; at + 1 < sound->alen; at += 2) {
            const int sample = static_cast<Sint16>(sound->abuf[at + low] | sound->abuf[at + 1 - low] << 8);
            const int magnitude = sample < 0 ? -sample : sample;
            const Uint32 block = at / blockBytes < PeakBlocks ? at / blockBytes : PeakBlocks - 1;
            if (magnitude > peaks[block]) peaks[block] = static_cast<Uint16>(magnitude);
        }
    }
}

void Audio::FreeMusic() {
    Mix_HaltMusic();
    for (Mix_Music*& track : Music) {
        if (track) Mix_FreeMusic(track);
        track = nullptr;
    }
}

void Audio::FreeSounds() {
    Mix_UnregisterAllEffects(MIX_CHANNEL_POST);
    Mix_HaltChannel(-1);
    for (Mix_Chunk*& sound : Sounds) {
        if (sound) Mix_FreeChunk(sound);
        sound = nullptr;
    }
}
