// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
// The controls file: its lines, a missing, bad or unreadable file, the player's own link, and two
// copies of the game saving their own changes into one file.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "audio/audio.h"
#include "engine/brikka_engine.h"
#include "input/control.h"
#include "saves/save_files.h"
#include "tests/support/program_fixture.h"

using testsupport::FileExists;
using testsupport::FileText;
using testsupport::WriteFileText;

namespace {

// The defaults as the file holds them, one line per action.
std::string DefaultLines() {
    ControlBindings defaults;
    DefaultControls(defaults);
    std::ostringstream out;
    FormatControls(out, defaults);
    return out.str();
}

// The defaults with the line of one action replaced.
std::string WithLine(const std::string& text, Uint8 action, const std::string& line) {
    std::istringstream in(text);
    std::string out, each;
    // The line number is the action's number. getline drops the line end and each line gets one
    // back, so a last line without it gains one; an action past the last line changes nothing.
    for (Uint8 a = 0; std::getline(in, each); ++a) out += (a == action ? line : each) + "\n";
    return out;
}

// Scancode, key symbol, then kind and index for each of two pad bindings: 38 97 is the key, 1 4 is
// PadButton 4, and 0 0 is PadNone, nothing bound.
const char* const LeftOnA = "38 97 1 4 0 0";  // Left on the A key, pad button 4
const char* const PauseOnQ = "24 113 0 0 0 0";

}  // namespace

// Gives each test a fresh user and new global objects, so the test decides what controls file
// exists before it calls Load. Load and SaveAll run the game's whole load and save and return what
// went to stderr, so an empty string means that nothing was reported for the other settings or the
// high scores either.
class ControlsFile : public FreshUserFixture {
protected:
    void SetUp() override {
        FreshUserFixture::SetUp();
        engine = new Brikka_EnginE();
        audio = new Audio();
        control = new Control();
        saveLocation = new SaveLocation();
        // Needs saveLocation to exist and fills in the folder that Path is built from, so it
        // stands between the two.
        FindSaveFolders();
        Path = saveLocation->AppDataFolder + ControlsFileName;
    }
    void TearDown() override {
        delete engine;
        delete audio;
        delete control;
        delete saveLocation;
        // The globals outlive the test object; null keeps them from pointing at freed memory until
        // the next SetUp.
        engine = nullptr;
        audio = nullptr;
        control = nullptr;
        saveLocation = nullptr;
        FreshUserFixture::TearDown();
    }
    std::string Load() {
        testing::internal::CaptureStderr();
        LoadSettingsAndHighScores();
        return testing::internal::GetCapturedStderr();
    }
    std::string SaveAll() {
        testing::internal::CaptureStderr();
        SaveSettingsAndHighScores();
        return testing::internal::GetCapturedStderr();
    }
    std::string Path;
};

// What a file holds and what each action is read as.
struct ReadCase {
    const char* Name;
    std::string Text;
    // Pause stands for the other actions: it shows whether a bad Left line spoils the reading of
    // another line.
    KeyBinding Left, Pause;
    PadBinding LeftPad;
};

// A line counts whole or not at all: in the case with the word four, the key 38 97 is readable,
// yet Left gets its default key as well as its default pad. Lines that a short or empty text lacks
// give defaults too, while a carriage return at the end is accepted.
TEST_F(ControlsFile, EachLineIsReadOrGivesItsActionTheDefault) {
    const ActionRow& left = ActionTable[ActionLeft];
    const ActionRow& pause = ActionTable[ActionPause];
    const std::string defaults = DefaultLines();
    const ReadCase cases[] = {
        {"the defaults", defaults, left.DefaultKey, pause.DefaultKey, left.DefaultPad[0]},
        {"both bound elsewhere",
         WithLine(WithLine(defaults, ActionLeft, LeftOnA), ActionPause, PauseOnQ),
         {38, 97},
         {24, 113},
         {PadButton, 4}},
        {"a word in a line", WithLine(defaults, ActionLeft, "38 97 1 four 0 0"), left.DefaultKey, pause.DefaultKey,
         left.DefaultPad[0]},
        {"a number too many", WithLine(defaults, ActionLeft, "38 97 1 4 0 0 7"), left.DefaultKey, pause.DefaultKey,
         left.DefaultPad[0]},
        {"a scancode off its range", WithLine(defaults, ActionLeft, "256 97 1 4 0 0"), left.DefaultKey,
         pause.DefaultKey, left.DefaultPad[0]},
        {"a pad kind off its range", WithLine(defaults, ActionLeft, "38 97 99 4 0 0"), left.DefaultKey,
         pause.DefaultKey, left.DefaultPad[0]},
        {"a Windows line end",
         WithLine(defaults, ActionLeft, std::string(LeftOnA) + "\r"),
         {38, 97},
         pause.DefaultKey,
         {PadButton, 4}},
        {"a short file", std::string(LeftOnA) + "\n", {38, 97}, pause.DefaultKey, {PadButton, 4}},
        {"empty", "", left.DefaultKey, pause.DefaultKey, left.DefaultPad[0]},
        {"junk", std::string(5000, '\x01'), left.DefaultKey, pause.DefaultKey, left.DefaultPad[0]},
    };
    for (const ReadCase& c : cases) {
        ControlBindings read;
        std::istringstream in(c.Text);
        ParseControls(in, read);
        EXPECT_EQ(read.Keys[ActionLeft].Scancode, c.Left.Scancode) << c.Name;
        EXPECT_EQ(read.Keys[ActionLeft].Sym, c.Left.Sym) << c.Name;
        EXPECT_EQ(read.Keys[ActionPause].Scancode, c.Pause.Scancode) << c.Name;
        EXPECT_EQ(read.Keys[ActionPause].Sym, c.Pause.Sym) << c.Name;
        EXPECT_EQ(read.Pads[ActionLeft][0].Kind, c.LeftPad.Kind) << c.Name;
        EXPECT_EQ(read.Pads[ActionLeft][0].Index, c.LeftPad.Index) << c.Name;
    }
}

TEST_F(ControlsFile, MissingGivesTheDefaultsAndIsWrittenOnlyOnceSomethingChanged) {
    EXPECT_EQ(Load(), "");
    EXPECT_EQ(control->Keys[ActionLeft].Sym, SDLK_LEFT);
    EXPECT_EQ(SaveAll(), "");
    EXPECT_FALSE(FileExists(Path)) << "nothing changed, nothing written";

    control->Keys[ActionLeft] = KeyBinding{38, SDLK_a};
    SaveControls();
    // Only the key was changed, so the pad numbers 2 3 3 0 are still Left's defaults. The first
    // write puts down the lines of the unchanged actions as well.
    EXPECT_EQ(FileText(Path), WithLine(DefaultLines(), ActionLeft, "38 97 2 3 3 0"));
}

TEST_F(ControlsFile, ReadAtStartUp) {
    WriteFileText(Path, WithLine(DefaultLines(), ActionLeft, LeftOnA));
    EXPECT_EQ(Load(), "");
    EXPECT_EQ(control->Keys[ActionLeft].Scancode, 38);
    EXPECT_EQ(control->Pads[ActionLeft][0].Kind, PadButton);
    EXPECT_EQ(control->Keys[ActionRight].Sym, SDLK_RIGHT);
}

TEST_F(ControlsFile, AnUnreadableFileIsReportedUsedAsDefaultsAndLeftAlone) {
    const std::string elsewhere = TempFolder + "/private-controls";
    const std::string text = WithLine(DefaultLines(), ActionLeft, LeftOnA);
    WriteFileText(elsewhere, text);
    ASSERT_EQ(link(elsewhere.c_str(), Path.c_str()), 0);  // a second hard link: never read
    EXPECT_EQ(Load(), "Couldn't read " + Path + ": Too many links\n");
    EXPECT_EQ(control->Keys[ActionLeft].Sym, SDLK_LEFT);
    // A save with nothing changed writes nothing, as the test of a missing file shows, so a change
    // is needed to reach the refusal.
    control->Keys[ActionPause] = KeyBinding{24, SDLK_q};
    EXPECT_EQ(SaveAll(), "Couldn't save " + Path + ": Too many links\n");
    EXPECT_EQ(FileText(Path), text);
}

TEST_F(ControlsFile, ThePlayersOwnLinkIsFollowedForReadingAndWriting) {
    const std::string dotfiles = TempFolder + "/dotfiles";
    ASSERT_EQ(mkdir(dotfiles.c_str(), 0700), 0);
    const std::string target = dotfiles + "/brikka-controls";
    WriteFileText(target, WithLine(DefaultLines(), ActionLeft, LeftOnA));
    ASSERT_EQ(symlink(target.c_str(), Path.c_str()), 0);
    EXPECT_EQ(Load(), "");
    EXPECT_EQ(control->Keys[ActionLeft].Scancode, 38);
    control->Keys[ActionPause] = KeyBinding{24, SDLK_q};
    EXPECT_EQ(SaveAll(), "");
    struct stat st;
    // lstat looks at the link itself; stat would follow it and report the target.
    ASSERT_EQ(lstat(Path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link was replaced";
    // Pause gets the new key but keeps its default pad numbers 5 0 0 0, so PauseOnQ, which binds
    // no pad, would not match.
    EXPECT_EQ(FileText(target), WithLine(WithLine(DefaultLines(), ActionLeft, LeftOnA), ActionPause, "24 113 5 0 0 0"));
}

// Another copy binds Pause while this one binds Left: the file ends with both, and this run's
// later save does not undo what the other saved after it.
TEST_F(ControlsFile, TwoCopiesEachSaveOnlyWhatTheyChanged) {
    // Done before the other copy writes, so this run has read only the defaults and must pick up
    // the Pause line from the file when it saves.
    EXPECT_EQ(Load(), "");
    WriteFileText(Path, WithLine(DefaultLines(), ActionPause, PauseOnQ));  // the other copy's save
    // The key and both pad bindings together make up the line LeftOnA; with the key alone the
    // default pads would be written.
    control->Keys[ActionLeft] = KeyBinding{38, SDLK_a};
    control->Pads[ActionLeft][0] = PadBinding{PadButton, 4};
    control->Pads[ActionLeft][1] = PadBinding{PadNone, 0};
    SaveControls();
    EXPECT_EQ(FileText(Path), WithLine(WithLine(DefaultLines(), ActionLeft, LeftOnA), ActionPause, PauseOnQ));
    EXPECT_EQ(control->Keys[ActionPause].Sym, SDLK_SPACE) << "the run keeps its own bindings";

    WriteFileText(Path, WithLine(DefaultLines(), ActionLeft, LeftOnA));  // the other copy put Pause back
    // Nothing was changed here since the last save, so the file must stay as the other copy left
    // it. A save that brought back the Q merged in earlier would fail.
    EXPECT_EQ(SaveAll(), "");
    EXPECT_EQ(FileText(Path), WithLine(DefaultLines(), ActionLeft, LeftOnA));
}
