// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
// The rest of a frame: waited out on the display connection, so that input is taken as it comes.
#pragma once

#include <SDL.h>

// Called by the frame loop after the screen handler: returns at deadline (SDL_GetTicks), at once
// when it has passed. Where SDL draws through an X11 connection (classic SDL 1.2 and the
// compatibility layer) the wait wakes for every event on it: the input is taken then, and on
// the playing screen a move, a turn or the pause is carried out and shown at once. With any
// other video driver it is a plain delay.
void WaitForFrameEnd(Uint32 deadline);

// The file of the X11 connection SDL draws through, or -1 when it tells of none. Apart from the
// rest, as the X11 headers it needs clash with the game's names.
int DisplayConnection();
