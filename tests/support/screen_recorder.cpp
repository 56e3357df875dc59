// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
#include "tests/support/screen_recorder.h"

#include "app/program.h"

namespace testsupport {
namespace {
std::vector<Uint8> screensRun;
ScreenHook screenHook = nullptr;
bool realScreensRun = true;
}  // namespace

const std::vector<Uint8>& ScreensRun() { return screensRun; }
void SetScreenHook(ScreenHook hook) { screenHook = hook; }
void SetRealScreensRun(bool run) { realScreensRun = run; }
void ResetScreenRecorder() {
    screensRun.clear();
    screenHook = nullptr;
    realScreensRun = true;
}

static bool Record(Uint8 screen) {
    screensRun.push_back(screen);
    if (screenHook) screenHook(screen);
    return realScreensRun;
}

// Set before main: every frame of every test passes the recorder.
[[maybe_unused]] static const bool recorderInstalled = (screenDispatchHook = Record, true);

}  // namespace testsupport
