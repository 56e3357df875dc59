// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
#include "presentation/present.h"

#include "presentation/visuals.h"

void Present() { SDL_Flip(visuals->ScreenSurface); }

void Hold(Uint32 ms) { SDL_Delay(ms); }
