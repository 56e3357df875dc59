// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// What the window itself asks of the game (exposure, a new size, the input focus), and where a
// window pixel lies in the 640x640 picture. Input calls both; neither is input.
#pragma once

#include <SDL.h>

// Called by Control::PollInput for every SDL_ACTIVEEVENT, SDL_VIDEOEXPOSE and SDL_VIDEORESIZE it
// takes from the queue, and for the window's keys (IsWindowKey), in queue order, before the frame's screen handler runs. These events never
// become the frame's examined event (game->Event), so they cannot hold up a typed key or end a
// held key's repeats. Input has already forgotten its own held keys on a focus loss when this is
// called. Uncovered: the last picture shown again; resized: the picture scaled to the new size;
// the focus lost (or minimised) while a game is on: the game pauses as Space pauses it; F11 or
// Alt+Enter: fullscreen or back. Nothing of the game's state changes but that pause.
void HandleWindowEvent(const SDL_Event& event);

// F11 and Alt+Enter, the keys that switch fullscreen: the window's, never a screen's (Enter with
// Alt does not also confirm a menu).
bool IsWindowKey(const SDL_Event& event);

// Maps a pointer position in window pixels to picture pixels. Every mouse position input reads
// (the pointer each frame, the place of each button press) goes through here. Returns false when
// the position lies outside the picture: a button press there is no click, and MouseX/MouseY
// are then set to -1. In a 640x640 window, the identity.
bool PictureMousePosition(int windowX, int windowY, int* x, int* y);
