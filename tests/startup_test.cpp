// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Start-up: its log lines, what it leaves ready, and how it fails.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "app/program.h"
#include "audio/audio.h"
#include "core/game.h"
#include "engine/brikka_engine.h"
#include "input/control.h"
#include "presentation/visuals.h"
#include "saves/save_files.h"
#include "screens/buttons.h"
#include "tests/support/fake_devices.h"
#include "tests/support/pixels.h"
#include "tests/support/program_fixture.h"
#include "tests/support/test_support.h"

using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

namespace {

// Runs the program's start-up and shut-down as a whole and judges them by their console output,
// the global objects they leave and the devices they open. Fixtures supply the user folders, and
// the failure tests take away one thing at a time: the video driver, the audio device, a data file
// or a joystick. Start-up goes through fixed steps and prints a line after each, so the last line
// printed tells how far a failed run came. The globals, the environment and the working directory
// belong to the whole process, so each change to them has to be undone or kept in a child process.
const char* const ProgressLines =
    "SDL (everything) initialized...\n"
    "SDL SetVideoMode initialized...\n"
    "SDL TTF initialized...\n"
    "SDL TTF (font1) initialized...\n"
    "SDL TTF (font2) initialized...\n"
    "Sprites initialized...\n"
    "Buttons initialized...\n"
    "SDL Mixer initialized...\n"
    "EVERYTHING working...\n";

// Average brightness (r + g + b) of a surface, read through its own pixel format.
double Brightness(SDL_Surface* surface) {
    // Samples every fourth pixel in both directions, so a 640 by 640 surface gives 160 * 160 =
    // 25600 samples. The divisor equals the number of samples only when both sides are multiples
    // of 4. The result runs from 0 for black to 765 for white.
    double sum = 0;
    for (int y = 0; y < surface->h; y += 4)
        for (int x = 0; x < surface->w; x += 4) {
            const testsupport::Rgb c = testsupport::PixelAt(surface, x, y);
            sum += c.R + c.G + c.B;
        }
    return sum / ((surface->w / 4) * (surface->h / 4));
}

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        const char* old = getenv(name);
        had_ = old != nullptr;
        // The old value is copied before setenv runs, because the pointer from getenv may not
        // survive the change.
        if (had_) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        // A variable that was not set before is removed, since an empty value is not the same as
        // none.
        if (had_) setenv(name_, old_.c_str(), 1);
        else unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; a string literal does.
    const char* name_;
    bool had_;
    std::string old_;
};

}  // namespace

// The trailing underscore keeps the fixture's name apart from the StartUp function that its tests
// call.
class StartUp_ : public FreshUserFixture {};

TEST_F(StartUp_, WritesEveryProgressLineInOrderAndLeavesTheWindowReady) {
    CaptureStdout();
    CaptureStderr();
    int result = StartUp();
    // Both captures end before the first check, so a failing check can print the error text and
    // its own report is not swallowed.
    std::string out = GetCapturedStdout();
    std::string err = GetCapturedStderr();
    ASSERT_EQ(result, 1) << err;
    Started = true;

    EXPECT_EQ(out, ProgressLines);
    // Only the mixer's failure is ruled out; other text on standard error is let through.
    EXPECT_EQ(err.find("Mix_OpenAudio"), std::string::npos) << err;

    char* caption = nullptr;
    char* iconTitle = nullptr;
    SDL_WM_GetCaption(&caption, &iconTitle);
    EXPECT_STREQ(caption, "BrikkaStravok 100% Version 5.9 Remix");
    ASSERT_NE(getenv("SDL_VIDEO_CENTERED"), nullptr);
    EXPECT_STREQ(getenv("SDL_VIDEO_CENTERED"), "center");

    ASSERT_NE(visuals->ScreenSurface, nullptr);
    EXPECT_EQ(visuals->ScreenSurface->w, 640);
    EXPECT_EQ(visuals->ScreenSurface->h, 640);
    EXPECT_NE(visuals->Fonts[ScreenFont], nullptr);
    EXPECT_NE(visuals->Fonts[GameFont], nullptr);
    // An argument of -1 changes nothing and returns the number of channels now allocated.
    EXPECT_EQ(Mix_AllocateChannels(-1), 16);
    EXPECT_EQ(game->CurrentScreen, ScreenFirstMessage);
    EXPECT_EQ(saveLocation->AppDataFolder, ConfigHome + "/brikkastravok/");
    EXPECT_EQ(saveLocation->CommonDocumentsFolder, DataHome + "/brikkastravok/");
    // Start-up builds its backdrop off screen: nothing is presented before the first frame.
    EXPECT_EQ(testsupport::FlipCount(), 0);
}

// The backdrop is dimmed with the picture and the channels get their volume before the saved
// settings are read, so saved "background off" and "silent effects" change neither.
TEST_F(StartUp_, ReadsTheSavedSettingsOnlyAfterTheBackdropAndTheChannelVolumes) {
    mkdir(ConfigHome.c_str(), 0700);
    // mkdir creates one level at a time, so the parent folder has to come first.
    mkdir((ConfigHome + "/brikkastravok").c_str(), 0700);
    // One value to a line, written before start-up so that it is there to be read. The 3 and the
    // 96 come back below as the game mode and the music volume.
    testsupport::WriteFileText(SettingsPath, "3\n0\n0\n1\n0\n1\n0\n96\n0\n");
    StartProgram();
    // A fatal failure inside StartProgram leaves only that function, so the test has to look for
    // it and stop by itself.
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(engine->GameMode, 3);
    EXPECT_EQ(engine->BackgroundOff, 1);
    EXPECT_EQ(audio->MusicVolume, 96);
    EXPECT_EQ(audio->SoundVolume, 0);
    // A volume of -1 only asks. 64 is half of the mixer's maximum of 128, and the saved effect
    // volume of 0 has not reached the channels.
    for (int channel = 0; channel < 16; ++channel) EXPECT_EQ(Mix_Volume(channel, -1), 64) << channel;

    ASSERT_NE(visuals->MenuBackground, nullptr);
    ASSERT_NE(visuals->Sprites[SpriteBackground], nullptr);
    double picture = Brightness(visuals->Sprites[SpriteBackground]);
    double backdrop = Brightness(visuals->MenuBackground);
    // The bounds below are ratios and mean little for a nearly black picture. With a picture of
    // 200 the backdrop has to lie between 50 and 150.
    ASSERT_GT(picture, 30.0) << "the background picture is too dark to see the dimming";
    // Half-transparent tiles over the picture: clearly darker, but not black.
    EXPECT_LT(backdrop, 0.75 * picture);
    EXPECT_GT(backdrop, 0.25 * picture);
    // One whole-surface copy: the window holds exactly the backdrop.
    EXPECT_DOUBLE_EQ(Brightness(visuals->ScreenSurface), backdrop);
}

// In a process of its own: the module player inside SDL_mixer cannot load a track without an open
// device once a device was opened and closed before in the same process, as earlier tests do.
// Standard error holds one line, the reason, and nothing of the tracks and sounds not loaded.
TEST_F(StartUp_, WithoutAnAudioDeviceCarriesOnSilently) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child ends with exit(), past the fixture's teardown, so it removes its folder itself.
    auto Finish = [this](int status) {
        testsupport::RemoveTree(TempFolder);
        exit(status);
    };
    EXPECT_EXIT(
        {
            setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
            CaptureStdout();
            int result = StartUp();
            std::string out = GetCapturedStdout();
            if (result != 1) Finish(2);
            if (out.find("SDL Mixer initialized...\n") != std::string::npos) Finish(3);
            if (out.find("Buttons initialized...\nEVERYTHING working...\n") == std::string::npos) Finish(4);
            ShutDown();  // with its audio steps, though the device never opened
            Finish(0);
        },
        testing::ExitedWithCode(0), "^brikkastravok: No sound: [^\n]+\n$");
}

TEST_F(StartUp_, FailingSdlInitialisationCreatesNothing) {
    // Lasts until the end of the test, so later tests get the former video driver back.
    ScopedEnv noVideo("SDL_VIDEODRIVER", "no-such-driver");
    CaptureStdout();
    CaptureStderr();
    int result = BrikkaMain();
    std::string out = GetCapturedStdout();
    std::string err = GetCapturedStderr();

    EXPECT_EQ(result, -1);
    EXPECT_EQ(out, "");
    // Searching backwards from position 0 can match only at the start, which makes this a test for
    // a prefix.
    EXPECT_EQ(err.rfind("Could not initialize SDL: ", 0), 0u) << err;
    EXPECT_EQ(err.substr(err.size() - 2), ".\n");
    // Null globals show that SDL is initialised before the game and save objects are created.
    EXPECT_EQ(game, nullptr);
    EXPECT_EQ(saveLocation, nullptr);
}

// Data folders with one file missing: start-up stops at that step with its message, returns -1
// and saves nothing.
struct MissingFileCase {
    // Relative to the working folder and spelled as in the data tree, since the fixture deletes
    // its link by this path.
    const char* File;
    const char* LastProgressLine;  // the last line on standard output
    const char* ErrorStart;        // standard error starts with this
    const char* ErrorEnd;          // and ends with this
    // For a missing picture this is its own sprite id, as loading goes in id order; for a missing
    // button it is SpriteCount, as all sprites are loaded by then.
    int SpritesLoaded;             // sprites 0..n-1 loaded, the rest empty (-1: not checked)
};

class StartUpWithMissingFile : public FreshUserFixture, public testing::WithParamInterface<MissingFileCase> {
protected:
    void SetUp() override {
        FreshUserFixture::SetUp();
        // The starting directory is read before the chdir below; both the link targets and the way
        // back depend on it.
        ASSERT_NE(getcwd(repoRoot_, sizeof repoRoot_), nullptr);
        workFolder_ = TempFolder + "/work";
        mkdir(workFolder_.c_str(), 0755);
        mkdir((workFolder_ + "/data").c_str(), 0755);
        // The real data, file by file, but for the one that is missing.
        for (const char* sub : {"fonts", "visuals", "music", "sounds"}) {
            std::string from = std::string(repoRoot_) + "/data/" + sub;
            std::string to = workFolder_ + "/data/" + sub;
            mkdir(to.c_str(), 0755);
            // The links hold absolute paths, so they still resolve after the change of directory.
            // Inside the source folder the pattern yields bare file names, which become the names
            // of the links.
            std::string command = "cd '" + from + "' && for f in *; do ln -s \"$PWD/$f\" '" + to + "/'; done";
            ASSERT_EQ(system(command.c_str()), 0);
        }
        // Removes only the link, not the real file. It fails if the name is not in the data, so a
        // misspelt case cannot go on with a complete folder.
        ASSERT_EQ(unlink((workFolder_ + "/" + GetParam().File).c_str()), 0) << GetParam().File;
        ASSERT_EQ(chdir(workFolder_.c_str()), 0);
    }
    void TearDown() override {
        // The working directory is shared by the whole process, and later tests look for data by
        // relative path. ADD_FAILURE does not return, so the base teardown still runs.
        if (chdir(repoRoot_) != 0) ADD_FAILURE() << "could not return to " << repoRoot_;
        FreshUserFixture::TearDown();
    }

private:
    char repoRoot_[4096];
    std::string workFolder_;
};

TEST_P(StartUpWithMissingFile, StopsWithItsMessageAndSavesNothing) {
    const MissingFileCase& c = GetParam();
    CaptureStdout();
    CaptureStderr();
    int result = BrikkaMain();
    std::string out = GetCapturedStdout();
    std::string err = GetCapturedStderr();

    EXPECT_EQ(result, -1);
    std::string last = c.LastProgressLine;
    // Without this check a shorter output would make the subtraction below wrap around, and substr
    // would throw.
    ASSERT_GE(out.size(), last.size()) << out;
    EXPECT_EQ(out.substr(out.size() - last.size()), last) << out;
    // Only the start and the end are compared, because the library's own wording stands between
    // them.
    EXPECT_EQ(err.compare(0, strlen(c.ErrorStart), c.ErrorStart), 0) << err;
    std::string end = c.ErrorEnd;
    ASSERT_GE(err.size(), end.size()) << err;
    EXPECT_EQ(err.substr(err.size() - end.size()), end) << err;

    EXPECT_FALSE(testsupport::FileExists(SettingsPath));
    EXPECT_FALSE(testsupport::FileExists(HighScorePath));
    // The objects outlive the failed run, so the table can still be inspected here. With the green
    // box missing, ids below SpriteBoxGreen must be filled and the rest empty.
    if (c.SpritesLoaded >= 0) {
        ASSERT_NE(visuals, nullptr);
        for (int id = 0; id < SpriteCount; ++id)
            EXPECT_EQ(visuals->Sprites[id] != nullptr, id < c.SpritesLoaded) << "sprite " << id;
    }
}

// Each case pairs a file with the progress line of the step before it: without the second font,
// the line for font1 is the last one printed.
INSTANTIATE_TEST_SUITE_P(
    Data, StartUpWithMissingFile,
    testing::Values(
        MissingFileCase{"data/fonts/Rovire_Screen_Font.font", "SDL TTF initialized...\n", "TTF_OpenFont: ", "\n", -1},
        MissingFileCase{"data/fonts/Game_Font.font", "SDL TTF (font1) initialized...\n", "TTF_OpenFont: ", "\n", -1},
        MissingFileCase{"data/visuals/Box_Green.gif", "SDL TTF (font2) initialized...\n",
                        "Couldn't load data/visuals/Box_Green.gif: ", "\nCould not load visuals", SpriteBoxGreen},
        MissingFileCase{"data/visuals/Button_Exit.gif", "Sprites initialized...\n", "Couldn't load ",
                        "\nCould not load buttons", SpriteCount}),
    [](const testing::TestParamInfo<MissingFileCase>& info) {
        std::string name = info.param.File;
        name = name.substr(name.rfind('/') + 1);
        // Test names may hold only letters, digits and underscores, so data/visuals/Box_Green.gif
        // becomes Box_Green_gif. The file names must stay distinct after this, as duplicate test
        // names are refused.
        for (char& ch : name)
            if (!isalnum((unsigned char)ch)) ch = '_';
        return name;
    });

struct JoystickCase {
    int Reported;     // what SDL_NumJoysticks says
    bool FirstFails;  // SDL_JoystickOpen(0) gives nothing
    bool Open0, Open1;
    bool Message;
};

class StartUpJoysticks : public FreshUserFixture, public testing::WithParamInterface<JoystickCase> {};

TEST_P(StartUpJoysticks, OpensAtMostTwoAndClosesThemAtShutDown) {
    const JoystickCase& c = GetParam();
    testsupport::SetJoystickCount(c.Reported);
    testsupport::SetJoystickOpenFails(0, c.FirstFails);
    CaptureStdout();
    int result = StartUp();
    std::string out = GetCapturedStdout();
    ASSERT_EQ(result, 1);
    Started = true;

    EXPECT_EQ(control->Joystick[0] != nullptr, c.Open0);
    EXPECT_EQ(control->Joystick[1] != nullptr, c.Open1);
    EXPECT_FALSE(testsupport::JoystickIsOpen(2));
    EXPECT_EQ(out.find("Joystick 1 initialized...\n") != std::string::npos, c.Message) << out;
    EXPECT_EQ(out.find("Joystick 2"), std::string::npos);

    ShutDown();
    EXPECT_FALSE(testsupport::JoystickIsOpen(0));
    EXPECT_FALSE(testsupport::JoystickIsOpen(1));
    EXPECT_EQ(testsupport::JoystickCloseCount(), testsupport::JoystickOpenCount());
    EXPECT_EQ(testsupport::JoystickFaults(), 0) << "no call SDL would refuse";
}

INSTANTIATE_TEST_SUITE_P(Counts, StartUpJoysticks,
                         testing::Values(JoystickCase{0, false, false, false, false},
                                         JoystickCase{1, false, true, false, true},
                                         JoystickCase{2, false, true, true, true},
                                         JoystickCase{3, false, true, true, true},
                                         JoystickCase{1, true, false, false, true}),
                         [](const testing::TestParamInfo<JoystickCase>& info) {
                             // Two cases report one joystick, so the suffix keeps their names
                             // apart: 1 and 1_open_fails.
                             return std::to_string(info.param.Reported) + (info.param.FirstFails ? "_open_fails" : "");
                         });

TEST_F(StartUp_, ShutDownLeavesNothingSoTheProgramCanStartAgain) {
    StartProgram();
    ASSERT_FALSE(HasFatalFailure());
    ShutDown();
    EXPECT_EQ(visuals, nullptr);
    EXPECT_EQ(game, nullptr);
    EXPECT_EQ(control, nullptr);
    EXPECT_EQ(audio, nullptr);
    EXPECT_EQ(engine, nullptr);
    EXPECT_EQ(buttons, nullptr);
    EXPECT_EQ(saveLocation, nullptr);
    // Returns the mask of the subsystems still running, so 0 means that every one has been shut
    // down.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);

    // The second start has to build everything anew from null globals, and the sprite check shows
    // that the pictures were loaded again.
    StartProgram();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_NE(visuals->Sprites[SpriteBackground], nullptr);
}
