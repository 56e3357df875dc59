// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// A flag rather than an event: SDL's queue drops events when it is full, a flag is never lost.
#include "app/quit_signals.h"

volatile sig_atomic_t QuitSignalled = 0;

enum { QuitSignalCount = 3 };
static const int QuitSignals[] = {SIGHUP, SIGINT, SIGTERM};
static_assert(sizeof QuitSignals / sizeof *QuitSignals == QuitSignalCount, "hang-up, interrupt and terminate");

static void OnQuitSignal(int) { QuitSignalled = 1; }

void CatchQuitSignals() {
    QuitSignalled = 0;
    struct sigaction action = {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : QuitSignals) sigaction(number, &action, nullptr);
    // A closed terminal or pipe on the log must not end the game before it saves; the write
    // then simply fails.
    signal(SIGPIPE, SIG_IGN);
}

void ReleaseQuitSignals() {
    for (int number : QuitSignals) signal(number, SIG_DFL);
    signal(SIGPIPE, SIG_DFL);
}
