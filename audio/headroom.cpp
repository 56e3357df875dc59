// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Sharing the headroom between the sounds that play at once.
#include "audio/headroom.h"

#include <SDL_mixer.h>

Sint32 SoundHeadroom(int musicVolume) {
    // Rounded up: the music's share is never underestimated.
    const Sint32 music = (MusicPeakAtFullVolume * musicVolume + MIX_MAX_VOLUME - 1) / MIX_MAX_VOLUME;
    return music >= FullScale ? 0 : FullScale - music;
}

void ShareHeadroom(SoundingChannel channels[], int count, Sint32 headroom) {
    // In units of 1 / (128 * 128) of a sample, so that nothing is rounded before the comparison.
    long long total = 0;
    for (int i = 0; i < count; ++i)
        total += static_cast<long long>(channels[i].Peak) * channels[i].SoundVolume * channels[i].Volume;
    const long long room = static_cast<long long>(headroom) * MIX_MAX_VOLUME * MIX_MAX_VOLUME;
    if (total <= room) return;
    // Rounded down, so the lowered bounds add up to no more than the room.
    for (int i = 0; i < count; ++i)
        channels[i].Volume = static_cast<int>(static_cast<long long>(channels[i].Volume) * room / total);
}

int RaisedVolume(int volume, int share) {
    if (volume >= share) return volume;
    const int step = volume + volume / 4;
    return step > volume + 1 ? (step < share ? step : share) : volume + 1;
}
