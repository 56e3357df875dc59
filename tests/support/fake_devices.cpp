// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
#include "tests/support/fake_devices.h"

#include <cstring>

#include "core/game.h"
#include "tests/support/test_support.h"

namespace testsupport {
namespace {
// Scripted state of one joystick: the Set functions write it, and the wrapped SDL calls further
// down answer from it. Open changes only through the wrapped open and close calls and
// ResetFakeDevices.
struct FakeJoystick {
    Sint16 Axis[2];
    Uint8 Button[2];
    bool Open;
    bool OpenFails;
};
FakeJoystick sticks[FakeJoystickMax];
int stickCount = 0;
int opens = 0, closes = 0, updates = 0;
int mouseX = 0, mouseY = 0;
Uint8 mouseButtons = 0;

// The slot's address serves as its handle. It does not point at a real SDL_Joystick, so it may
// only go to the wrapped calls, which compare it and never read through it as SDL's type.
SDL_Joystick* HandleOf(int index) { return reinterpret_cast<SDL_Joystick*>(&sticks[index]); }

FakeJoystick* StickOf(SDL_Joystick* handle) {
    // Searching the slots instead of casting back means a null or unknown handle matches nothing
    // and gives null, which the callers turn into a 0 or no action.
    for (FakeJoystick& stick : sticks)
        if (HandleOf(int(&stick - sticks)) == handle) return &stick;
    return nullptr;
}

// Tests the array bound alone, not stickCount, so a test may prepare a stick before raising the
// count: index 3 passes, 4 does not.
bool ValidIndex(int index) { return index >= 0 && index < FakeJoystickMax; }

void Push(SDL_Event event) { SDL_PushEvent(&event); }

// As SDL does, a key event carries the Shift keys held at the moment it happens.
SDL_Event KeyEvent(Uint8 type, SDLKey sym) {
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = sym;
    // The modifiers come from the array that PressKey writes, so PressKey(SDLK_LSHIFT) has to run
    // before PushKeyDown for the event to carry KMOD_LSHIFT. Changing the array later leaves a
    // queued event as it was.
    const Uint8* keys = SDL_GetKeyState(nullptr);
    int mod = KMOD_NONE;
    if (keys[SDLK_LSHIFT]) mod |= KMOD_LSHIFT;
    if (keys[SDLK_RSHIFT]) mod |= KMOD_RSHIFT;
    event.key.keysym.mod = static_cast<SDLMod>(mod);
    return event;
}
}  // namespace

void PressKey(SDLKey sym) { SDL_GetKeyState(nullptr)[sym] = 1; }
void ReleaseKey(SDLKey sym) { SDL_GetKeyState(nullptr)[sym] = 0; }
void ReleaseAllKeys() {
    int count = 0;
    // SDL reports the array's length through count, so the clearing covers every key.
    Uint8* keys = SDL_GetKeyState(&count);
    std::memset(keys, 0, static_cast<size_t>(count));
}

void PushKeyDown(SDLKey sym) { Push(KeyEvent(SDL_KEYDOWN, sym)); }
void PushKeyUp(SDLKey sym) { Push(KeyEvent(SDL_KEYUP, sym)); }
void PushQuit() {
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = SDL_QUIT;
    Push(event);
}
void PushMouseMotion(int x, int y) {
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = SDL_MOUSEMOTION;
    event.motion.which = PushedEventMark;
    event.motion.x = static_cast<Uint16>(x);
    event.motion.y = static_cast<Uint16>(y);
    Push(event);
}

void PushMouseButton(Uint8 button, bool down, int x, int y) {
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.which = PushedEventMark;
    event.button.button = button;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = static_cast<Uint16>(x);
    event.button.y = static_cast<Uint16>(y);
    Push(event);
}

// The mark is the address of PushedWindowEventMark, not its value. It is written through the
// union's user member, whose data2 lies beyond the few bytes that active and expose events use, so
// gain and state keep their values.
static void PushWindowEvent(SDL_Event event) {
    event.user.data2 = const_cast<char*>(&PushedWindowEventMark);
    Push(event);
}
void PushFocusChange(bool gained) {
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = SDL_ACTIVEEVENT;
    event.active.gain = gained ? 1 : 0;
    event.active.state = SDL_APPINPUTFOCUS;
    PushWindowEvent(event);
}
void PushExpose() {
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = SDL_VIDEOEXPOSE;
    PushWindowEvent(event);
}

void ClearEvents() {
    // Pumping first brings events still waiting at the display into the queue, so the loop removes
    // them too; otherwise they would turn up at the next poll.
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_ALLEVENTS) > 0) {}
    // The game keeps the last event it took, so emptying the queue alone would leave that one to
    // be examined again.
    if (game) std::memset(&game->Event, 0, sizeof game->Event);  // SDL_NOEVENT
}

// Changes only what the wrapped SDL_GetMouseState reports; no motion or button event is queued.
void SetMouse(int x, int y, Uint8 buttons) {
    mouseX = x;
    mouseY = y;
    mouseButtons = buttons;
}

void SetJoystickCount(int count) { stickCount = count; }
void SetJoystickOpenFails(int index, bool fails) {
    if (ValidIndex(index)) sticks[index].OpenFails = fails;
}
void SetJoystickAxis(int index, int axis, Sint16 value) {
    if (ValidIndex(index) && axis >= 0 && axis < 2) sticks[index].Axis[axis] = value;
}
void SetJoystickButton(int index, int button, bool down) {
    if (ValidIndex(index) && button >= 0 && button < 2) sticks[index].Button[button] = down ? 1 : 0;
}
bool JoystickIsOpen(int index) { return ValidIndex(index) && sticks[index].Open; }
int JoystickOpenCount() { return opens; }
int JoystickCloseCount() { return closes; }
int JoystickUpdateCount() { return updates; }

void ResetFakeDevices() {
    // Also clears Open and OpenFails, so a stick left open becomes closed without being counted in
    // closes.
    std::memset(sticks, 0, sizeof sticks);
    stickCount = opens = closes = updates = 0;
    SetMouse(0, 0, 0);
}

}  // namespace testsupport

using namespace testsupport;

extern "C" {

// The linker's --wrap option sends calls of SDL_GetMouseState here. The name must match exactly,
// hence the C linkage around these functions. As with SDL's own function, either pointer may be
// null.
Uint8 __wrap_SDL_GetMouseState(int* x, int* y) {
    if (x) *x = mouseX;
    if (y) *y = mouseY;
    return mouseButtons;
}

int __wrap_SDL_NumJoysticks(void) { return stickCount; }

SDL_Joystick* __wrap_SDL_JoystickOpen(int index) {
    // The index must lie below both the reported count and the array size: with a count of 2,
    // index 2 gives null. Refused opens are not counted.
    if (!ValidIndex(index) || index >= stickCount || sticks[index].OpenFails) return nullptr;
    sticks[index].Open = true;
    ++opens;
    return HandleOf(index);
}

int __wrap_SDL_JoystickOpened(int index) { return JoystickIsOpen(index) ? 1 : 0; }

void __wrap_SDL_JoystickUpdate(void) { ++updates; }

Sint16 __wrap_SDL_JoystickGetAxis(SDL_Joystick* handle, int axis) {
    FakeJoystick* stick = StickOf(handle);
    return stick && axis >= 0 && axis < 2 ? stick->Axis[axis] : 0;
}

Uint8 __wrap_SDL_JoystickGetButton(SDL_Joystick* handle, int button) {
    FakeJoystick* stick = StickOf(handle);
    return stick && button >= 0 && button < 2 ? stick->Button[button] : 0;
}

void __wrap_SDL_JoystickClose(SDL_Joystick* handle) {
    FakeJoystick* stick = StickOf(handle);
    // A second close of the same stick, or an unknown handle, changes nothing, so closes counts
    // only sticks that went from open to closed.
    if (!stick || !stick->Open) return;
    stick->Open = false;
    ++closes;
}

}  // extern "C"
