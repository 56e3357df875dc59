// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
// Standard error caught while a library starts up: Xlib and the sound libraries write their own
// lines there when they fail, and the game says what failed in one line of its own instead.
#include "platform/platform.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

void CatchStandardError(CaughtErrors& caught) {
    int ends[2];
    fflush(stderr);
    // Non-blocking: a library that says more than the pipe holds loses the rest, never hangs.
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
    caught.Saved = dup(STDERR_FILENO);
    if (caught.Saved < 0 || dup2(ends[1], STDERR_FILENO) < 0) {
        if (caught.Saved >= 0) close(caught.Saved);
        caught.Saved = -1;
        close(ends[0]);
        close(ends[1]);
        return;
    }
    close(ends[1]);
    caught.Pipe = ends[0];
}

std::string ReleaseStandardError(CaughtErrors& caught) {
    std::string said;
    if (caught.Saved < 0) return said;
    fflush(stderr);
    dup2(caught.Saved, STDERR_FILENO);
    close(caught.Saved);
    caught.Saved = -1;
    char chunk[512];
    ssize_t got;
    while ((got = read(caught.Pipe, chunk, sizeof chunk)) > 0) said.append(chunk, static_cast<size_t>(got));
    close(caught.Pipe);
    caught.Pipe = -1;
    return said;
}
