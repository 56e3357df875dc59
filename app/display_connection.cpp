// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
#include <SDL_syswm.h>

#include "app/input_wait.h"

// Asks SDL for its window-manager details and takes the X11 socket's descriptor from them.
int DisplayConnection() {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL_GetWMInfo checks this version, so it is filled in before the call.
    SDL_VERSION(&info.version);
    // SDL 1.2 answers 0 or -1 when it has no details, hence the test for above zero.
    if (SDL_GetWMInfo(&info) > 0 && info.subsystem == SDL_SYSWM_X11 && info.info.x11.display)
        return ConnectionNumber(info.info.x11.display);
#endif
    return -1;
}
