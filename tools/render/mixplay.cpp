// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
//
// brikka_mixplay: the crowd table. The sounds the game starts together, played through the
// game's own Audio::PlaySound and SDL_mixer (the game's settings, SDL's disk audio driver) over
// the loudest moment of a track, counting the samples that reach full scale and the most any
// sound was lowered for the others.
//
//   brikka_mixplay [--music-volume M] [--sound-volume S] [--plain] [--around K] [--clip-limit N]
//                  [--keep DIR] TRACK...
//
// For every track: one pass of it alone gives its peak and where it lies. For every group below:
// the group alone gives its own peak and where that lies; then the track is played again from its
// start with the group started so that the two peaks meet as nearly as the mixer's 512-sample
// chunks allow, and K chunks either side (K defaults to 1). Each line printed is
//   TRACK GROUP sounds PEAK (clipped A) music PEAK bound SUM clipped N gain G dB (SOUND)
// where A counts the group's own clipped samples, SUM is the two peaks added, N the clipped
// samples of the worst of the renders and G the lowest volume any sound of the group played at
// against the sound volume, in dB, and which sound that was. The last line sums the table up:
//   table M/S lowest-gain G dB (GROUP SOUND) clipped N
// with N the clipped samples of the worst renders added over every track and group.
// --plain plays the sounds as the game did before it shared the headroom (every channel at the
// sound volume), to measure what that gave; --keep writes each group alone as DIR/GROUP.wav.
// Every track must also stay within the peak the sharing leaves the music (MusicPeakAtFullVolume
// at its volume).
// Exit status 1 when a sound was lowered at all at volumes up to 96/96 or by more than 4 dB above
// them (LowestShare), or when more than N samples clipped over the table (N defaults to 0).
#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "audio/audio.h"
#include "audio/headroom.h"

namespace {

enum { Rate = 22050, ChunkSamples = 512 };

struct Start {
    int At;  // ms in the table below, samples in a render
    Uint8 Sound;
};

struct Group {
    const char* Name;
    std::vector<Start> Starts;
};

// What the game starts within one another's length. A line is removed every 110 ms after 420 ms
// of flashes, the four-lines chord follows the last line's 110 ms, a frame is 47 ms, a level-up
// or a new best blinks for 1.6 s before the game goes on, and the first picture after a clear
// that passes the best score blinks it at once.
const Group Groups[] = {
    {"four-lines-new-best",
     {{0, SoundLineCleared},
      {110, SoundLineCleared},
      {220, SoundLineCleared},
      {330, SoundLineCleared},
      {440, SoundStakkorCleared},
      {440, SoundNewTopHighScore}}},
    {"four-lines-moving-on",
     {{0, SoundLineCleared},
      {110, SoundLineCleared},
      {220, SoundLineCleared},
      {330, SoundLineCleared},
      {440, SoundStakkorCleared},
      {487, SoundMovePiece},
      {487, SoundPieceRotate},
      {487, SoundPieceDrop}}},
    {"four-lines-paused",
     {{0, SoundLineCleared},
      {110, SoundLineCleared},
      {220, SoundLineCleared},
      {330, SoundLineCleared},
      {440, SoundStakkorCleared},
      {487, SoundLevelUp}}},
    {"level-up-on-the-fourth-line",
     {{0, SoundLineCleared}, {110, SoundLineCleared}, {220, SoundLineCleared}, {330, SoundLevelUp}}},
    {"last-line-after-a-level-up",
     {{1930, SoundLineCleared}, {2040, SoundStakkorCleared}, {2040, SoundNewTopHighScore}, {2087, SoundMovePiece}}},
    {"landing-new-best", {{0, SoundPieceCollision}, {0, SoundNewTopHighScore}, {0, SoundMovePiece}}},
    {"panic-frame",
     {{0, SoundMovePiece},
      {0, SoundPieceRotate},
      {0, SoundPieceDrop},
      {0, SoundPieceCollision},
      {0, SoundDanger},
      {0, SoundIncomingLine}}},
    {"game-over-after-four-lines",
     {{0, SoundLineCleared},
      {110, SoundLineCleared},
      {220, SoundLineCleared},
      {330, SoundLineCleared},
      {440, SoundStakkorCleared},
      {440, SoundNewTopHighScore},
      {487, SoundMovePiece},
      {722, SoundMovePiece},
      {957, SoundMovePiece}}},
};

bool plain = false;

// The old way, kept to measure against: every channel and sound at the sound volume.
void PlayPlain(Uint8 id) {
    Mix_Volume(-1, audio->SoundVolume);
    for (Mix_Chunk* sound : audio->Sounds)
        if (sound) Mix_VolumeChunk(sound, audio->SoundVolume);
    Mix_PlayChannelTimed(-1, audio->Sounds[id], 0, -1);
}

// Shared with the audio thread, which starts every play from the post-mix hook so that each
// begins on a known chunk, as the game's do.
struct Render {
    Mix_Music* Music = nullptr;
    int MusicLoops = 1;
    std::vector<Start> Starts;  // in samples from the start of the render, in order
    long Limit = 0;             // samples to capture
    size_t Next = 0;
    bool Armed = false, Started = false, Done = false;
    std::vector<Sint16> Captured;
    // The lowest channel volume over the volume its sound was started at, and that sound.
    double LowestGain = 1.0;
    int LowestSound = -1;
};
Render* volatile current = nullptr;

void Hook(void*, Uint8* stream, int len) {
    Render* r = current;
    if (!r || !r->Armed || r->Done) return;
    const Sint16* samples = reinterpret_cast<const Sint16*>(stream);
    const long n = len / 2;
    if (r->Started) {
        r->Captured.insert(r->Captured.end(), samples, samples + n);
        if (static_cast<long>(r->Captured.size()) >= r->Limit) {
            r->Done = true;
            return;
        }
    } else {
        if (r->Music) Mix_PlayMusic(r->Music, r->MusicLoops);
        r->Started = true;
    }
    const long at = static_cast<long>(r->Captured.size());
    while (r->Next < r->Starts.size() && r->Starts[r->Next].At <= at) {
        const Uint8 id = r->Starts[r->Next++].Sound;
        if (plain) PlayPlain(id);
        else audio->PlaySound(id);
    }
    // The volumes the next chunk is mixed with: after any new play, and after the mixer's own
    // pass over the last one.
    for (int channel = 0; channel < MixingChannels; ++channel) {
        if (!Mix_Playing(channel) || audio->ChannelVolumes[channel] <= 0) continue;
        const double gain = static_cast<double>(Mix_Volume(channel, -1)) / audio->ChannelVolumes[channel];
        if (gain < r->LowestGain) {
            r->LowestGain = gain;
            r->LowestSound = -1;
            for (int id = 0; id < SoundCount; ++id)
                if (audio->Sounds[id] == Mix_GetChunk(channel)) r->LowestSound = id;
        }
    }
}

struct Played {
    std::vector<Sint16> Samples;
    double LowestGain;
    int LowestSound;
};

const char* const SoundNames[] = {"move",     "rotate",   "drop",      "collision", "line",  "four-lines",
                                  "level-up", "incoming", "game-over", "new-best",  "danger"};
static_assert(sizeof SoundNames / sizeof *SoundNames == SoundCount, "one name per sound");

double Db(double gain) { return gain > 0 ? 20.0 * std::log10(gain) : -200.0; }

// Plays `music` (if any) from its start and the group from sample `offset`, and captures
// `limit` samples; a track that ends earlier leaves silence.
Played Play(Mix_Music* music, const Group* group, long offset, long limit) {
    Render r;
    r.Music = music;
    r.Limit = limit;
    if (group)
        for (const Start& s : group->Starts)
            r.Starts.push_back({static_cast<int>(offset + static_cast<long>(s.At) * Rate / 1000), s.Sound});
    r.Captured.reserve(static_cast<size_t>(limit) + ChunkSamples);
    SDL_LockAudio();
    current = &r;
    r.Armed = true;
    SDL_UnlockAudio();
    for (;;) {
        SDL_LockAudio();
        const bool done =
            r.Done || (r.Started && r.Next == r.Starts.size() && !Mix_PlayingMusic() && Mix_Playing(-1) == 0);
        SDL_UnlockAudio();
        if (done) break;
        SDL_Delay(1);
    }
    SDL_LockAudio();
    current = nullptr;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    SDL_UnlockAudio();
    r.Captured.resize(static_cast<size_t>(limit), 0);
    return {r.Captured, r.LowestGain, r.LowestSound};
}

long PeakAt(const std::vector<Sint16>& x, int* peak) {
    long at = 0;
    *peak = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        const int v = x[i] < 0 ? -x[i] : x[i];
        if (v > *peak) {
            *peak = v;
            at = static_cast<long>(i);
        }
    }
    return at;
}

// A mono 16-bit WAV at the mixer's rate, for brikka_audiostat.
void WriteWav(const std::string& path, const std::vector<Sint16>& x) {
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return;
    auto put = [out](unsigned long v, int bytes) {
        for (int b = 0; b < bytes; ++b) std::fputc(static_cast<int>((v >> (8 * b)) & 0xFF), out);
    };
    const unsigned long bytes = 2UL * x.size();
    std::fwrite("RIFF", 1, 4, out);
    put(36 + bytes, 4);
    std::fwrite("WAVEfmt ", 1, 8, out);
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(Rate, 4);
    put(2UL * Rate, 4);
    put(2, 2);
    put(16, 2);
    std::fwrite("data", 1, 4, out);
    put(bytes, 4);
    for (Sint16 v : x) put(static_cast<Uint16>(v), 2);
    std::fclose(out);
}

// The most the music may reach at `volume` by the bound the sounds' sharing assumes.
int MusicBound(int volume) { return FullScale - SoundHeadroom(volume); }

long Clipped(const std::vector<Sint16>& x) {
    long n = 0;
    for (Sint16 v : x) n += v >= 32767 || v <= -32768;
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    int musicVolume = 128, soundVolume = 128, around = 1;
    long clipLimit = 0;
    const char* keep = nullptr;
    int i = 1;
    for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; ++i) {
        if (std::strcmp(argv[i], "--plain") == 0) plain = true;
        else if (i + 1 < argc && std::strcmp(argv[i], "--music-volume") == 0) musicVolume = std::atoi(argv[++i]);
        else if (i + 1 < argc && std::strcmp(argv[i], "--sound-volume") == 0) soundVolume = std::atoi(argv[++i]);
        else if (i + 1 < argc && std::strcmp(argv[i], "--around") == 0) around = std::atoi(argv[++i]);
        else if (i + 1 < argc && std::strcmp(argv[i], "--clip-limit") == 0) clipLimit = std::atol(argv[++i]);
        else if (i + 1 < argc && std::strcmp(argv[i], "--keep") == 0) keep = argv[++i];
        else {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            return 2;
        }
    }
    if (i == argc) {
        std::fprintf(stderr,
                     "usage: brikka_mixplay [--music-volume M] [--sound-volume S] [--plain] [--around K] "
                     "[--clip-limit N] [--keep DIR] TRACK...\n");
        return 2;
    }
    // The mix is taken from the post-mix hook; the driver's own file is not needed.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    Mix_SetPostMix(Hook, nullptr);
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(Rate, AUDIO_S16LSB, 1, ChunkSamples) != 0) {
        std::fprintf(stderr, "audio: %s\n", SDL_GetError());
        return 1;
    }
    Mix_AllocateChannels(MixingChannels);
    audio = new Audio;
    audio->MusicVolume = musicVolume;
    audio->SoundVolume = soundVolume;
    audio->LoadSounds();
    audio->ApplySoundVolume();
    int status = 0;
    long tableClipped = 0;
    double tableGain = 1.0;
    std::string tableLowest = "none";
    for (; i < argc; ++i) {
        const char* file = argv[i];
        std::string name = file;
        name = name.substr(name.find_last_of('/') + 1);
        name = name.substr(0, name.find('.'));
        Mix_Music* music = Mix_LoadMUS(file);
        if (!music) {
            std::fprintf(stderr, "%s: %s\n", file, Mix_GetError());
            status = 1;
            continue;
        }
        Mix_VolumeMusic(musicVolume);
        int musicPeak = 0;
        const long musicAt = PeakAt(Play(music, nullptr, 0, 400L * Rate).Samples, &musicPeak);
        // The sounds' share is worked out from this bound, so every track must keep to it.
        if (musicPeak > MusicBound(musicVolume)) {
            std::printf("%s peaks at %d, above the %d the sounds leave it\n", name.c_str(), musicPeak,
                        MusicBound(musicVolume));
            status = 1;
        }
        for (const Group& group : Groups) {
            int soundsPeak = 0;
            const long groupLength = static_cast<long>(group.Starts.back().At) * Rate / 1000 + 3L * Rate;
            const Played alone = Play(nullptr, &group, 0, groupLength);
            const long soundsAt = PeakAt(alone.Samples, &soundsPeak);
            const long aloneClipped = Clipped(alone.Samples);
            if (keep) WriteWav(std::string(keep) + "/" + group.Name + ".wav", alone.Samples);
            long worst = 0;
            double gain = alone.LowestGain;
            int lowest = alone.LowestSound;
            const long meet = (musicAt - soundsAt) / ChunkSamples;
            for (long k = meet - around; k <= meet + around; ++k) {
                if (k < 0) continue;
                const long offset = k * ChunkSamples;
                const Played mix = Play(music, &group, offset, offset + groupLength);
                const long clipped = Clipped(mix.Samples);
                if (clipped > worst) worst = clipped;
                if (mix.LowestGain < gain) gain = mix.LowestGain, lowest = mix.LowestSound;
            }
            const char* sound = lowest >= 0 ? SoundNames[lowest] : "none";
            std::printf("%s %s sounds %d (clipped %ld) music %d bound %d clipped %ld gain %.2f dB (%s)\n", name.c_str(),
                        group.Name, soundsPeak, aloneClipped, musicPeak, soundsPeak + musicPeak, worst, Db(gain),
                        sound);
            std::fflush(stdout);
            tableClipped += worst > aloneClipped ? worst : aloneClipped;
            if (gain < tableGain) tableGain = gain, tableLowest = std::string(group.Name) + " " + sound;
        }
        Mix_FreeMusic(music);
    }
    std::printf("table %d/%d lowest-gain %.2f dB (%s) clipped %ld\n", musicVolume, soundVolume, Db(tableGain),
                tableLowest.c_str(), tableClipped);
    // Up to 96/96 no sound is lowered; above, none further than its lowest share of the loudest
    // sound volume (rounding makes that share a touch different for other volumes).
    if (!plain) {
        const bool lowers = MayLower(musicVolume, soundVolume);
        const double floor = static_cast<double>(LowestShare(soundVolume)) / (soundVolume > 0 ? soundVolume : 1);
        if ((!lowers && tableGain < 1.0) || (lowers && tableGain < floor - 1e-9)) {
            std::printf("FAIL a sound was lowered to %.2f dB\n", Db(tableGain));
            status = 1;
        }
    }
    if (tableClipped > clipLimit) {
        std::printf("FAIL %ld samples clipped over the table, at most %ld\n", tableClipped, clipLimit);
        status = 1;
    }
    audio->FreeSounds();
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_Quit();
    return status;
}
