// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
#include "tests/support/test_support.h"

#include <poll.h>
#include <sys/select.h>

#include "audio/audio.h"

extern "C" {
Uint32 __real_SDL_GetTicks(void);
void __real_SDL_Delay(Uint32 ms);
int __real_SDL_Flip(SDL_Surface* screen);
void __real_SDL_UpdateRects(SDL_Surface* screen, int numrects, SDL_Rect* rects);
int __real_Mix_PlayChannelTimed(int channel, Mix_Chunk* chunk, int loops, int ticks);
int __real_Mix_PlayMusic(Mix_Music* music, int loops);
int __real_SDL_PeepEvents(SDL_Event* events, int numevents, SDL_eventaction action, Uint32 mask);
}

namespace testsupport {
namespace {
Uint32 clockMs = 1000;
Uint32 delayedMs = 0;
std::vector<Uint32> delays;
std::vector<Uint32> fileWaits;
int flips = 0;
FlipObserver flipObserver = nullptr;
std::vector<int> sounds;
std::vector<MusicPlay> music;
}  // namespace

Uint32 Now() { return clockMs; }
void SetNow(Uint32 ms) { clockMs = ms; }
void Advance(Uint32 ms) { clockMs += ms; }
Uint32 TotalDelayed() { return delayedMs; }
const std::vector<Uint32>& Delays() { return delays; }
const std::vector<Uint32>& FileWaits() { return fileWaits; }
const char PushedWindowEventMark = 0;
int FlipCount() { return flips; }
void SetFlipObserver(FlipObserver observer) { flipObserver = observer; }
const std::vector<int>& SoundsPlayed() { return sounds; }
const std::vector<MusicPlay>& MusicPlayed() { return music; }

void ResetRecorders() {
    delayedMs = 0;
    delays.clear();
    fileWaits.clear();
    flips = 0;
    sounds.clear();
    music.clear();
}

}  // namespace testsupport

extern "C" {

Uint32 __wrap_SDL_GetTicks(void) { return testsupport::clockMs; }

void __wrap_SDL_Delay(Uint32 ms) {
    testsupport::clockMs += ms;
    testsupport::delayedMs += ms;
    testsupport::delays.push_back(ms);
}

static void WaitOnFiles(Uint32 ms) {
    testsupport::fileWaits.push_back(ms);
    if (ms != testsupport::NoTimeout) testsupport::clockMs += ms;
}

int __wrap_select(int, fd_set* readable, fd_set* writable, fd_set* failed, timeval* timeout) {
    for (fd_set* set : {readable, writable, failed})
        if (set) FD_ZERO(set);
    WaitOnFiles(timeout ? Uint32(timeout->tv_sec * 1000 + (timeout->tv_usec + 999) / 1000) : testsupport::NoTimeout);
    if (timeout) *timeout = timeval{0, 0};  // Linux leaves the time not waited
    return 0;
}

int __wrap_poll(pollfd* files, nfds_t count, int timeoutMs) {
    for (nfds_t i = 0; i < count; ++i) files[i].revents = 0;
    WaitOnFiles(timeoutMs < 0 ? testsupport::NoTimeout : Uint32(timeoutMs));
    return 0;
}

int __wrap_SDL_Flip(SDL_Surface* screen) {
    ++testsupport::flips;
    if (testsupport::flipObserver) testsupport::flipObserver(screen);
    return __real_SDL_Flip(screen);
}

// A scaled window's present of only what changed: a present like a flip.
void __wrap_SDL_UpdateRects(SDL_Surface* screen, int numrects, SDL_Rect* rects) {
    ++testsupport::flips;
    if (testsupport::flipObserver) testsupport::flipObserver(screen);
    __real_SDL_UpdateRects(screen, numrects, rects);
}

int __wrap_Mix_PlayChannelTimed(int channel, Mix_Chunk* chunk, int loops, int ticks) {
    int id = -1;
    if (audio && chunk)
        for (int i = 0; i < SoundCount; ++i)
            if (audio->Sounds[i] == chunk) id = i;
    testsupport::sounds.push_back(id);
    return __real_Mix_PlayChannelTimed(channel, chunk, loops, ticks);
}

int __wrap_Mix_PlayMusic(Mix_Music* m, int loops) {
    int id = -1;
    if (audio && m)
        for (int i = 0; i < MusicCount; ++i)
            if (audio->Music[i] == m) id = i;
    testsupport::music.push_back({id, loops});
    return __real_Mix_PlayMusic(m, loops);
}

// The keyboard state belongs to the test. SDL rewrites its own array from the X server's keymap
// whenever the window gains the focus, and test processes running side by side on one display
// take the focus from each other, which would release a scripted key in the middle of a test.
Uint8* __wrap_SDL_GetKeyState(int* numkeys) {
    static Uint8 keys[SDLK_LAST];
    if (numkeys) *numkeys = SDLK_LAST;
    return keys;
}

// For the same reason the shared test display's own events (focus, exposure, the pointer entering
// a window that another test just uncovered) never reach the game as its one event of a frame:
// they would push a scripted key press back by a frame. Events a test pushes itself still do.
static bool FromTheTestDisplay(const SDL_Event& e) {
    switch (e.type) {
    case SDL_ACTIVEEVENT:
    case SDL_VIDEOEXPOSE:
    case SDL_VIDEORESIZE: return e.user.data2 != &testsupport::PushedWindowEventMark;
    case SDL_SYSWMEVENT: return true;
    case SDL_MOUSEMOTION: return e.motion.which != testsupport::PushedEventMark;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return e.button.which != testsupport::PushedEventMark;
    default: return false;
    }
}

int __wrap_SDL_PeepEvents(SDL_Event* events, int numevents, SDL_eventaction action, Uint32 mask) {
    if (action != SDL_GETEVENT || numevents != 1) return __real_SDL_PeepEvents(events, numevents, action, mask);
    int got;
    do got = __real_SDL_PeepEvents(events, 1, SDL_GETEVENT, mask);
    while (got > 0 && FromTheTestDisplay(*events));
    return got;
}

}  // extern "C"
