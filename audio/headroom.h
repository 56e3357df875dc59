// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The sounds that play at once share what the music leaves below full scale, so that no mix of
// them clips at any pair of volumes, while a sound heard alone keeps its whole volume.
#pragma once

#include <SDL.h>

enum {
    FullScale = 32767,
    // No track peaks higher at music volume 128; the mix check holds every track to it.
    MusicPeakAtFullVolume = 16200,
    // A sound's peaks are kept for what is left of it from every block of this many samples on:
    // a sound that has faded takes less room. A longer sound's last block holds all the rest.
    PeakBlockSamples = 512,
    PeakBlocks = 128
};

// A channel that sounds, or the one about to start: its sound's peak, the sound's own volume and
// the channel's volume, the one the sharing may lower. The mixer scales every sample by both
// volumes over 128, so Peak * SoundVolume * Volume / (128 * 128) bounds the channel's samples.
struct SoundingChannel {
    Sint32 Peak;
    int SoundVolume;
    int Volume;
};

// What the music at `musicVolume` (0..128) leaves to the sounds.
Sint32 SoundHeadroom(int musicVolume);

// When the channels' bounds add up to more than `headroom`, lowers every channel's volume by one
// factor, so that they fit and keep their balance; otherwise leaves them as they are. Given the
// volumes the sounds were started at, this is each channel's share while they sound together.
void ShareHeadroom(SoundingChannel channels[], int count, Sint32 headroom);

// One step back up towards a channel's share, after the sounds it gave room to have ended: about
// 2 dB a mixed chunk (23 ms), so a sound lowered 12 dB is back within a sixth of a second, and
// without a jump.
int RaisedVolume(int volume, int share);
