// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The sounds that play at once and the music share the room below full scale. Up to moderate
// volumes every sound plays at the sound volume, whatever the crowd: a cue must be heard. At the
// loudest settings a crowd whose peaks, as they will really meet in time, would pass full scale
// is lowered by one factor, but never by more than a few decibels: a few clipped samples at the
// loudest setting harm less than a cue nobody hears.
#pragma once

#include <SDL.h>

enum {
    FullScale = 32767,
    // No track peaks higher at music volume 128; the mix check holds every track to it.
    MusicPeakAtFullVolume = 16200,
    // A sound's peaks are kept for every block of this many samples (the mixer's chunk), so the
    // peaks of sounds that play together are added where they really meet. A longer sound's last
    // block holds the peak of all the rest.
    PeakBlockSamples = 512,
    PeakBlocks = 128,
    // Volumes up to this one (sound and music) never lower a sound.
    LoweringAboveVolume = 96,
    // At most about 4 dB down: a share never falls below this many ten-thousandths of the volume
    // its sound was started at.
    LowestShareIn10000 = 6310
};

// A channel that sounds, or the one about to start: the peak of its sound in each block from its
// next sample on (0 past the sound's end), the sound's own volume and the channel's volume, the
// one the sharing may lower. The mixer scales every sample by both volumes over 128, so
// Ahead[k] * SoundVolume * Volume / (128 * 128) bounds the channel's samples in block k.
struct SoundingChannel {
    Uint16 Ahead[PeakBlocks];
    int SoundVolume;
    int Volume;
};

// What the music at `musicVolume` (0..128) leaves to the sounds.
Sint32 SoundHeadroom(int musicVolume);

// Whether a crowd may be lowered at all at these volumes: only above 96/96.
bool MayLower(int musicVolume, int soundVolume);

// The lowest share a sound started at `volume` may be given: about 4 dB under it.
int LowestShare(int volume);

// When the channels' bounds, added block by block, pass `headroom` in any block, lowers every
// channel's volume by one factor so that they fit and keep their balance, but none below its
// LowestShare; otherwise leaves them as they are. Given the volumes the sounds were started at,
// this is each channel's share while they sound together. Only called where MayLower holds.
void ShareHeadroom(SoundingChannel channels[], int count, Sint32 headroom);

// One step back up towards a channel's share, after the sounds it gave room to have ended: about
// 2 dB a mixed chunk (23 ms), so a sound lowered 4 dB is back within a tenth of a second, and
// without a jump.
int RaisedVolume(int volume, int share);
