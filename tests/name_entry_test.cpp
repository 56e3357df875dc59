// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The name entry: typing into the new table entry, Backspace, the ten-character limit, the pause
// after each key, and leaving for the tables by Enter.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/program.h"
#include "audio/audio.h"
#include "core/game.h"
#include "engine/brikka_engine.h"
#include "input/control.h"
#include "presentation/visuals.h"
#include "screens/buttons.h"
#include "screens/screen_table.h"
#include "screens/screens.h"
#include "tests/support/fake_devices.h"
#include "tests/support/pixels.h"
#include "tests/support/program_fixture.h"
#include "tests/support/quiet_input.h"
#include "tests/support/test_support.h"

namespace {

enum { EntryMode = GameModeGarbage, EntryPlace = 1 };

char* Entry() { return engine->HighScoreNames[EntryMode][EntryPlace]; }

// The whole twelve-byte field: the name, then zero bytes to the end.
void ExpectEntry(const std::string& name) {
    char expected[HighScoreNameSize] = {};
    std::memcpy(expected, name.data(), name.size());
    EXPECT_EQ(std::memcmp(Entry(), expected, HighScoreNameSize), 0)
        << "entry \"" << Entry() << "\", wanted \"" << name << '"';
    EXPECT_EQ(engine->NameInputLength, name.size());
}

std::vector<Uint32> Flips;  // virtual time of every presented frame
void RecordFlip(SDL_Surface*) { Flips.push_back(testsupport::Now()); }

// True when every solid pixel of the yellow face of the text, centred at y, is on the window.
bool CentredFaceShown(const char* text, int y) {
    int w = 0, h = 0;
    TTF_SizeText(visuals->Fonts[GameFont], text, &w, &h);
    return testsupport::FaceShown(visuals->ScreenSurface, visuals->Fonts[GameFont], text, (WindowWidth - w) / 2, y,
                                  {255, 255, 0});
}

class NameEntryScreen : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        if (HasFatalFailure()) return;
        engine->GameMode = EntryMode;
        engine->NewHighScorePlace = EntryPlace;
        StartEntry();
    }
    void TearDown() override {
        testsupport::SetFlipObserver(nullptr);
        ProgramFixture::TearDown();
    }

    // As the staff screen leaves it: the entry cleared, the button highlighted, not yet drawn.
    static void StartEntry() {
        std::memset(Entry(), 0, HighScoreNameSize);
        engine->NameInputLength = 0;
        EnterScreen(ScreenNameEntry);
        testsupport::QuietInput();
        testsupport::ResetRecorders();
    }

    // One frame with this character from the input, as PollInput reports it ('<' Backspace).
    static void Type(char c) {
        testsupport::TypeDefaultKey(static_cast<Uint8>(c));
        RunNameEntryScreen();
        testsupport::QuietInput();
    }
};

struct EditCase {
    const char* Keys;  // '<' is Backspace
    const char* Name;
    int Accepted;  // keys that clicked and paused
};

// clang-format off
const EditCase EditCases[] = {
    {"abc", "abc", 3},
    {"abcdefghijk", "abcdefghij", 10},  // the eleventh is ignored without a sound
    {"abcdefghijklm<", "abcdefghi", 11},
    {"abcdefghij<k", "abcdefghik", 12},
    {"<", "", 1},                       // Backspace on an empty name still clicks and pauses
    {"ab<", "a", 3},
    {"ab<<<", "", 5},
    {"7 +09", "7 +09", 5},              // digits, space and keypad plus
    {"Zz", "Zz", 2},
};
// clang-format on

TEST_F(NameEntryScreen, KeysEditTheEntryAndPauseAfterEachAcceptedOne) {
    for (const EditCase& c : EditCases) {
        SCOPED_TRACE(std::string("keys \"") + c.Keys + '"');
        StartEntry();
        for (const char* k = c.Keys; *k; ++k) Type(*k);
        ExpectEntry(c.Name);
        EXPECT_EQ(testsupport::SoundsPlayed(), std::vector<int>(c.Accepted, SoundPieceDrop));
        EXPECT_EQ(testsupport::Delays(), std::vector<Uint32>(c.Accepted, 300));
        EXPECT_EQ(game->CurrentScreen, ScreenNameEntry);
    }
}

TEST_F(NameEntryScreen, EnterLeavesThroughTheButtonForTheTables) {
    for (const char* name : {"Ada", ""}) {
        SCOPED_TRACE(std::string("name \"") + name + '"');
        StartEntry();
        for (const char* k = name; *k; ++k) Type(*k);
        Type(0);  // the redraw with the name
        if (*name) {
            EXPECT_TRUE(CentredFaceShown(name, 330)) << "the name as typed so far";
        }
        testsupport::ResetRecorders();
        Flips.clear();
        testsupport::SetFlipObserver(RecordFlip);
        const Uint32 pressedAt = testsupport::Now();

        testsupport::TypeDefaultKey('>');
        int frames = 0;
        while (game->CurrentScreen == ScreenNameEntry && frames < 30) {
            RunNameEntryScreen();
            CarryOutScreenRequest();  // as the frame loop enters the screen asked for
            testsupport::QuietInput();
            ++frames;
        }
        testsupport::SetFlipObserver(nullptr);
        EXPECT_EQ(frames, 11) << "the Exit button's press";
        ExpectEntry(name);  // Enter types nothing
        EXPECT_EQ(game->CurrentScreen, ScreenHighScores);
        EXPECT_EQ(game->MenuCursor, 1);
        EXPECT_EQ(game->ScreenDrawn, 0);
        EXPECT_EQ(testsupport::SoundsPlayed(), std::vector<int>{SoundPieceDrop}) << "the button's click only";
        EXPECT_EQ(testsupport::Delays(), (std::vector<Uint32>{600, 17, 17, 17, 17, 17, 17}))
            << "then each fade frame held";
        ASSERT_EQ(testsupport::MusicPlayed().size(), 1u);
        EXPECT_EQ(testsupport::MusicPlayed()[0].Id, MusicHighScores);
        EXPECT_EQ(testsupport::MusicPlayed()[0].Loops, -1);
        // The press shows the lit and the plain button, then after 600 ms the six frames of the
        // fade, 17 ms apart.
        EXPECT_EQ(Flips, (std::vector<Uint32>{pressedAt, pressedAt, pressedAt + 600, pressedAt + 617, pressedAt + 634,
                                              pressedAt + 651, pressedAt + 668, pressedAt + 685}));
        EXPECT_EQ(buttons->MenuButtons[ButtonExit].Slot, ButtonNoSlot) << "buttons reset on the way out";
    }
}

// Through the real input poll: Shift gives capitals, and Z and X are letters here, not the
// buttons that would press Exit.
TEST_F(NameEntryScreen, ShiftCapitalsAndZAndXTypeLettersThroughTheInputPoll) {
    struct Key {
        SDLKey Sym;
        bool Shift;
    };
    const Key keys[] = {{SDLK_a, true},      {SDLK_b, false}, {SDLK_z, false},       {SDLK_x, false}, {SDLK_z, true},
                        {SDLK_SPACE, false}, {SDLK_7, false}, {SDLK_KP_PLUS, false}, {SDLK_F1, false}};
    for (const Key& k : keys) {
        if (k.Shift) testsupport::PressKey(SDLK_LSHIFT);
        testsupport::PressKey(k.Sym);  // held while its event is examined, as on a real keyboard
        testsupport::PushKeyDown(k.Sym);
        RunFrame();
        EXPECT_EQ(control->Button1[SlotAny] | control->Button2[SlotAny], 0) << "key " << k.Sym;
        testsupport::ReleaseKey(k.Sym);
        testsupport::ReleaseKey(SDLK_LSHIFT);
        testsupport::PushKeyUp(k.Sym);
        RunFrame();
    }
    ExpectEntry("AbzxZ 7+");
    RunFrames(15);
    EXPECT_EQ(game->CurrentScreen, ScreenNameEntry);
    EXPECT_EQ(buttons->PressTimer, 0) << "no press of the Exit button started";
    EXPECT_EQ(testsupport::SoundsPlayed(), std::vector<int>(8, SoundPieceDrop));
}

}  // namespace
