// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Hang-up, terminate and interrupt end the game as Escape does: the files are saved and the
// status is 0.
#pragma once

#include <csignal>

// Set by the signal handler, turned into the quit request by the frame loop.
extern volatile sig_atomic_t QuitSignalled;

// Before SDL starts, so SDL leaves these signals to the game (it takes only unhandled ones).
void CatchQuitSignals();
// Back to the system's defaults, at shut-down.
void ReleaseQuitSignals();
