// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Scripted input for tests: the keyboard through SDL's own key state and event queue, and a
// mouse and up to four joysticks that exist only in the test (linked in with -Wl,--wrap, see
// tests/CMakeLists.txt). Control::PollInput reads them as it reads real devices.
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

// Joysticks: SDL_NumJoysticks reports count (0 unless set; set it before StartUp). Each one has
// axes 0 (x) and 1 (y) and buttons 0 and 1, all at rest until set.
enum { FakeJoystickMax = 4 };
void SetJoystickCount(int count);
void SetJoystickOpenFails(int index, bool fails);  // SDL_JoystickOpen(index) then gives null
void SetJoystickAxis(int index, int axis, Sint16 value);
void SetJoystickButton(int index, int button, bool down);
bool JoystickIsOpen(int index);  // opened and not closed again
int JoystickOpenCount();         // SDL_JoystickOpen calls that gave a handle
int JoystickCloseCount();
int JoystickUpdateCount();  // SDL_JoystickUpdate calls

// Mouse at (0, 0) with no button, no joysticks and no call counts. The keyboard is not touched.
void ResetFakeDevices();

}  // namespace testsupport
