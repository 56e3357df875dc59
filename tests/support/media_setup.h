// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The devices and media that the picture, drawing, audio and gameplay fixtures open once per
// suite, as start-up opens them: SDL's video and audio, the 640x640 window, the two fonts and the
// mixer with the game's channels.
#pragma once

#include <string>

namespace testsupport {

// Visuals, Game, Control and Audio, new in their global pointers (a fixture adds the others it
// needs), and their deletion, the pointers cleared.
void CreateMediaObjects();
void DeleteMediaObjects();

struct MediaOpened {
    std::string Error;           // what failed to open, "" when all did
    bool SpritesLoaded = false;  // with the game's media: LoadSprites gave 1
};

// Opens all of the above into visuals and audio (created first). With gameMedia, also reads the
// game's pictures, tracks and sounds from data/ (relative to the working folder), each as soon as
// its device is open; without, a test loads the media it has made itself.
MediaOpened OpenMedia(bool gameMedia);

// Frees the sprites, sounds and tracks and closes the mixer, the fonts and SDL (the objects stay).
void CloseMedia();

}  // namespace testsupport
