// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Seams between the game and SDL for the tests: a virtual clock and recorders of what the game
// presented and played. Linked in with -Wl,--wrap (see tests/CMakeLists.txt).
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <vector>

namespace testsupport {

// Virtual clock: SDL_GetTicks returns it, SDL_Delay advances it at once.
Uint32 Now();
void SetNow(Uint32 ms);
void Advance(Uint32 ms);
// Sum of all SDL_Delay arguments since the last reset, and their count.
Uint32 TotalDelayed();
const std::vector<Uint32>& Delays();
// Waits on files (select and poll, as on the X connection): each advances the virtual clock by
// its timeout at once and finds nothing ready. Their timeouts since the last reset, in ms
// (rounded up; NoTimeout for a wait without one, which returns at once here).
constexpr Uint32 NoTimeout = 0xFFFFFFFF;
const std::vector<Uint32>& FileWaits();

// Every present since the last reset: SDL_Flip, and SDL_UpdateRects of a scaled window.
int FlipCount();
// Called with the surface just before each present shows it, so a test can look at every
// presented frame of a fade or an animation; null stops it. Not cleared by ResetRecorders.
using FlipObserver = void (*)(SDL_Surface* screen);
void SetFlipObserver(FlipObserver observer);

// Sound ids passed to Mix_PlayChannelTimed (mapped through audio->Sounds; -1 when the chunk is
// not one of the game's), and music ids passed to Mix_PlayMusic (through audio->Music) with loops.
struct MusicPlay {
    int Id;
    int Loops;
};
const std::vector<int>& SoundsPlayed();
const std::vector<MusicPlay>& MusicPlayed();

// Mouse events a test pushes carry this in their `which` field; the display's own never reach
// the game (see __wrap_SDL_PeepEvents).
constexpr Uint8 PushedEventMark = 0xB5;
// Window events have no `which`; those a test pushes point their unused user.data2 here.
extern const char PushedWindowEventMark;

// Clears every counter and record (the clock keeps its time).
void ResetRecorders();

}  // namespace testsupport
