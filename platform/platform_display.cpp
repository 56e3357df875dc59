// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
// What the X server beneath SDL says: whether it is there at all, how large a window it takes,
// and the size the window manager has given the window now. SDL 1.2 asks none of these.
#include "platform/platform.h"

#include <string>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

// The words of a PutImage request before its pixels.
enum { PutImageHeaderWords = 6 };

static bool X11Info(SDL_SysWMinfo& info) {
    SDL_VERSION(&info.version);
    return SDL_GetWMInfo(&info) == 1 && info.subsystem == SDL_SYSWM_X11 && info.info.x11.display;
}

bool DisplayAnswers(std::string& reason) {
    // Xlib writes why a server refused to standard error itself; the game says it in its own line.
    CaughtErrors caught;
    CatchStandardError(caught);
    Display* display = XOpenDisplay(nullptr);
    std::string said = ReleaseStandardError(caught);
    if (display) {
        XCloseDisplay(display);
        return true;
    }
    while (!said.empty() && (said.back() == '\n' || said.back() == ' ')) said.pop_back();
    const size_t line = said.rfind('\n');
    reason = said.empty() ? "no X server answers there" : said.substr(line == std::string::npos ? 0 : line + 1);
    return false;
}

int DisplaySideLimit(int largest) {
    SDL_SysWMinfo info;
    if (!X11Info(info)) return largest;
    Display* display = info.info.x11.display;
    if (info.info.x11.lock_func) info.info.x11.lock_func();
    long words = XExtendedMaxRequestSize(display);
    if (words <= 0) words = XMaxRequestSize(display);
    if (info.info.x11.unlock_func) info.info.x11.unlock_func();
    // A line of the picture, a 32-bit word a pixel, must fit one request.
    const long side = words - PutImageHeaderWords;
    return side > 0 && side < largest ? static_cast<int>(side) : largest;
}

bool ManagedWindowSize(int& width, int& height) {
    SDL_SysWMinfo info;
    if (!X11Info(info)) return false;
    const Window window = info.info.x11.wmwindow ? info.info.x11.wmwindow : info.info.x11.window;
    if (!window) return false;
    XWindowAttributes attributes;
    if (info.info.x11.lock_func) info.info.x11.lock_func();
    const bool known = XGetWindowAttributes(info.info.x11.display, window, &attributes) != 0;
    if (info.info.x11.unlock_func) info.info.x11.unlock_func();
    if (!known) return false;
    width = attributes.width;
    height = attributes.height;
    return true;
}
