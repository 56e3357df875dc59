// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Loaded into the real game with LD_PRELOAD by the input timing test: writes the monotonic time
// of every input poll (SDL_PumpEvents) and of every picture put on screen (SDL_Flip,
// SDL_UpdateRect, SDL_UpdateRects) and of the start of its shut-down (SDL_Quit) to the file
// $BRIKKA_FLIP_PROBE, one line each: "poll <seconds>", "flip <seconds>" or "quit <seconds>".
// The game itself is not changed.
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static FILE* probe;

static void Note(const char* kind) {
    if (!probe) {
        const char* path = getenv("BRIKKA_FLIP_PROBE");
        if (!path || !(probe = fopen(path, "w"))) return;
        setvbuf(probe, NULL, _IOLBF, 0);
    }
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    fprintf(probe, "%s %ld.%09ld\n", kind, (long)now.tv_sec, now.tv_nsec);
}

static void* Real(const char* name) { return dlsym(RTLD_NEXT, name); }

void SDL_PumpEvents(void) {
    static void (*real)(void);
    if (!real) *(void**)&real = Real("SDL_PumpEvents");
    Note("poll");
    real();
}

int SDL_Flip(SDL_Surface* screen) {
    static int (*real)(SDL_Surface*);
    if (!real) *(void**)&real = Real("SDL_Flip");
    int result = real(screen);
    Note("flip");
    return result;
}

void SDL_UpdateRect(SDL_Surface* screen, Sint32 x, Sint32 y, Uint32 w, Uint32 h) {
    static void (*real)(SDL_Surface*, Sint32, Sint32, Uint32, Uint32);
    if (!real) *(void**)&real = Real("SDL_UpdateRect");
    real(screen, x, y, w, h);
    Note("flip");
}

void SDL_UpdateRects(SDL_Surface* screen, int count, SDL_Rect* rects) {
    static void (*real)(SDL_Surface*, int, SDL_Rect*);
    if (!real) *(void**)&real = Real("SDL_UpdateRects");
    real(screen, count, rects);
    Note("flip");
}

void SDL_Quit(void) {
    static void (*real)(void);
    if (!real) *(void**)&real = Real("SDL_Quit");
    Note("quit");
    real();
}
