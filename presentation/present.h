// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The one way a composed picture reaches the window, and the one way a screen holds it there.
#pragma once

#include <SDL.h>

// Shows the picture composed in visuals->ScreenSurface. Everything that shows a picture, the
// fades included, goes through here.
void Present();

// The window was made anew (a new video mode, or none any more): the next Present() scales and
// shows the whole picture, and the copy kept to find what changed is freed. Called by the window.
void ForgetShownPicture();

// Keeps the picture on show for ms milliseconds; nothing else runs meanwhile.
void Hold(Uint32 ms);
