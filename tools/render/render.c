/* SPDX-License-Identifier: GPL-3.0-or-later
 * SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
 *
 * brikka_render: plays a track or a sound through SDL_mixer exactly as the game opens it
 * (22050 Hz, signed 16-bit little-endian, mono, 512-sample chunks, 16 channels) and keeps what
 * the mixer produced as a WAV file. SDL's disk audio driver writes the mix to a file as fast as
 * it is made, so a two-minute track renders in a second or two.
 *
 *   brikka_render [--volume V] [--loops N] [--seconds S] [--pass [--after A]] music FILE OUT.wav
 *   brikka_render [--volume V] sound FILE OUT.wav
 *
 * music: Mix_PlayMusic(FILE, N) at Mix_VolumeMusic(V) (defaults 64 and -1), for S seconds or until
 *        the mixer stops it, whichever comes first (S defaults to 600).
 *        --pass first plays the track once (into nothing) and prints "pass SAMPLES": the sample at
 *        which the mixer ends the first pass, and so where a looping play starts it again.
 * sound: Mix_PlayChannelTimed(-1, FILE, 0, -1) with the channel and the sound at volume V (64),
 *        until it has finished.
 * Both print "samples N" for the length written.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { kRate = 22050, kChunk = 512, kChannels = 16 };

/* Counted in the post-mix hook, that is on the audio thread after every chunk. The play is
 * started from that hook too, so it begins exactly on the next chunk and g_started says where:
 * the driver has been writing silence since the mixer opened. */
static volatile long g_mixed;
static volatile long g_music_ended = -1;
static volatile long g_started = -1;
static int (*g_start)(void);
static int g_start_status;

/* What the mixer handed the driver since the play began, to find the play in the driver's file. */
static Sint16* g_capture;
static long g_capture_size;

static void CountMixed(void* udata, Uint8* stream, int len) {
    (void)udata;
    if (g_started >= 0 && g_capture) {
        long at = g_mixed - g_started, n = len / 2;
        if (at + n > g_capture_size) n = g_capture_size - at;
        if (n > 0) memcpy(g_capture + at, stream, (size_t)n * 2);
    }
    g_mixed += len / 2;
    if (g_start && g_started < 0) {
        g_start_status = g_start();
        g_started = g_mixed;
    }
}

/* What the hook starts. */
static Mix_Music* g_music;
static Mix_Chunk* g_chunk;
static int g_loops;
static int StartMusic(void) { return Mix_PlayMusic(g_music, g_loops); }
static int StartSound(void) { return Mix_PlayChannelTimed(-1, g_chunk, 0, -1) < 0 ? -1 : 0; }

/* Starts the play from the audio thread and waits until it has begun. */
static int StartPlay(int (*start)(void)) {
    g_start = start;
    while (g_started < 0) SDL_Delay(1);
    return g_start_status;
}

static void MusicEnded(void) {
    if (g_music_ended < 0) g_music_ended = g_mixed;
}

static int Open(const char* raw_path) {
    /* The disk driver is chosen here, whatever the caller's environment says (the test suite
     * runs with the dummy driver). A delay of 0 lets it render as fast as it can. */
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw_path, 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    g_mixed = 0;
    g_music_ended = -1;
    g_started = -1;
    g_start = NULL;
    /* Hooked before the mixer opens: the driver starts mixing at once, and every chunk it
     * writes must be counted for the play to be found in its file. */
    Mix_SetPostMix(CountMixed, NULL);
    if (SDL_Init(SDL_INIT_AUDIO) != 0) {
        fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return -1;
    }
    if (Mix_OpenAudio(kRate, AUDIO_S16LSB, 1, kChunk) != 0) {
        fprintf(stderr, "Mix_OpenAudio: %s\n", Mix_GetError());
        SDL_Quit();
        return -1;
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&freq, &format, &channels) || freq != kRate || format != AUDIO_S16LSB || channels != 1) {
        fprintf(stderr, "the mixer opened %d Hz, format %#x, %d channels\n", freq, format, channels);
        Mix_CloseAudio();
        SDL_Quit();
        return -1;
    }
    Mix_AllocateChannels(kChannels);
    return 0;
}

static void Close(void) {
    Mix_SetPostMix(NULL, NULL);
    Mix_CloseAudio();
    SDL_Quit();
}

static void Write32(FILE* f, unsigned long v) {
    for (int i = 0; i < 4; ++i) fputc((int)((v >> (8 * i)) & 0xFF), f);
}

static void Write16(FILE* f, unsigned v) {
    fputc((int)(v & 0xFF), f);
    fputc((int)((v >> 8) & 0xFF), f);
}

/* Writes `samples` samples of the capture as a WAV file. */
static int WriteWav(const char* wav_path, long samples) {
    FILE* out = fopen(wav_path, "wb");
    if (!out) {
        fprintf(stderr, "cannot open %s\n", wav_path);
        return -1;
    }
    const unsigned long bytes = (unsigned long)samples * 2UL;
    fwrite("RIFF", 1, 4, out);
    Write32(out, 36UL + bytes);
    fwrite("WAVEfmt ", 1, 8, out);
    Write32(out, 16);
    Write16(out, 1);
    Write16(out, 1);
    Write32(out, kRate);
    Write32(out, kRate * 2UL);
    Write16(out, 2);
    Write16(out, 16);
    fwrite("data", 1, 4, out);
    Write32(out, bytes);
    /* Little-endian samples, as the mixer made them (AUDIO_S16LSB). */
    for (long i = 0; i < samples; ++i) Write16(out, (unsigned)(Uint16)g_capture[i]);
    return fclose(out) != 0 ? -1 : 0;
}

/* Where the captured play begins in the driver's file, or -1; `written` gets the file's length
 * in samples. */
static long FindPlay(const char* raw_path, long length, long* written_out) {
    FILE* f = fopen(raw_path, "rb");
    if (!f) return -1;
    fseek(f, 0, SEEK_END);
    long written = ftell(f) / 2;
    *written_out = written;
    Sint16* data = malloc((size_t)written * 2 + 2);
    fseek(f, 0, SEEK_SET);
    long got = data ? (long)fread(data, 2, (size_t)written, f) : 0;
    fclose(f);
    long first = 0;
    while (first < length && g_capture[first] == 0) ++first;
    long found = -1;
    for (long chunk = 0; found < 0 && chunk + first + (length - first) <= got; ++chunk) {
        if (first == length || memcmp(data + chunk + first, g_capture + first, (size_t)(length - first) * 2) == 0)
            found = chunk;
    }
    free(data);
    return found;
}

/* Waits until `done` says so, or until `limit` samples of the play have been mixed. */
static void WaitFor(int (*done)(void), long limit) {
    while (g_mixed - g_started < limit && !done()) SDL_Delay(1);
}

static int MusicStopped(void) { return !Mix_PlayingMusic(); }
static int SoundsStopped(void) { return Mix_Playing(-1) == 0; }

/* Plays the track once into nothing and gives the sample at which the mixer ended it. */
static long MeasurePass(const char* file, long limit) {
    if (Open("/dev/null") != 0) return -1;
    Mix_Music* music = Mix_LoadMUS(file);
    long pass = -1;
    if (music) {
        Mix_HookMusicFinished(MusicEnded);
        Mix_VolumeMusic(MIX_MAX_VOLUME);
        g_music = music;
        g_loops = 1;
        if (StartPlay(StartMusic) == 0) {
            while (g_music_ended < 0 && g_mixed - g_started < limit) SDL_Delay(1);
            if (g_music_ended >= 0) pass = g_music_ended - g_started;
        }
        Mix_HookMusicFinished(NULL);
        Mix_HaltMusic();
        Mix_FreeMusic(music);
    } else {
        fprintf(stderr, "Mix_LoadMUS(%s): %s\n", file, Mix_GetError());
    }
    Close();
    return pass;
}

int main(int argc, char** argv) {
    int volume = 64, loops = -1, pass = 0;
    double seconds = 600.0, after = -1.0;
    int i = 1;
    for (; i < argc && strncmp(argv[i], "--", 2) == 0; ++i) {
        if (strcmp(argv[i], "--pass") == 0) {
            pass = 1;
        } else if (i + 1 < argc && strcmp(argv[i], "--volume") == 0) {
            volume = atoi(argv[++i]);
        } else if (i + 1 < argc && strcmp(argv[i], "--loops") == 0) {
            loops = atoi(argv[++i]);
        } else if (i + 1 < argc && strcmp(argv[i], "--after") == 0) {
            after = atof(argv[++i]);
        } else if (i + 1 < argc && strcmp(argv[i], "--seconds") == 0) {
            seconds = atof(argv[++i]);
        } else {
            fprintf(stderr, "unknown option %s\n", argv[i]);
            return 2;
        }
    }
    if (argc - i != 3 || (strcmp(argv[i], "music") != 0 && strcmp(argv[i], "sound") != 0)) {
        fprintf(stderr,
                "usage: brikka_render [--volume V] [--loops N] [--seconds S] [--pass [--after A]] music FILE "
                "OUT.wav\n       brikka_render [--volume V] sound FILE OUT.wav\n");
        return 2;
    }
    const int is_music = strcmp(argv[i], "music") == 0;
    const char* file = argv[i + 1];
    const char* wav = argv[i + 2];
    long limit = (long)(seconds * kRate);

    if (is_music && pass) {
        long at = MeasurePass(file, limit);
        if (at < 0) {
            fprintf(stderr, "%s did not end within %.0f s\n", file, seconds);
            return 1;
        }
        printf("pass %ld\n", at);
        if (after >= 0) limit = at + (long)(after * kRate);
    }

    char raw[4096];
    snprintf(raw, sizeof raw, "%s.raw", wav);
    g_capture_size = limit + 4L * kChunk;
    g_capture = calloc((size_t)g_capture_size, sizeof(Sint16));
    if (!g_capture) return 1;
    if (Open(raw) != 0) return 1;
    long length = -1;
    int status = 0;
    if (is_music) {
        Mix_Music* music = Mix_LoadMUS(file);
        if (!music) {
            fprintf(stderr, "Mix_LoadMUS(%s): %s\n", file, Mix_GetError());
            status = 1;
        } else {
            Mix_HookMusicFinished(MusicEnded);
            Mix_VolumeMusic(volume);
            g_music = music;
            g_loops = loops;
            if (StartPlay(StartMusic) != 0) {
                fprintf(stderr, "Mix_PlayMusic: %s\n", Mix_GetError());
                status = 1;
            } else {
                WaitFor(MusicStopped, limit);
                length = g_music_ended >= 0 ? g_music_ended - g_started : limit;
            }
            Mix_HookMusicFinished(NULL);
            Mix_HaltMusic();
            Mix_FreeMusic(music);
        }
    } else {
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(file, "rb"), 1);
        if (!chunk) {
            fprintf(stderr, "Mix_LoadWAV_RW(%s): %s\n", file, Mix_GetError());
            status = 1;
        } else {
            Mix_Volume(-1, volume);
            Mix_VolumeChunk(chunk, volume);
            g_chunk = chunk;
            if (StartPlay(StartSound) != 0) {
                fprintf(stderr, "Mix_PlayChannel: %s\n", Mix_GetError());
                status = 1;
            } else {
                /* The chunk is mixed whole: its length, rounded up to the next mixer chunk. */
                WaitFor(SoundsStopped, limit);
                length = (long)(chunk->alen / 2);
            }
            Mix_HaltChannel(-1);
            Mix_FreeChunk(chunk);
        }
    }
    /* Let the driver flush what it mixed before its file is read. */
    long have = g_mixed - g_started;
    Close();
    if (status == 0 && length > have) length = have;
    /* What the mixer handed to SDL is what the WAV holds. The driver's file must hold the same
     * samples: it also has silence of its own from while the mixer was paused (at the start and
     * on closing), so the play is looked for in it. A compatibility layer that converts to its
     * device's own format (SDL 1.2 on SDL 2 writes 44.1 kHz stereo) cannot match sample for
     * sample; that is reported and the mixer's own output is kept. */
    long written = 0;
    long at = status == 0 ? FindPlay(raw, length, &written) : 0;
    if (status == 0 && at < 0) {
        if (written < 3 * g_mixed) {
            fprintf(stderr, "the driver's file does not hold what the mixer produced\n");
            status = 1;
        } else {
            fprintf(stderr,
                    "note: the driver converted the mix (%ld samples written for %ld "
                    "mixed); the WAV holds the mixer's output\n",
                    written, g_mixed);
        }
    }
    if (status == 0 && WriteWav(wav, length) != 0) status = 1;
    remove(raw);
    free(g_capture);
    if (status == 0) printf("samples %ld\n", length);
    return status;
}
