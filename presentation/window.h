// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The window around the 640x640 picture: any size, fullscreen, the picture scaled into it.
// In a 640x640 window the window's own surface is the picture and nothing is copied.
#pragma once

#include <SDL.h>

enum {
    SmallestWindowSide = 64,
    // SDL's shared-memory image of a window 16384 pixels wide or more is refused by the X server
    // (BadValue), which ends the program; the server's own request size may set a lower limit.
    LargestWindowSide = 16383,
    // A size smaller than this is the player's for the run, but the next start opens at least
    // this large: a tiny window is hard to read and harder to grab.
    SmallestRememberedSide = 320,
    // After a switch, the window manager may still report the size the window had before it
    // (the hidden window SDL sizes to the whole screen while fullscreen). Such a report is no
    // choice of the player's, so none is taken for this long after a switch; once it is over,
    // the size the window really has is taken.
    SwitchSettleMs = 500
};

// Called once by start-up before the first window: remembers the desktop's size for fullscreen
// and the largest side the X server takes, to which every size is held.
void ReadDesktopSize();
// Opens the window as visuals->Display says; when SDL refuses that, a 640x640 window. Leaves
// ScreenSurface the picture. False when not even that could be had.
bool OpenWindow();
// Called once by shut-down before SDL goes: frees the picture when it is one of ours.
void ReleaseWindow();

// The window shows again what it showed (after it was uncovered).
void RepaintWindow();

// F11 and Alt+Enter: fullscreen at the desktop's size, or back to the window as it was.
void ToggleFullscreen();
// The window manager gave the window a new size. Not taken while fullscreen, nor within
// SwitchSettleMs of a switch: SettleWindow takes it after.
void ResizeWindow(int width, int height);
// Called once a frame by Control::PollInput after it has read the queue: once the settling after
// a switch is over and a size came meanwhile, the size the window manager has given the window
// by now is taken (the last one reported where the display cannot tell).
void SettleWindow();

// Window pixels to picture pixels. False outside the picture (the black bars).
bool WindowToPicture(int windowX, int windowY, int& pictureX, int& pictureY);
