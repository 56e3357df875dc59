// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
#include "tests/support/fake_devices.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/game.h"
#include "tests/support/test_support.h"

extern "C" {
// These names follow the GNU linker's --wrap scheme: a call to SDL_Init lands in __wrap_SDL_Init
// below, and __real_SDL_Init reaches SDL itself.
int __real_SDL_Init(Uint32 flags);
int __real_SDL_InitSubSystem(Uint32 flags);
void __real_SDL_QuitSubSystem(Uint32 flags);
void __real_SDL_Quit(void);
void __real_SDL_PumpEvents(void);
}

namespace testsupport {
namespace {
// What a pad shows: the test sets a pad's, an update copies it into its handle.
struct PadState {
    Sint16 Axis[FakeAxisMax];
    Uint8 Button[FakeButtonMax];
    Uint8 Hat[FakeHatMax];
};
// A pad is a device that can be plugged in, and its settings outlive a restart of the subsystem.
// Its number need not equal the device index the game uses; FakeHandle::Pad links the two.
struct FakePad {
    bool Plugged;
    bool OpenFails;
    int Axes, Buttons, Hats;
    char Name[32];
    PadState Now;
};
// One per device index; its address is the SDL_Joystick* the game holds.
struct FakeHandle {
    int Pad;
    int Opens;  // SDL counts opens of one index and closes at the last close
    // What the game's reads return. It trails the pad's Now until the next update, so a test's
    // change stays unseen until then.
    PadState Seen;
};
FakePad pads[FakeJoystickMax];
FakeHandle handles[FakeJoystickMax];
int listed = 0;  // device indexes 0 to listed - 1, handles[i].Pad their pads
// Decides whether changes become events; the copy from Now to Seen happens either way.
bool eventsQueued = false;
int opens = 0, closes = 0, updates = 0, scans = 0, faults = 0;
int mouseX = 0, mouseY = 0;
Uint8 mouseButtons = 0;

bool ValidPad(int pad) { return pad >= 0 && pad < FakeJoystickMax; }

// The pointer serves as a token: it is compared by address, and its target is not read as an
// SDL_Joystick.
SDL_Joystick* HandleOf(int index) { return reinterpret_cast<SDL_Joystick*>(&handles[index]); }

// The open handle behind a pointer the game passes, or null (and a fault).
FakeHandle* OpenHandle(SDL_Joystick* joystick) {
    // Searching by address means a stale or foreign pointer is not followed. Once EndPads sets
    // listed to 0, a pointer kept from before counts as a fault.
    for (int index = 0; index < listed; ++index)
        if (HandleOf(index) == joystick && handles[index].Opens > 0) return &handles[index];
    ++faults;
    return nullptr;
}

// Passes null through, so the callers answer -1 and the fault counted in OpenHandle is counted
// once.
const FakePad* PadOf(const FakeHandle* handle) { return handle ? &pads[handle->Pad] : nullptr; }

void ResetPad(int pad) {
    FakePad& p = pads[pad];
    // Zeroing also unplugs the pad, lets its opens succeed again and centres what it shows.
    std::memset(&p, 0, sizeof p);
    p.Axes = 2;
    p.Buttons = 2;
    p.Hats = 1;
    std::snprintf(p.Name, sizeof p.Name, "Fake pad %d", pad + 1);
}

// The subsystem starts: the pads plugged in now get the device indexes, in pad order.
void ListPads() {
    // With pads 0 and 2 plugged in, index 0 gets pad 0, index 1 gets pad 2 and listed becomes 2.
    // Plugging a pad in later changes nothing here until the subsystem starts again.
    std::memset(handles, 0, sizeof handles);
    listed = 0;
    for (int pad = 0; pad < FakeJoystickMax; ++pad)
        if (pads[pad].Plugged) handles[listed++].Pad = pad;
    ++scans;
}

// The subsystem ends: every handle with it.
void EndPads() {
    std::memset(handles, 0, sizeof handles);
    listed = 0;
}

void Queue(SDL_Event event) {
    // SDL 1.2 does not run pushed events through the event filter, so it is called by hand here,
    // as it would be for real device events. A filter returning 0 drops the event.
    SDL_EventFilter filter = SDL_GetEventFilter();
    if (!filter || filter(&event)) SDL_PushEvent(&event);
}

// What SDL's update does for each open handle: take what the pad shows, and with events queued
// put an event on the queue for each change.
void UpdatePads() {
    // Both switches must be on for events: the test's own and SDL's joystick event state. With
    // either off, the loops below still refresh Seen.
    const bool queue = eventsQueued && SDL_JoystickEventState(SDL_QUERY) == SDL_ENABLE;
    for (int index = 0; index < listed; ++index) {
        FakeHandle& h = handles[index];
        const FakePad& pad = pads[h.Pad];
        // A pad pulled out while open keeps its last seen values. Once it is plugged in again, the
        // next update reports whatever differs.
        if (!h.Opens || !pad.Plugged) continue;
        SDL_Event e;
        for (int axis = 0; axis < pad.Axes; ++axis) {
            if (h.Seen.Axis[axis] == pad.Now.Axis[axis]) continue;
            // Seen is stored before the event is queued, so a filter that reads the joystick
            // already gets the new value. An axis moved from 0 to 100 gives one event, and the
            // next update gives none.
            h.Seen.Axis[axis] = pad.Now.Axis[axis];
            std::memset(&e, 0, sizeof e);
            e.jaxis = {SDL_JOYAXISMOTION, Uint8(index), Uint8(axis), pad.Now.Axis[axis]};
            if (queue) Queue(e);
        }
        for (int button = 0; button < pad.Buttons; ++button) {
            if (h.Seen.Button[button] == pad.Now.Button[button]) continue;
            const Uint8 down = h.Seen.Button[button] = pad.Now.Button[button];
            std::memset(&e, 0, sizeof e);
            // Type and state both come from the new value, so they cannot disagree. The event
            // carries the device index, not the pad number.
            e.jbutton = {Uint8(down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP), Uint8(index), Uint8(button),
                         Uint8(down ? SDL_PRESSED : SDL_RELEASED)};
            if (queue) Queue(e);
        }
        for (int hat = 0; hat < pad.Hats; ++hat) {
            if (h.Seen.Hat[hat] == pad.Now.Hat[hat]) continue;
            h.Seen.Hat[hat] = pad.Now.Hat[hat];
            std::memset(&e, 0, sizeof e);
            e.jhat = {SDL_JOYHATMOTION, Uint8(index), Uint8(hat), pad.Now.Hat[hat]};
            if (queue) Queue(e);
        }
    }
}

bool JoystickOn() { return SDL_WasInit(SDL_INIT_JOYSTICK) != 0; }

// Unlike Queue, this goes past the event filter.
void Push(SDL_Event event) { SDL_PushEvent(&event); }

// As SDL does, a key event carries the Shift keys held at the moment it happens.
SDL_Event KeyEvent(Uint8 type, SDLKey sym) {
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = sym;
    // Shift is taken from SDL's key table, so a test must call PressKey for a Shift key before
    // pushing the key event that should carry it.
    const Uint8* keys = SDL_GetKeyState(nullptr);
    int mod = KMOD_NONE;
    if (keys[SDLK_LSHIFT]) mod |= KMOD_LSHIFT;
    if (keys[SDLK_RSHIFT]) mod |= KMOD_RSHIFT;
    event.key.keysym.mod = static_cast<SDLMod>(mod);
    return event;
}
}  // namespace

// Writes straight into SDL's own key table, whose address SDL_GetKeyState returns. No event is
// queued, and PushKeyDown in turn leaves the table alone, so a test that needs both must call
// both.
void PressKey(SDLKey sym) { SDL_GetKeyState(nullptr)[sym] = 1; }
void ReleaseKey(SDLKey sym) { SDL_GetKeyState(nullptr)[sym] = 0; }
void ReleaseAllKeys() {
    int count = 0;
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
    // The mark lets a receiver tell this event from one of the real mouse. The position
    // SDL_GetMouseState reports is separate and set by SetMouse.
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

static void PushWindowEvent(SDL_Event event) {
    // SDL_Event is a union, and data2 lies beyond the few bytes the focus and expose events use,
    // so the mark does not overwrite their fields. The address of the mark is what identifies it.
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
    // Pumping first brings waiting window system events into the queue, so the loop removes them
    // too instead of leaving them for the next frame.
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_ALLEVENTS) > 0) {}
    if (game) std::memset(&game->Event, 0, sizeof game->Event);  // SDL_NOEVENT
}

void SetMouse(int x, int y, Uint8 buttons) {
    mouseX = x;
    mouseY = y;
    mouseButtons = buttons;
}

void SetJoystickCount(int count) {
    // A count of 2 plugs in pads 0 and 1 and unplugs the rest. SDL_NumJoysticks follows at the
    // next start of the subsystem, so set this before StartUp.
    for (int pad = 0; pad < FakeJoystickMax; ++pad) pads[pad].Plugged = pad < count;
}
void PlugJoystick(int pad, bool plugged) {
    if (ValidPad(pad)) pads[pad].Plugged = plugged;
}
void SetJoystickOpenFails(int pad, bool fails) {
    if (ValidPad(pad)) pads[pad].OpenFails = fails;
}
void SetJoystickLayout(int pad, int axes, int buttons, int hats) {
    if (!ValidPad(pad)) return;
    // Clamping keeps the loops in UpdatePads and the reads checked by InLayout inside the fixed
    // arrays.
    pads[pad].Axes = std::clamp(axes, 0, int(FakeAxisMax));
    pads[pad].Buttons = std::clamp(buttons, 0, int(FakeButtonMax));
    pads[pad].Hats = std::clamp(hats, 0, int(FakeHatMax));
}
void SetJoystickName(int pad, const char* name) {
    if (ValidPad(pad)) std::snprintf(pads[pad].Name, sizeof pads[pad].Name, "%s", name);
}
void SetJoystickAxis(int pad, int axis, Sint16 value) {
    if (ValidPad(pad) && axis >= 0 && axis < FakeAxisMax) pads[pad].Now.Axis[axis] = value;
}
void SetJoystickButton(int pad, int button, bool down) {
    if (ValidPad(pad) && button >= 0 && button < FakeButtonMax) pads[pad].Now.Button[button] = down ? 1 : 0;
}
void SetJoystickHat(int pad, int hat, Uint8 value) {
    if (ValidPad(pad) && hat >= 0 && hat < FakeHatMax) pads[pad].Now.Hat[hat] = value;
}
void SetJoystickEventsQueued(bool queued) { eventsQueued = queued; }
bool JoystickIsOpen(int pad) {
    // Looks up by pad, not device index: with only pad 1 plugged in at the start, the game opens
    // index 0 and this answers true for pad 1.
    for (int index = 0; index < listed; ++index)
        if (handles[index].Pad == pad && handles[index].Opens > 0) return true;
    return false;
}
int JoystickOpenCount() { return opens; }
int JoystickCloseCount() { return closes; }
int JoystickUpdateCount() { return updates; }
int JoystickScanCount() { return scans; }
int JoystickFaults() { return faults; }

void ResetFakeDevices() {
    // The handles and the list stay as they are; they end with the joystick subsystem.
    for (int pad = 0; pad < FakeJoystickMax; ++pad) ResetPad(pad);
    eventsQueued = false;
    opens = closes = updates = scans = faults = 0;
    SetMouse(0, 0, 0);
}

}  // namespace testsupport

using namespace testsupport;

extern "C" {

Uint8 __wrap_SDL_GetMouseState(int* x, int* y) {
    if (x) *x = mouseX;
    if (y) *y = mouseY;
    return mouseButtons;
}

// The joystick subsystem's start lists the pads, its end closes their handles.
int __wrap_SDL_Init(Uint32 flags) {
    // Listing happens only when the subsystem goes from off to on. A repeated start would
    // otherwise wipe handles the game holds, and a failed one lists nothing.
    const bool was = JoystickOn();
    const int result = __real_SDL_Init(flags);
    if (!was && JoystickOn()) ListPads();
    return result;
}

int __wrap_SDL_InitSubSystem(Uint32 flags) {
    const bool was = JoystickOn();
    const int result = __real_SDL_InitSubSystem(flags);
    if (!was && JoystickOn()) ListPads();
    return result;
}

void __wrap_SDL_QuitSubSystem(Uint32 flags) {
    // Stopping another subsystem, such as audio alone, must leave open joysticks open.
    if (flags & SDL_INIT_JOYSTICK) EndPads();
    __real_SDL_QuitSubSystem(flags);
}

void __wrap_SDL_Quit(void) {
    EndPads();
    __real_SDL_Quit();
}

// As SDL's pump, an update of the joysticks while their events are enabled.
void __wrap_SDL_PumpEvents(void) {
    // SDL's own events enter the queue first, the pads' changes after them. This update is not
    // added to the count of explicit ones.
    __real_SDL_PumpEvents();
    if (listed && SDL_JoystickEventState(SDL_QUERY) == SDL_ENABLE) UpdatePads();
}

int __wrap_SDL_NumJoysticks(void) { return listed; }

const char* __wrap_SDL_JoystickName(int index) {
    if (index >= 0 && index < listed) return pads[handles[index].Pad].Name;
    ++faults;
    return nullptr;
}

SDL_Joystick* __wrap_SDL_JoystickOpen(int index) {
    if (index < 0 || index >= listed) {
        ++faults;
        return nullptr;
    }
    FakeHandle& handle = handles[index];
    // A refused open is a device failure, not a wrong call, so it adds no fault.
    if (pads[handle.Pad].OpenFails || !pads[handle.Pad].Plugged) return nullptr;
    // A first open takes what the pad shows, as SDL's open reads the device's state.
    if (handle.Opens++ == 0) handle.Seen = pads[handle.Pad].Now;
    // Repeated opens count too: opening one index twice needs two closes before the handle is
    // shut.
    ++opens;
    return HandleOf(index);
}

// SDL answers any index here, without an error.
int __wrap_SDL_JoystickOpened(int index) { return index >= 0 && index < listed && handles[index].Opens > 0 ? 1 : 0; }

int __wrap_SDL_JoystickIndex(SDL_Joystick* joystick) {
    const FakeHandle* handle = OpenHandle(joystick);
    // The distance from the start of the array is the device index.
    return handle ? int(handle - handles) : -1;
}

void __wrap_SDL_JoystickUpdate(void) {
    // An explicit update works with joystick events disabled as well, for a game that polls.
    ++updates;
    UpdatePads();
}

int __wrap_SDL_JoystickNumAxes(SDL_Joystick* joystick) {
    const FakePad* pad = PadOf(OpenHandle(joystick));
    return pad ? pad->Axes : -1;
}

int __wrap_SDL_JoystickNumButtons(SDL_Joystick* joystick) {
    const FakePad* pad = PadOf(OpenHandle(joystick));
    return pad ? pad->Buttons : -1;
}

int __wrap_SDL_JoystickNumHats(SDL_Joystick* joystick) {
    const FakePad* pad = PadOf(OpenHandle(joystick));
    return pad ? pad->Hats : -1;
}

int __wrap_SDL_JoystickNumBalls(SDL_Joystick* joystick) { return OpenHandle(joystick) ? 0 : -1; }

// A read beyond the pad's layout gives 0 and is a fault, as SDL gives 0 and sets an error.
static bool InLayout(const FakeHandle* handle, int item, int FakePad::*count) {
    // OpenHandle has already counted this fault.
    if (!handle) return false;
    // The member pointer picks which count applies. A pad with 2 buttons accepts items 0 and 1;
    // item 2 is a fault.
    if (item >= 0 && item < pads[handle->Pad].*count) return true;
    ++faults;
    return false;
}

Sint16 __wrap_SDL_JoystickGetAxis(SDL_Joystick* joystick, int axis) {
    const FakeHandle* handle = OpenHandle(joystick);
    return InLayout(handle, axis, &FakePad::Axes) ? handle->Seen.Axis[axis] : 0;
}

Uint8 __wrap_SDL_JoystickGetButton(SDL_Joystick* joystick, int button) {
    const FakeHandle* handle = OpenHandle(joystick);
    return InLayout(handle, button, &FakePad::Buttons) ? handle->Seen.Button[button] : 0;
}

Uint8 __wrap_SDL_JoystickGetHat(SDL_Joystick* joystick, int hat) {
    const FakeHandle* handle = OpenHandle(joystick);
    return InLayout(handle, hat, &FakePad::Hats) ? handle->Seen.Hat[hat] : 0;
}

// The fake pads have no balls.
int __wrap_SDL_JoystickGetBall(SDL_Joystick* joystick, int, int* dx, int* dy) {
    if (dx) *dx = 0;
    if (dy) *dy = 0;
    // Either way one fault is added: here for an open handle, inside OpenHandle for any other
    // pointer.
    if (OpenHandle(joystick)) ++faults;
    return -1;
}

void __wrap_SDL_JoystickClose(SDL_Joystick* joystick) {
    FakeHandle* handle = OpenHandle(joystick);
    // Closing a handle once too often ends here as a fault, so Opens cannot drop below 0 and
    // closes counts just the matched ones.
    if (!handle) return;
    --handle->Opens;
    ++closes;
}

}  // extern "C"
