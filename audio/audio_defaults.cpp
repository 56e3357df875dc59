// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The audio object's construction: nothing loaded yet, the volumes at their default. Apart from
// the playing, since the settings table names the playing's volume routines.
#include "audio/audio.h"

Audio::Audio()
    : Music(), MusicVolume(DefaultVolume), InGameTrack(0), Sounds(), SoundVolume(DefaultVolume), SoundPeaks(),
      SoundBlocks(), ChannelVolumes(), ChannelStarts(), MixedSamples(0), SharedHeadroom(), Lowering(false),
      SampleBytes(2) {
    SharedHeadroom = SoundHeadroom(MusicVolume);
    Lowering = MayLower(MusicVolume, SoundVolume);
}

Audio::~Audio() {}
