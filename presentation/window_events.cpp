// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The window's own events: uncovered, resized, switched, or looked away from.
#include "presentation/window_events.h"

#include "core/game.h"
#include "presentation/window.h"

bool IsWindowKey(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN) return false;
    const SDL_keysym& key = event.key.keysym;
    return key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && (key.mod & KMOD_ALT));
}

void HandleWindowEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_VIDEOEXPOSE: RepaintWindow(); break;
    case SDL_VIDEORESIZE: ResizeWindow(event.resize.w, event.resize.h); break;
    case SDL_ACTIVEEVENT:
        // Minimised counts as looked away (a game on pauses); a window shown again may need
        // its picture.
        if (!event.active.gain && (event.active.state & (SDL_APPINPUTFOCUS | SDL_APPACTIVE))) game->LookedAway = 1;
        else if (event.active.gain && (event.active.state & SDL_APPACTIVE)) RepaintWindow();
        break;
    case SDL_KEYDOWN:
        if (IsWindowKey(event)) ToggleFullscreen();
        break;
    }
}

bool PictureMousePosition(int windowX, int windowY, int* x, int* y) {
    return WindowToPicture(windowX, windowY, *x, *y);
}
