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

bool MayLower(int musicVolume, int soundVolume) {
    return musicVolume > LoweringAboveVolume || soundVolume > LoweringAboveVolume;
}

int LowestShare(int volume) { return (volume * LowestShareIn10000 + 9999) / 10000; }

void ShareHeadroom(SoundingChannel channels[], int count, Sint32 headroom) {
    // In units of 1 / (128 * 128) of a sample, so that nothing is rounded before the comparison.
    long long worst = 0;
    for (int block = 0; block < PeakBlocks; ++block) {
        long long total = 0;
        for (int i = 0; i < count; ++i)
            total += static_cast<long long>(channels[i].Ahead[block]) * channels[i].SoundVolume * channels[i].Volume;
        if (total > worst) worst = total;
    }
    const long long room = static_cast<long long>(headroom) * MIX_MAX_VOLUME * MIX_MAX_VOLUME;
    if (worst <= room) return;
    // Rounded down, so the lowered bounds add up to no more than the room, unless the floor holds.
    for (int i = 0; i < count; ++i) {
        const int lowest = LowestShare(channels[i].Volume);
        const int share = static_cast<int>(static_cast<long long>(channels[i].Volume) * room / worst);
        channels[i].Volume = share > lowest ? share : lowest;
    }
}

int RaisedVolume(int volume, int share) {
    if (volume >= share) return volume;
    const int step = volume + volume / 4;
    return step > volume + 1 ? (step < share ? step : share) : volume + 1;
}
