// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
#include "presentation/window_events.h"

void HandleWindowEvent(const SDL_Event&) {}

bool PictureMousePosition(int windowX, int windowY, int* x, int* y) {
    *x = windowX;
    *y = windowY;
    return true;
}
