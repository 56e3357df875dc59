// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
#include <algorithm>
#include <vector>

#include "audio/headroom.h"
#include "tests/media_fixture.h"

namespace mediatest {
namespace {

// clang-format off
const char* const TrackNames[] = {
    "Opening_Music.ogg",        "Title_Screen_Music.mod",        "Brikka_Music.mod",
    "Final_Countdown_Music.mod", "In-Game_Music_03.mod",         "In-Game_Music_04.mod",
    "In-Game_Music_05.mod",     "In-Game_Music_06.mod",          "In-Game_Music_07.mod",
    "In-Game_Music_08.mod",     "In-Game_Music_09.mod",          "In-Game_Music_10.mod",
    "High_Scores_Screen_Display.mod", "NewNumber1Score.mod",     "NewHighScore2nd-5th.mod",
    "StravokMode_Level_7.mod",  "Staff_Screen.mod",
};
// clang-format on
// clang-format off
const char* const SoundNames[] = {
    "Move_Piece.wav", "Piece_Rotate.wav", "Piece_Drop.wav", "Piece_Collision.wav", "Line_Cleared.wav",
    "Stakkor_Cleared.wav", "Level_Up.wav", "Incoming_Line.wav", "Game_Over.wav", "New_Top_High_Score.wav",
    "Danger.wav",
};
// clang-format on

// 16-bit mono samples played in place (the mixer keeps no copy), so the test knows every peak.
Mix_Chunk* RawSound(std::vector<Sint16>& samples) {
    return Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()), static_cast<Uint32>(samples.size() * 2));
}

// A working folder whose data/sounds links to the game's sounds and whose data/music links to the
// game's tracks, standing in a short WAVE file (the music loader goes by content) for a module
// not made yet; leaves out one file if asked.
class AudioFolder {
public:
    explicit AudioFolder(const std::string& leaveOut = "") {
        char pattern[] = "/tmp/brikka-audio-XXXXXX";
        Root = mkdtemp(pattern);
        Previous = std::filesystem::current_path();
        std::filesystem::create_directories(Root + "/data/music");
        std::filesystem::create_directories(Root + "/data/sounds");
        for (const char* name : SoundNames)
            if (leaveOut != std::string("data/sounds/") + name)
                std::filesystem::create_symlink(Previous / "data/sounds" / name, Root + "/data/sounds/" + name);
        for (const char* name : TrackNames)
            if (leaveOut != std::string("data/music/") + name)
                std::filesystem::create_symlink(std::filesystem::exists(Previous / "data/music" / name)
                                                    ? Previous / "data/music" / name
                                                    : Previous / "data/sounds/Level_Up.wav",
                                                Root + "/data/music/" + name);
        std::filesystem::current_path(Root);
    }
    ~AudioFolder() {
        std::filesystem::current_path(Previous);
        std::filesystem::remove_all(Root);
    }
    std::string Root;
    std::filesystem::path Previous;
};

class AudioPlay : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        if (HasFatalFailure()) return;
        audio->MusicVolume = 64;
        audio->SoundVolume = 64;
    }
    void TearDown() override {
        audio->FreeSounds();
        audio->FreeMusic();
        MediaTest::TearDown();
    }
};

int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST_F(AudioPlay, EachMissingFileGivesOneLineAndLeavesOnlyItsEntryEmpty) {
    struct Case {
        std::string Missing;
        int MusicId;
        int SoundId;
    };
    // clang-format off
    const Case cases[] = {
        {"data/music/Staff_Screen.mod", MusicStaff, -1},
        {"data/music/StravokMode_Level_7.mod", MusicStravokLevel7, -1},
        {"data/music/Opening_Music.ogg", MusicOpening, -1},
        {"data/sounds/Danger.wav", -1, SoundDanger},
        {"data/sounds/Move_Piece.wav", -1, SoundMovePiece},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Missing);
        AudioFolder folder(c.Missing);
        audio->MusicVolume = 96;
        testing::internal::CaptureStderr();
        audio->LoadMusic();
        std::string musicLines = testing::internal::GetCapturedStderr();
        testing::internal::CaptureStderr();
        audio->LoadSounds();
        std::string soundLines = testing::internal::GetCapturedStderr();

        EXPECT_EQ(Lines(musicLines), c.MusicId >= 0 ? 1 : 0) << musicLines;
        EXPECT_EQ(Lines(soundLines), c.SoundId >= 0 ? 1 : 0) << soundLines;
        if (c.MusicId >= 0) {
            EXPECT_EQ(musicLines.rfind("Couldn't load Music: ", 0), 0u) << musicLines;
        }
        if (c.SoundId >= 0) {
            EXPECT_EQ(soundLines.rfind("Couldn't load Sound: ", 0), 0u) << soundLines;
        }
        for (int id = 0; id < MusicCount; ++id)
            EXPECT_EQ(audio->Music[id] == nullptr, id == c.MusicId) << "track " << id;
        for (int id = 0; id < SoundCount; ++id)
            EXPECT_EQ(audio->Sounds[id] == nullptr, id == c.SoundId) << "sound " << id;
        EXPECT_EQ(Mix_VolumeMusic(-1), 96);  // set once the tracks are in
        audio->FreeSounds();
        audio->FreeMusic();
    }
    // The last failure's text is the library's own.
    AudioFolder folder("data/music/Staff_Screen.mod");
    testing::internal::CaptureStderr();
    audio->LoadMusic();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string("Couldn't load Music: ") + SDL_GetError() + "\n");
}

TEST_F(AudioPlay, TheSeventeenthSimultaneousSoundIsReportedAndNotHeard) {
    // Ten seconds of silence keep every channel busy for the whole test.
    static std::vector<Uint8> silence(22050 * 2 * 10, 0);
    Mix_HaltChannel(-1);
    audio->Sounds[SoundDanger] = Mix_QuickLoad_RAW(silence.data(), static_cast<Uint32>(silence.size()));
    ASSERT_NE(audio->Sounds[SoundDanger], nullptr);
    audio->SoundVolume = 0;  // a muted sound still starts and takes its channel

    testing::internal::CaptureStdout();
    for (int i = 0; i < MixingChannels; ++i) audio->PlaySound(SoundDanger);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(Mix_Playing(-1), MixingChannels);
    EXPECT_EQ(Mix_Volume(0, -1), 0);

    testing::internal::CaptureStdout();
    audio->PlaySound(SoundDanger);
    std::string said = testing::internal::GetCapturedStdout();
    EXPECT_EQ(said, std::string("Mix_PlayChannel: ") + SDL_GetError() + "\n");
    EXPECT_EQ(testsupport::SoundsPlayed().size(), 17u);

    // Releasing stops every channel before the chunks go.
    audio->FreeSounds();
    EXPECT_EQ(Mix_Playing(-1), 0);
    for (Mix_Chunk* sound : audio->Sounds) EXPECT_EQ(sound, nullptr);
}

TEST_F(AudioPlay, EveryPlayAppliesTheVolumesAgain) {
    AudioFolder folder;
    audio->LoadMusic();
    audio->LoadSounds();

    audio->SoundVolume = 32;
    Mix_Volume(7, 128);
    Mix_VolumeChunk(audio->Sounds[SoundLevelUp], 128);
    audio->PlaySound(SoundPieceDrop);
    for (int channel = 0; channel < MixingChannels; ++channel) EXPECT_EQ(Mix_Volume(channel, -1), 32) << channel;
    for (Mix_Chunk* sound : audio->Sounds) EXPECT_EQ(Mix_VolumeChunk(sound, -1), 32);

    audio->SoundVolume = 96;
    audio->ApplySoundVolume();
    EXPECT_EQ(Mix_Volume(15, -1), 96);
    EXPECT_EQ(Mix_VolumeChunk(audio->Sounds[SoundDanger], -1), 96);

    audio->MusicVolume = 40;
    Mix_VolumeMusic(128);
    audio->PlayMusic(MusicTitle, -1);
    EXPECT_EQ(Mix_VolumeMusic(-1), 40);
    audio->MusicVolume = 0;
    audio->ApplyMusicVolume();
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
}

TEST_F(AudioPlay, EachSoundAloneKeepsItsWholeVolumeOverTheLoudestMusic) {
    AudioFolder folder;
    audio->LoadSounds();
    audio->MusicVolume = 128;
    audio->SoundVolume = 128;
    for (int id = 0; id < SoundCount; ++id) {
        SCOPED_TRACE(SoundNames[id]);
        const Uint16* peaks = audio->SoundPeaks[id];
        const int peak = *std::max_element(peaks, peaks + PeakBlocks);
        EXPECT_GT(peak, 1000);
        EXPECT_LE(peak + MusicPeakAtFullVolume, FullScale);
        Mix_HaltChannel(-1);
        audio->PlaySound(static_cast<Uint8>(id));
        EXPECT_EQ(Mix_Volume(0, -1), 128);
    }
}

TEST_F(AudioPlay, SoundsPlayingTogetherShareWhatTheMusicLeaves) {
    // Ten seconds each, so every sound still plays when the next starts; one sample near the end
    // is the peak, so none takes less room as it plays on.
    static std::vector<Sint16> line(22050 * 10, 0), chord(22050 * 10, 0);
    line[line.size() - 100] = 15504;
    chord[chord.size() - 300] = -20000;
    Mix_HaltChannel(-1);
    audio->Sounds[SoundLineCleared] = RawSound(line);
    audio->Sounds[SoundStakkorCleared] = RawSound(chord);
    audio->MeasureSoundPeaks();
    EXPECT_EQ(audio->SoundPeaks[SoundLineCleared][PeakBlocks - 1], 15504);
    EXPECT_EQ(audio->SoundPeaks[SoundStakkorCleared][PeakBlocks - 1], 20000);

    struct Step {
        Uint8 Sound;
        std::vector<int> Volumes;  // of channels 0, 1, ... after the play
    };
    // Their peaks meet in the last block, so at full volumes they would pass full scale together:
    // lowered, but never more than 4 dB.
    // clang-format off
    const Step full[] = {
        {SoundLineCleared,    {128}},             // alone: untouched
        {SoundLineCleared,    {81, 81}},
        {SoundStakkorCleared, {81, 81, 81}},
        {SoundLineCleared,    {81, 81, 81, 81}},
    };
    // clang-format on
    audio->MusicVolume = 128;
    audio->SoundVolume = 128;
    for (const Step& step : full) {
        audio->PlaySound(step.Sound);
        ASSERT_EQ(Mix_Playing(-1), static_cast<int>(step.Volumes.size()));
        for (int channel = 0; channel < static_cast<int>(step.Volumes.size()); ++channel)
            EXPECT_EQ(Mix_Volume(channel, -1), step.Volumes[static_cast<size_t>(channel)]) << channel;
    }

    // When the others end, the one left comes back up to its whole volume, a step a chunk.
    Mix_HaltChannel(1);
    Mix_HaltChannel(2);
    Mix_HaltChannel(3);
    for (int chunk = 0; chunk < 30; ++chunk) {
        SDL_LockAudio();
        audio->RaiseShares(0);
        SDL_UnlockAudio();
    }
    EXPECT_EQ(Mix_Volume(0, -1), 128);

    // Up to 96/96 the same crowd plays every sound at the sound volume, and an idle channel takes
    // the sound volume again.
    for (int volume : {64, 96}) {
        Mix_HaltChannel(-1);
        audio->MusicVolume = volume;
        audio->SoundVolume = volume;
        for (const Step& step : full) audio->PlaySound(step.Sound);
        for (int channel = 0; channel < MixingChannels; ++channel)
            EXPECT_EQ(Mix_Volume(channel, -1), volume) << volume << " channel " << channel;
    }

    // Both volumes raised to the top while that crowd plays (the options screen): the crowd is set
    // down to its shares at once, not left at the volume that would pass full scale.
    audio->MusicVolume = 128;
    audio->SoundVolume = 128;
    audio->ApplySoundVolume();
    audio->ApplyMusicVolume();
    ASSERT_EQ(Mix_Playing(-1), 4);
    for (int channel = 0; channel < 4; ++channel) EXPECT_EQ(Mix_Volume(channel, -1), 81) << channel;
    // And back down to 96: nothing is lowered any more.
    audio->MusicVolume = 96;
    audio->SoundVolume = 96;
    audio->ApplyMusicVolume();
    audio->ApplySoundVolume();
    for (int channel = 0; channel < 4; ++channel) EXPECT_EQ(Mix_Volume(channel, -1), 96) << channel;

    // A sound that is not the game's counts as reaching full scale all along.
    Mix_HaltChannel(-1);
    audio->MusicVolume = 128;
    audio->SoundVolume = 128;
    audio->ApplySoundVolume();
    audio->ApplyMusicVolume();
    Mix_Chunk* foreign = RawSound(line);
    Mix_PlayChannelTimed(0, foreign, 0, -1);
    audio->PlaySound(SoundLineCleared);
    Uint16 ahead[PeakBlocks];
    audio->PeaksAhead(foreign, 12345, ahead);
    EXPECT_EQ(ahead[0], FullScale);
    EXPECT_EQ(ahead[PeakBlocks - 1], FullScale);
    EXPECT_EQ(Mix_Volume(0, -1), 81);
    EXPECT_EQ(Mix_Volume(1, -1), 81);
    Mix_HaltChannel(-1);
    Mix_FreeChunk(foreign);
}

TEST_F(AudioPlay, PeaksAddUpOnlyWhereTheyMeetInTime) {
    // Three blocks loud, louder, soft; then silent but for a sample past the last block (counted
    // in it). The other sound is loud in its first six blocks only.
    static std::vector<Sint16> fading(PeakBlockSamples * 200, 0), steady(22050 * 10, 0);
    fading[10] = 9000;
    fading[PeakBlockSamples + 10] = -12000;
    fading[2 * PeakBlockSamples + 10] = 3000;
    fading[PeakBlocks * PeakBlockSamples + 10] = 5000;
    for (int block = 0; block < 6; ++block) steady[static_cast<size_t>(block * PeakBlockSamples + 100)] = 15504;
    Mix_HaltChannel(-1);
    audio->Sounds[SoundGameOver] = RawSound(fading);
    audio->Sounds[SoundLevelUp] = RawSound(steady);
    audio->MeasureSoundPeaks();
    const Uint16* peaks = audio->SoundPeaks[SoundGameOver];
    EXPECT_EQ(peaks[0], 9000);
    EXPECT_EQ(peaks[1], 12000);
    EXPECT_EQ(peaks[2], 3000);
    EXPECT_EQ(peaks[3], 0);
    EXPECT_EQ(peaks[PeakBlocks - 1], 5000);
    EXPECT_EQ(audio->SoundBlocks[SoundGameOver], 200u);

    struct Case {
        Uint32 Played;
        int Block;
        Uint16 Peak;
    };
    // clang-format off
    const Case cases[] = {
        {0, 0, 9000}, {0, 1, 12000}, {PeakBlockSamples, 0, 12000},
        {PeakBlockSamples / 2, 0, 12000},  // between two blocks: the larger of both
        {PeakBlockSamples / 2, 1, 12000}, {PeakBlockSamples / 2, 2, 3000},
        {0, PeakBlocks - 1, 5000},         // the rest, held by the last block
        {150 * PeakBlockSamples, 49, 5000}, {150 * PeakBlockSamples, 50, 0},  // past its end: silent
    };
    // clang-format on
    Uint16 ahead[PeakBlocks];
    for (const Case& c : cases) {
        audio->PeaksAhead(audio->Sounds[SoundGameOver], c.Played, ahead);
        EXPECT_EQ(ahead[c.Block], c.Peak) << c.Played << " played, block " << c.Block;
    }

    // Held, so the mixer's own chunks do not move the count between the steps.
    SDL_LockAudio();
    audio->MusicVolume = 128;
    audio->SoundVolume = 128;
    audio->PlaySound(SoundGameOver);
    audio->PlaySound(SoundLevelUp);
    // 12000 + 15504 meet in the second block, over the 16567 the music leaves: 4 dB down.
    EXPECT_EQ(Mix_Volume(0, -1), 81);
    EXPECT_EQ(Mix_Volume(1, -1), 81);
    // Three blocks on, the fading one's peaks meet only silence: both climb a step to their whole
    // volume.
    audio->RaiseShares(3 * PeakBlockSamples);
    EXPECT_EQ(Mix_Volume(0, -1), 101);
    EXPECT_EQ(Mix_Volume(1, -1), 101);
    SDL_UnlockAudio();
    Mix_HaltChannel(-1);
}

TEST_F(AudioPlay, PlayingATrackHaltsTheOneBeforeAndAMissingTrackIsReported) {
    AudioFolder folder("data/music/Staff_Screen.mod");
    testing::internal::CaptureStderr();
    audio->LoadMusic();
    testing::internal::GetCapturedStderr();

    audio->PlayMusic(MusicTitle, -1);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    audio->PlayMusic(MusicTitle, -1);  // the same track starts over
    audio->PlayMusic(MusicHighScores, 1);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    const std::vector<testsupport::MusicPlay>& played = testsupport::MusicPlayed();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].Id, MusicTitle);
    EXPECT_EQ(played[1].Id, MusicTitle);
    EXPECT_EQ(played[2].Id, MusicHighScores);
    EXPECT_EQ(played[2].Loops, 1);

    testing::internal::CaptureStdout();
    audio->PlayMusic(MusicStaff, 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string("Mix_PlayMusic: ") + SDL_GetError() + "\n");
    EXPECT_EQ(Mix_PlayingMusic(), 0);  // the track before was halted all the same
}

}  // namespace
}  // namespace mediatest
