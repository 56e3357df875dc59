// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The audio object's construction: nothing loaded yet, the volumes at their settings' defaults.
// Apart from the playing, since the settings table names the playing's volume routines.
#include "audio/audio.h"

#include "core/settings.h"

Audio::Audio()
    : Music(), MusicVolume(), InGameTrack(0), Sounds(), SoundVolume(), SoundPeaks(), ChannelVolumes(), ChannelStarts(),
      MixedSamples(0), SharedHeadroom(), SampleBytes(2) {
    for (int id = 0; id < SettingCount; ++id)
        if (Settings[id].AudioField) this->*Settings[id].AudioField = Settings[id].Default;
    SharedHeadroom = SoundHeadroom(MusicVolume);
}

Audio::~Audio() {}
