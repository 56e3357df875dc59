// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Every data file the game reads, missing and replaced by garbage, in a copy of data/: a picture or
// a font stops the start-up with its messages and saves nothing; the icon, a track or a sound
// costs at most one "Couldn't load" line and the game plays on.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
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
#include "screens/screens.h"
#include "tests/support/program_fixture.h"
#include "tests/support/test_support.h"

namespace {

// Starts the real program once for each pairing of a data file with a kind of damage, and checks
// the result against what the file's kind allows. The table of files supplies the cases, the links
// built for each case and the path expected in the error text. For each case the fixture builds a
// work folder, damages one entry and makes that folder current, so the program's relative paths
// lead into it. The test then calls StartUp and either checks the messages of a refused start or
// goes on to play a game. A separate test compares the table with the folders on disk.
enum DataKind { KindSprite, KindButton, KindFont, KindIcon, KindTrack, KindSound };

// Path is relative to the repository root. It serves as the link's target below the root, as its
// name below the work folder, and as the text looked for in a picture's error message, so it must
// match the game's own spelling.
struct DataFile {
    const char* Path;
    DataKind Kind;
};

// clang-format off
// path                                           kind
const DataFile DataFiles[] = {
    {"data/visuals/FadeIn_FadeOut_Screen.bmp",            KindSprite},
    {"data/visuals/Simple_Directmedia_Layer_Logo.gif",    KindSprite},
    {"data/visuals/Orvelle_Logo.gif",                     KindSprite},
    {"data/visuals/Orvelle_Logo_Text.gif",                KindSprite},
    {"data/visuals/Kremlin_Background.gif",               KindSprite},
    {"data/visuals/Brikka_Logo.gif",                      KindSprite},
    {"data/visuals/Stravok_Logo.gif",                     KindSprite},
    {"data/visuals/100Dizoduz_Logo.gif",                  KindSprite},
    {"data/visuals/Box_Black.gif",                        KindSprite},
    {"data/visuals/Box_Red.gif",                          KindSprite},
    {"data/visuals/Box_Orange.gif",                       KindSprite},
    {"data/visuals/Box_Aqua.gif",                         KindSprite},
    {"data/visuals/Box_Yellow.gif",                       KindSprite},
    {"data/visuals/Box_Green.gif",                        KindSprite},
    {"data/visuals/Box_Blue.gif",                         KindSprite},
    {"data/visuals/Box_Purple.gif",                       KindSprite},
    {"data/visuals/Box_Border.gif",                       KindSprite},
    {"data/visuals/Box_White.gif",                        KindSprite},
    {"data/visuals/Button_Start.gif",                     KindButton},
    {"data/visuals/Button_Start_Selected.gif",            KindButton},
    {"data/visuals/Button_Options.gif",                   KindButton},
    {"data/visuals/Button_Options_Selected.gif",          KindButton},
    {"data/visuals/Button_High_Scores.gif",               KindButton},
    {"data/visuals/Button_High_Scores_Selected.gif",      KindButton},
    {"data/visuals/Button_How_To_Play.gif",               KindButton},
    {"data/visuals/Button_How_To_Play_Selected.gif",      KindButton},
    {"data/visuals/Button_History.gif",                   KindButton},
    {"data/visuals/Button_History_Selected.gif",          KindButton},
    {"data/visuals/Button_Exit.gif",                      KindButton},
    {"data/visuals/Button_Exit_Selected.gif",             KindButton},
    {"data/visuals/Button_Back.gif",                      KindButton},
    {"data/visuals/Button_Back_Selected.gif",             KindButton},
    {"data/visuals/icon.bmp",                             KindIcon},
    {"data/fonts/Rovire_Screen_Font.font",                KindFont},
    {"data/fonts/Game_Font.font",                         KindFont},
    {"data/music/Opening_Music.ogg",                      KindTrack},
    {"data/music/Title_Screen_Music.mod",                 KindTrack},
    {"data/music/Brikka_Music.mod",                       KindTrack},
    {"data/music/Final_Countdown_Music.mod",              KindTrack},
    {"data/music/In-Game_Music_03.mod",                   KindTrack},
    {"data/music/In-Game_Music_04.mod",                   KindTrack},
    {"data/music/In-Game_Music_05.mod",                   KindTrack},
    {"data/music/In-Game_Music_06.mod",                   KindTrack},
    {"data/music/In-Game_Music_07.mod",                   KindTrack},
    {"data/music/In-Game_Music_08.mod",                   KindTrack},
    {"data/music/In-Game_Music_09.mod",                   KindTrack},
    {"data/music/In-Game_Music_10.mod",                   KindTrack},
    {"data/music/High_Scores_Screen_Display.mod",         KindTrack},
    {"data/music/NewNumber1Score.mod",                    KindTrack},
    {"data/music/NewHighScore2nd-5th.mod",                KindTrack},
    {"data/music/StravokMode_Level_7.mod",                KindTrack},
    {"data/music/Staff_Screen.mod",                       KindTrack},
    {"data/sounds/Move_Piece.wav",                        KindSound},
    {"data/sounds/Piece_Rotate.wav",                      KindSound},
    {"data/sounds/Piece_Drop.wav",                        KindSound},
    {"data/sounds/Piece_Collision.wav",                   KindSound},
    {"data/sounds/Line_Cleared.wav",                      KindSound},
    {"data/sounds/Stakkor_Cleared.wav",                   KindSound},
    {"data/sounds/Level_Up.wav",                          KindSound},
    {"data/sounds/Incoming_Line.wav",                     KindSound},
    {"data/sounds/Game_Over.wav",                         KindSound},
    {"data/sounds/New_Top_High_Score.wav",                KindSound},
    {"data/sounds/Danger.wav",                            KindSound},
};
// clang-format on
enum { DataFileCount = sizeof DataFiles / sizeof *DataFiles };
// Each of the seven buttons has a normal and a selected picture, hence 2 * 7, and the 1 is the
// icon. With the table's 18 sprites, 14 button pictures, 1 icon, 2 fonts, 17 tracks and 11 sounds
// the sum is 63. A new id without a table row stops the build here.
static_assert(DataFileCount == SpriteCount + 2 * 7 + 1 + FontCount + MusicCount + SoundCount,
              "every picture, button, the icon, both fonts, every track and every sound");

// Missing leaves no file at the path, while garbage leaves one that opens but cannot be decoded,
// so both ways a loader can fail are reached.
enum Damage { DamageMissing, DamageGarbage };

// File is an index into DataFiles and also the seed for the garbage bytes, so a given case gets
// the same content on each run.
struct DataCase {
    int File;
    Damage How;
};

// Counts the places where the text occurs. The search resumes one character after each hit, so
// overlapping hits count too: "aa" is found twice in "aaa".
size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

bool EndsWith(const std::string& text, const std::string& end) {
    // The size is compared first because the subtraction is unsigned and would wrap round for a
    // text shorter than the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Bytes no loader takes for a picture, font, track or sound: no known signature, varied content.
std::string Garbage(int seed) {
    std::string bytes(4096, '\0');
    // The shifts and exclusive-ors below would stay at zero for ever if they began there. This
    // base plus a file index from 0 to 62 neither reaches zero nor overflows 32 bits.
    Uint32 x = 2463534242u + static_cast<Uint32>(seed);
    for (char& b : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<char>(x);
    }
    // Eight bytes replace eight, so the length stays 4096. The fixed head keeps the generated
    // bytes from forming a file signature by chance.
    bytes.replace(0, 8, "garbage!");
    return bytes;
}

// Gives each case its own data tree on top of the fresh user folder from the base fixture. The
// working directory belongs to the whole process, so it is changed last in SetUp and put back
// first in TearDown.
class DataFileTable : public FreshUserFixture, public ::testing::WithParamInterface<DataCase> {
protected:
    void SetUp() override {
        FreshUserFixture::SetUp();
        if (HasFatalFailure()) return;
        // The absolute path is needed twice: a relative link target would be resolved from the
        // link's own folder, and TearDown has to find its way back from the work folder.
        ASSERT_NE(getcwd(repoRoot_, sizeof repoRoot_), nullptr);
        // The folders in the list below are ordered parent first, since mkdir makes a single
        // level.
        const std::string work = TempFolder + "/work";
        // The real data, file by file, as links; the damaged file is removed or a real file.
        for (const std::string& folder : {work, work + "/data", work + "/data/visuals", work + "/data/fonts",
                                          work + "/data/music", work + "/data/sounds"})
            ASSERT_EQ(mkdir(folder.c_str(), 0755), 0) << folder;
        for (const DataFile& f : DataFiles)
            ASSERT_EQ(symlink((std::string(repoRoot_) + "/" + f.Path).c_str(), (work + "/" + f.Path).c_str()), 0);
        const DataCase c = GetParam();
        const std::string damaged = work + "/" + DataFiles[c.File].Path;
        // Removes only the link, not the file it points to. This must come before garbage is
        // written, because writing through the link would overwrite the repository's real data
        // file.
        ASSERT_EQ(unlink(damaged.c_str()), 0);
        if (c.How == DamageGarbage) testsupport::WriteFileText(damaged, Garbage(c.File));
        ASSERT_EQ(chdir(work.c_str()), 0);
    }
    void TearDown() override {
        // If the process stayed in the work folder, the next SetUp would record that as the root
        // and link to the wrong place. A failure is reported without returning, so the base
        // TearDown still runs.
        if (chdir(repoRoot_) != 0) ADD_FAILURE() << "could not return to " << repoRoot_;
        FreshUserFixture::TearDown();
    }

    // StartUp as main calls it, with stderr captured. An Xvfb started without -noreset resets
    // whenever its last client leaves, and a start-up in that moment cannot open the display; only
    // that failure, before any object exists, is tried again.
    int StartUpCapturingErrors(std::string& errors) {
        // Makes at most five attempts, numbered 0 to 4. The error text is replaced on each one, so
        // the caller sees only the output of the last.
        for (int attempt = 0;; ++attempt) {
            ::testing::internal::CaptureStderr();
            ::testing::internal::CaptureStdout();
            const int result = StartUp();
            errors = ::testing::internal::GetCapturedStderr();
            ::testing::internal::GetCapturedStdout();
            // A non-null visuals means the start-up got past the display, so a failure then comes
            // from the data and is returned at once instead of being retried.
            if (result == 1 || visuals || attempt == 4) return result;
            // Shuts SDL down so that the next attempt initialises it from the beginning.
            SDL_Quit();
        }
    }

private:
    char repoRoot_[4096];
};

TEST_P(DataFileTable, PictureOrFontStopsTheStartUpElseTheGamePlaysOn) {
    const DataFile& file = DataFiles[GetParam().File];
    std::string errors;
    const int result = StartUpCapturingErrors(errors);

    if (file.Kind == KindSprite || file.Kind == KindButton || file.Kind == KindFont) {
        // Status 255 from main; nothing saved, as the program ends without its shut-down.
        EXPECT_EQ(result, -1) << errors;
        if (file.Kind == KindFont) {
            // Searching backwards from position 0 can only match at the very start, so this asks
            // whether the text begins with the prefix.
            EXPECT_EQ(errors.rfind("TTF_OpenFont: ", 0), 0u) << errors;
            EXPECT_TRUE(EndsWith(errors, "\n")) << errors;
            EXPECT_EQ(Count(errors, "TTF_OpenFont: "), 1u) << errors;
        } else {
            EXPECT_EQ(errors.rfind(std::string("Couldn't load ") + file.Path + ": ", 0), 0u) << errors;
            // The closing line says "Could not load", which this count does not match, so 1 means
            // that loading stopped at the first bad picture.
            EXPECT_EQ(Count(errors, "Couldn't load "), 1u) << errors;
            EXPECT_TRUE(
                EndsWith(errors, file.Kind == KindSprite ? "\nCould not load visuals" : "\nCould not load buttons"))
                << errors;
        }
        EXPECT_FALSE(testsupport::FileExists(SettingsPath));
        EXPECT_FALSE(testsupport::FileExists(HighScorePath));
        return;
    }

    ASSERT_EQ(result, 1) << errors;
    // Set only after StartUp has returned 1; the cases that refuse to start have already returned
    // with it untouched.
    Started = true;
    // The icon fails without a message, whereas a track or a sound gives exactly one. As the count
    // is 1, the Music or Sound text checked next belongs to that same line.
    EXPECT_EQ(Count(errors, "Couldn't load "), file.Kind == KindIcon ? 0u : 1u) << errors;
    if (file.Kind == KindTrack) {
        EXPECT_NE(errors.find("Couldn't load Music: "), std::string::npos) << errors;
    }
    if (file.Kind == KindSound) {
        EXPECT_NE(errors.find("Couldn't load Sound: "), std::string::npos) << errors;
    }

    // The game plays on: every track and sound is started once, the title runs, and a game is
    // played for a while by the real playing screen, dropping pieces until it ends.
    for (int id = 0; id < MusicCount; ++id) audio->PlayMusic(static_cast<Uint8>(id), 1);
    for (int id = 0; id < SoundCount; ++id) audio->PlaySound(static_cast<Uint8>(id));
    game->CurrentScreen = ScreenTitle;
    RunFrames(3);
    EXPECT_EQ(game->CurrentScreen, ScreenTitle);
    game->CurrentScreen = ScreenPlaying;
    // Makes Up drop the piece at once, which is what lets the loop below fill the field within its
    // limit of frames.
    engine->PressingUp = PressingUpDrop;
    engine->SetupForNewGame();
    int frames = 0;
    for (; frames < 400 && game->CurrentScreen == ScreenPlaying; ++frames) {
        // Up is given on odd frames and released on even ones, so each drop is a new press. Frame
        // 0 has no direction and frame 1 drops, which allows at most 200 drops in 400 frames.
        control->Direction[SlotAny] = frames % 2 ? DirectionUp : DirectionNone;
        RunPlayingScreen();
    }
    EXPECT_EQ(game->CurrentScreen, ScreenGameOver) << "a game of instant drops ends within 400 frames";
    // Guards against a game that ends almost at once, which would satisfy the screen check without
    // any real play.
    EXPECT_GT(frames, 10);
    EXPECT_FALSE(game->QuitRequested);
}

// Gives two cases in a row for each file, missing before garbage, so the 63 files make 126 cases.
std::vector<DataCase> AllCases() {
    std::vector<DataCase> cases;
    for (int file = 0; file < DataFileCount; ++file)
        for (Damage how : {DamageMissing, DamageGarbage}) cases.push_back({file, how});
    return cases;
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them to be
// unique. The folder is dropped, so file names must differ across folders. For example, a missing
// "data/music/In-Game_Music_03.mod" becomes "Missing_In_Game_Music_03_mod".
std::string CaseName(const ::testing::TestParamInfo<DataCase>& info) {
    std::string name = std::string(info.param.How == DamageMissing ? "Missing_" : "Garbage_") +
                       (strrchr(DataFiles[info.param.File].Path, '/') + 1);
    for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryDataFile, DataFileTable, ::testing::ValuesIn(AllCases()), CaseName);

// The table above knows every file the game ships in data/ (the font licences are read by people).
TEST(DataFileTableCoverage, ListsEveryFileInTheDataFolder) {
    std::vector<std::string> listed, shipped;
    for (const DataFile& f : DataFiles) listed.push_back(f.Path);
    for (const char* folder : {"data/visuals", "data/fonts", "data/music", "data/sounds"})
        if (DIR* dir = opendir(folder)) {
            // Entries starting with a dot are left out, which also drops the "." and ".." that
            // readdir returns.
            while (dirent* entry = readdir(dir))
                if (entry->d_name[0] != '.' && strncmp(entry->d_name, "LICENSE", 7) != 0)
                    shipped.push_back(std::string(folder) + "/" + entry->d_name);
            closedir(dir);
        }
    // The order from readdir is not defined and the table is grouped by kind, so both lists are
    // sorted before they are compared.
    std::sort(listed.begin(), listed.end());
    std::sort(shipped.begin(), shipped.end());
    EXPECT_EQ(shipped, listed);
}

}  // namespace
