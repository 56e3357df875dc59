// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
#include "tests/support/screen_recorder.h"

#include "app/game.h"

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

}  // namespace testsupport

// The handlers by their linker names (C++ mangling of "void Name()").
extern "C" {
void __real__Z21RunFirstMessageScreenv();
void __real__Z16RunSdlLogoScreenv();
void __real__Z18RunMakerLogoScreenv();
void __real__Z14RunTitleScreenv();
void __real__Z23RunMusicSelectionScreenv();
void __real__Z16RunPlayingScreenv();
void __real__Z17RunGameOverScreenv();
void __real__Z16RunOptionsScreenv();
void __real__Z19RunHighScoresScreenv();
void __real__Z18RunNameEntryScreenv();
void __real__Z14RunStaffScreenv();
void __real__Z18RunHowToPlayScreenv();
void __real__Z16RunHistoryScreenv();

void __wrap__Z21RunFirstMessageScreenv() {  // RunFirstMessageScreen
    if (testsupport::Record(ScreenFirstMessage)) __real__Z21RunFirstMessageScreenv();
}
void __wrap__Z16RunSdlLogoScreenv() {  // RunSdlLogoScreen
    if (testsupport::Record(ScreenSdlLogo)) __real__Z16RunSdlLogoScreenv();
}
void __wrap__Z18RunMakerLogoScreenv() {  // RunMakerLogoScreen
    if (testsupport::Record(ScreenMakerLogo)) __real__Z18RunMakerLogoScreenv();
}
void __wrap__Z14RunTitleScreenv() {  // RunTitleScreen
    if (testsupport::Record(ScreenTitle)) __real__Z14RunTitleScreenv();
}
void __wrap__Z23RunMusicSelectionScreenv() {  // RunMusicSelectionScreen
    if (testsupport::Record(ScreenNewGame)) __real__Z23RunMusicSelectionScreenv();
}
void __wrap__Z16RunPlayingScreenv() {  // RunPlayingScreen
    if (testsupport::Record(ScreenPlaying)) __real__Z16RunPlayingScreenv();
}
void __wrap__Z17RunGameOverScreenv() {  // RunGameOverScreen
    if (testsupport::Record(ScreenGameOver)) __real__Z17RunGameOverScreenv();
}
void __wrap__Z16RunOptionsScreenv() {  // RunOptionsScreen
    if (testsupport::Record(ScreenOptions)) __real__Z16RunOptionsScreenv();
}
void __wrap__Z19RunHighScoresScreenv() {  // RunHighScoresScreen
    if (testsupport::Record(ScreenHighScores)) __real__Z19RunHighScoresScreenv();
}
void __wrap__Z18RunNameEntryScreenv() {  // RunNameEntryScreen
    if (testsupport::Record(ScreenNameEntry)) __real__Z18RunNameEntryScreenv();
}
void __wrap__Z14RunStaffScreenv() {  // RunStaffScreen
    if (testsupport::Record(ScreenStaff)) __real__Z14RunStaffScreenv();
}
void __wrap__Z18RunHowToPlayScreenv() {  // RunHowToPlayScreen
    if (testsupport::Record(ScreenHowToPlay)) __real__Z18RunHowToPlayScreenv();
}
void __wrap__Z16RunHistoryScreenv() {  // RunHistoryScreen
    if (testsupport::Record(ScreenHistory)) __real__Z16RunHistoryScreenv();
}
}  // extern "C"
