// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
/* Prints which SDL 1.2 library this process loaded: the version it reports (SDL_Linked_Version),
 * the version the game was built against, and the library file, so every run of the suite says
 * whether it ran on the classic library or on the compatibility layer over SDL 2. */
#ifndef _GNU_SOURCE
#define _GNU_SOURCE
#endif
#include <SDL.h>
#include <dlfcn.h>
#include <stdio.h>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    const SDL_version* linked = SDL_Linked_Version();
    SDL_version built;
    SDL_VERSION(&built);
    Dl_info info;
    const char* file = dladdr((void*)SDL_Linked_Version, &info) && info.dli_fname ? info.dli_fname : "?";
    printf("SDL_Linked_Version %d.%d.%d (built against %d.%d.%d) from %s\n", linked->major, linked->minor,
           linked->patch, built.major, built.minor, built.patch, file);
    return linked->major == 1 && linked->minor == 2 ? 0 : 1;
}
