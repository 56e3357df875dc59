// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Scaling the 640x640 picture onto a larger (or smaller) window: every block stays a crisp
// square at whole multiples, and other sizes are smoothed so the blocks do not jitter in width.
#pragma once

#include <SDL.h>

// The largest square that fits a window of the given size, centred (the rest shows black).
SDL_Rect FitPicture(int windowWidth, int windowHeight);

// Copies from, scaled, onto the area of to. Both surfaces share one pixel format. A whole
// multiple of from's size (1x too) takes each pixel as a square of pixels; any other size is
// smoothed (bilinear, 32-bit pixels; other depths take the nearest pixel).
void ScalePicture(SDL_Surface* from, SDL_Surface* to, const SDL_Rect& area);

// Only what a part of from (in from's pixels) shows: the target pixels that take any of their
// colour from it are written, exactly as ScalePicture writes them. Returns the target's
// rectangle that was written (empty when none).
SDL_Rect ScalePicturePart(SDL_Surface* from, SDL_Surface* to, const SDL_Rect& area, const SDL_Rect& part);

// The two ways, separately, so a test can check each at any size.
void ScaleNearest(SDL_Surface* from, SDL_Surface* to, const SDL_Rect& area);
void ScaleSmooth(SDL_Surface* from, SDL_Surface* to, const SDL_Rect& area);
SDL_Rect ScaleNearestPart(SDL_Surface* from, SDL_Surface* to, const SDL_Rect& area, const SDL_Rect& part);
SDL_Rect ScaleSmoothPart(SDL_Surface* from, SDL_Surface* to, const SDL_Rect& area, const SDL_Rect& part);
