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
        EXPECT_GT(audio->SoundPeaks[id][0], 1000);
        EXPECT_LE(audio->SoundPeaks[id][0] + MusicPeakAtFullVolume, FullScale);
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
    EXPECT_EQ(audio->SoundPeaks[SoundLineCleared][0], 15504);
    EXPECT_EQ(audio->SoundPeaks[SoundStakkorCleared][0], 20000);

    struct Step {
        Uint8 Sound;
        std::vector<int> Volumes;  // of channels 0, 1, ... after the play
    };
    // clang-format off
    const Step full[] = {
        {SoundLineCleared,    {128}},             // alone: untouched
        {SoundLineCleared,    {68, 68}},          // two share the room evenly
        {SoundStakkorCleared, {41, 41, 41}},
        {SoundLineCleared,    {31, 31, 31, 31}},
    };
    // clang-format on
    audio->MusicVolume = 128;
    audio->SoundVolume = 128;
    for (const Step& step : full) {
        audio->PlaySound(step.Sound);
        ASSERT_EQ(Mix_Playing(-1), static_cast<int>(step.Volumes.size()));
        long long bound = 0;
        for (int channel = 0; channel < static_cast<int>(step.Volumes.size()); ++channel) {
            EXPECT_EQ(Mix_Volume(channel, -1), step.Volumes[static_cast<size_t>(channel)]) << channel;
            Mix_Chunk* sound = Mix_GetChunk(channel);
            bound +=
                static_cast<long long>(audio->PeakOf(sound, 0)) * Mix_VolumeChunk(sound, -1) * Mix_Volume(channel, -1);
        }
        EXPECT_LE(bound, static_cast<long long>(SoundHeadroom(128)) * 128 * 128);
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

    // At the default volumes the same crowd fits as it is, and an idle channel takes the sound
    // volume again.
    Mix_HaltChannel(-1);
    audio->MusicVolume = 64;
    audio->SoundVolume = 64;
    for (const Step& step : full) audio->PlaySound(step.Sound);
    for (int channel = 0; channel < MixingChannels; ++channel) EXPECT_EQ(Mix_Volume(channel, -1), 64) << channel;

    // Both volumes raised to the top while that crowd plays (the options screen): the crowd is set
    // down to its shares at once, not lifted past full scale until it ends.
    audio->MusicVolume = 128;
    audio->SoundVolume = 128;
    audio->ApplySoundVolume();
    audio->ApplyMusicVolume();
    ASSERT_EQ(Mix_Playing(-1), 4);
    long long raised = 0;
    for (int channel = 0; channel < 4; ++channel) {
        Mix_Chunk* sound = Mix_GetChunk(channel);
        raised +=
            static_cast<long long>(audio->PeakOf(sound, 0)) * Mix_VolumeChunk(sound, -1) * Mix_Volume(channel, -1);
    }
    EXPECT_LE(raised, static_cast<long long>(SoundHeadroom(128)) * 128 * 128);
    EXPECT_GT(raised, static_cast<long long>(SoundHeadroom(128)) * 128 * 100);  // lowered only as far as needed

    // A sound that is not the game's counts as reaching full scale.
    Mix_HaltChannel(-1);
    audio->MusicVolume = 128;
    audio->SoundVolume = 128;
    audio->ApplySoundVolume();
    Mix_Chunk* foreign = RawSound(line);
    Mix_PlayChannelTimed(0, foreign, 0, -1);
    audio->PlaySound(SoundLineCleared);
    EXPECT_EQ(audio->PeakOf(foreign, 0), FullScale);
    EXPECT_EQ(Mix_Volume(1, -1), 43);  // 128 * 16567 / (32767 + 15504)
    Mix_HaltChannel(-1);
    Mix_FreeChunk(foreign);
}

TEST_F(AudioPlay, ASoundTakesLessRoomAsItFades) {
    // Three blocks loud, louder, soft; the fourth and the rest silent. The other sound is loud at
    // its very end, so it takes its whole room all along.
    static std::vector<Sint16> fading(PeakBlockSamples * 200, 0), late(22050 * 10, 0);
    fading[10] = 9000;
    fading[PeakBlockSamples + 10] = -12000;
    fading[2 * PeakBlockSamples + 10] = 3000;
    fading[PeakBlocks * PeakBlockSamples + 10] = 5000;  // past the last block: counted in it
    late[late.size() - 1] = 15504;
    Mix_HaltChannel(-1);
    audio->Sounds[SoundGameOver] = RawSound(fading);
    audio->Sounds[SoundLevelUp] = RawSound(late);
    audio->MeasureSoundPeaks();
    const Uint16* peaks = audio->SoundPeaks[SoundGameOver];
    EXPECT_EQ(peaks[0], 12000);
    EXPECT_EQ(peaks[1], 12000);
    EXPECT_EQ(peaks[2], 5000);
    EXPECT_EQ(peaks[PeakBlocks - 1], 5000);
    EXPECT_EQ(audio->PeakOf(audio->Sounds[SoundGameOver], 2 * PeakBlockSamples - 1), 12000);
    EXPECT_EQ(audio->PeakOf(audio->Sounds[SoundGameOver], 1000000), 5000);

    // Held, so the mixer's own chunks do not move the count between the steps.
    SDL_LockAudio();
    audio->MusicVolume = 128;
    audio->SoundVolume = 128;
    audio->PlaySound(SoundGameOver);
    audio->PlaySound(SoundLevelUp);
    // 12000 + 15504 over the 16567 the music leaves.
    EXPECT_EQ(Mix_Volume(0, -1), 77);
    EXPECT_EQ(Mix_Volume(1, -1), 77);
    // Two blocks on, the fading one needs only 5000: the other climbs a step towards its share.
    audio->RaiseShares(2 * PeakBlockSamples);
    EXPECT_EQ(Mix_Volume(1, -1), 96);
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
