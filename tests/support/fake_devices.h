// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Scripted input for tests: the keyboard through SDL's own key state and event queue, and a
// mouse and up to four joysticks that exist only in the test (linked in with -Wl,--wrap, see
// tests/library_calls.txt). Control::PollInput reads them as it reads real devices.
#pragma once

#include <SDL.h>

namespace testsupport {

// Keyboard state, as SDL_GetKeyState reports it to the next PollInput. The array belongs to the
// test (tests/support/test_support.cpp), so the display's focus changes never touch it.
void PressKey(SDLKey sym);
void ReleaseKey(SDLKey sym);
void ReleaseAllKeys();

// Events on SDL's queue; PollInput takes one per frame, and the last one taken stays examined
// in later frames while the queue is empty (push a key-up to end a held key's repeats). A key
// event carries the Shift keys pressed (PressKey) when it is pushed, as SDL's do.
void PushKeyDown(SDLKey sym);
void PushKeyUp(SDLKey sym);
void PushQuit();                     // the window's close button
void PushMouseMotion(int x, int y);  // an event that is neither key nor quit
// A mouse button going down or up at (x, y) in the window (SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT).
// The mouse state (SetMouse) is not touched.
void PushMouseButton(Uint8 button, bool down, int x, int y);
// The window's own events, as the display sends them: the input focus lost or gained, and
// the window uncovered.
void PushFocusChange(bool gained);
void PushExpose();
// Empties SDL's queue and makes game->Event (when game exists) an event that does nothing.
void ClearEvents();

// The mouse: SDL_GetMouseState reports this position and button mask (SDL_BUTTON_LMASK = 1 for
// the left button, SDL_BUTTON_RMASK = 4 for the right). Starts at (0, 0) with no button down.
void SetMouse(int x, int y, Uint8 buttons = 0);

// Joysticks: up to FakeJoystickMax pads that a test plugs in and out and sets. As SDL 1.2 does,
// the joystick subsystem lists the pads plugged in when it starts (SDL_Init or SDL_InitSubSystem
// with SDL_INIT_JOYSTICK), in pad order: SDL_NumJoysticks counts that list and a device index is
// a place in it, until the subsystem starts again; a pad plugged in or out meanwhile changes
// nothing. SDL_QuitSubSystem(SDL_INIT_JOYSTICK) and SDL_Quit end every handle. A handle reads what
// its pad showed at the last update (SDL_JoystickUpdate, or SDL_PumpEvents while joystick events
// are enabled, SDL's default); an unplugged pad keeps showing what it showed last. A pad has
// 2 axes (0 x, 1 y), 2 buttons and 1 hat until SetJoystickLayout, all at rest until set.
enum { FakeJoystickMax = 4, FakeAxisMax = 8, FakeButtonMax = 16, FakeHatMax = 4 };
void SetJoystickCount(int count);  // pads 0 to count - 1 plugged in, the others out
void PlugJoystick(int pad, bool plugged);
void SetJoystickOpenFails(int pad, bool fails);  // SDL_JoystickOpen of its index then gives null
void SetJoystickLayout(int pad, int axes, int buttons, int hats);
void SetJoystickName(int pad, const char* name);  // SDL_JoystickName; "Fake pad N" until set
void SetJoystickAxis(int pad, int axis, Sint16 value);
void SetJoystickButton(int pad, int button, bool down);
void SetJoystickHat(int pad, int hat, Uint8 value);  // SDL_HAT_CENTERED, SDL_HAT_UP | SDL_HAT_LEFT, ...
// SDL 1.2 also puts SDL_JOYAXISMOTION, SDL_JOYBUTTONDOWN/UP and SDL_JOYHATMOTION events for what
// changed on its queue at each update while joystick events are enabled (SDL_JoystickEventState),
// through the event filter. The fake pads do so only once this is on (off after a reset).
void SetJoystickEventsQueued(bool queued);
bool JoystickIsOpen(int pad);  // opened and not closed again
int JoystickOpenCount();       // SDL_JoystickOpen calls that gave a handle
int JoystickCloseCount();      // SDL_JoystickClose calls that closed an open handle
int JoystickUpdateCount();     // SDL_JoystickUpdate calls
int JoystickScanCount();       // starts of the joystick subsystem, each listing the pads
// Calls that real SDL would refuse or that would read freed memory there: a handle that is not
// open (closed, from before the subsystem's end, or never given out), an axis, button or hat
// beyond the pad's layout, an index beyond the list. Each returns what SDL returns then (0, -1
// or null); a test can expect none.
int JoystickFaults();

// Mouse at (0, 0) with no button, no pads plugged in (those listed stay listed), no call counts
// or waits. The keyboard is not touched.
void ResetFakeDevices();

}  // namespace testsupport
