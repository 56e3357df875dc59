// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
#include "app/input_wait.h"

#include <sys/select.h>

#include "core/game.h"
#include "input/control.h"
#include "screens/screens.h"

void WaitForFrameEnd(Uint32 deadline) {
    const int connection = DisplayConnection();
    if (connection < 0) {
        // The comparison is plain unsigned, so a deadline past the tick counter's wrap-around
        // does not sleep.
        const Uint32 now = SDL_GetTicks();
        if (deadline > now) SDL_Delay(deadline - now);
        return;
    }
    for (;;) {
        // What came meanwhile (events Xlib read with a reply as well), then the wait for more.
        control->TakeWaitingEvents();
        if (game->CurrentScreen == ScreenPlaying) RunPlayingScreenPresses();
        const Uint32 now = SDL_GetTicks();
        if (!(deadline > now)) return;
        const Uint32 left = deadline - now;
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(connection, &readable);
        timeval timeout = {static_cast<time_t>(left / 1000), static_cast<suseconds_t>(left % 1000 * 1000)};
        // Nothing came in the time left: the frame is over, and the next poll takes the rest.
        if (select(connection + 1, &readable, nullptr, nullptr, &timeout) == 0) return;
    }
}
