// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The window around the picture, through the window's own events as PollInput hands them on:
// a new size scales the picture (and keeps it), the mouse maps back to picture pixels, an
// uncovered window is shown again, F11 and Alt+Enter switch fullscreen, a look away pauses a
// game, and the choice is kept in display.cfg.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstring>

#include "app/display_file.h"
#include "app/program.h"
#include "audio/audio.h"
#include "core/game.h"
#include "engine/brikka_engine.h"
#include "input/control.h"
#include "presentation/present.h"
#include "presentation/scaler.h"
#include "presentation/visuals.h"
#include "presentation/window.h"
#include "screens/screens.h"
#include "tests/support/fake_devices.h"
#include "tests/support/pixels.h"
#include "tests/support/program_fixture.h"
#include "tests/support/test_support.h"

using namespace testsupport;

namespace {

void PushResize(int w, int h) {
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = SDL_VIDEORESIZE;
    event.resize.w = w;
    event.resize.h = h;
    event.user.data2 = const_cast<char*>(&PushedWindowEventMark);
    SDL_PushEvent(&event);
}

void PushKeyWithMods(SDLKey sym, SDLMod mod) {
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = sym;
    event.key.keysym.mod = mod;
    SDL_PushEvent(&event);
}

// A picture with a different colour in every 4x4 block, so any misplaced pixel shows.
void DrawPattern(SDL_Surface* s) {
    for (int y = 0; y < 640; y += 4)
        for (int x = 0; x < 640; x += 4) {
            SDL_Rect r = {static_cast<Sint16>(x), static_cast<Sint16>(y), 4, 4};
            SDL_FillRect(s, &r,
                         SDL_MapRGB(s->format, static_cast<Uint8>(x / 3), static_cast<Uint8>(y / 3),
                                    static_cast<Uint8>((x + y) & 255)));
        }
}

Uint32 Pixel(SDL_Surface* s, int x, int y) { return PixelValue(s, x, y); }

}  // namespace

class Window : public ProgramFixture {
protected:
    void Poll() { control->PollInput(); }
    Visuals& V() { return *visuals; }
};

TEST_F(Window, OpensAs640x640WithTheWindowItselfThePicture) {
    EXPECT_EQ(V().WindowSurface->w, 640);
    EXPECT_EQ(V().WindowSurface->h, 640);
    EXPECT_EQ(V().ScreenSurface, V().WindowSurface);
    EXPECT_FALSE(V().WindowSurface->flags & SDL_FULLSCREEN);
}

TEST_F(Window, ANewSizeScalesThePictureAndKeepsIt) {
    DrawPattern(V().ScreenSurface);
    const Uint8 screen = game->CurrentScreen;
    ResetRecorders();

    PushResize(1300, 1280);
    Poll();
    ASSERT_EQ(V().WindowSurface->w, 1300);
    ASSERT_EQ(V().WindowSurface->h, 1280);
    EXPECT_NE(V().ScreenSurface, V().WindowSurface);
    EXPECT_EQ(V().ScreenSurface->w, 640);
    EXPECT_EQ(V().ScreenSurface->format->BitsPerPixel, V().WindowSurface->format->BitsPerPixel);
    EXPECT_EQ(FlipCount(), 1) << "shown at once in its new size";
    EXPECT_EQ(game->CurrentScreen, screen);
    EXPECT_EQ(game->Event.type, SDL_NOEVENT) << "the window's events take no frame of input";
    // Twice the size, crisp, in the middle; black at the sides.
    int wrong = 0;
    for (int y = 0; y < 1280; y += 3)
        for (int x = 0; x < 1280; x += 3)
            wrong += Pixel(V().WindowSurface, 10 + x, y) != Pixel(V().ScreenSurface, x / 2, y / 2);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(PixelAt(V().WindowSurface, 5, 600), (Rgb{0, 0, 0}));
    EXPECT_EQ(PixelAt(V().WindowSurface, 1295, 600), (Rgb{0, 0, 0}));

    // Back to 640x640: the window is the picture again, and the picture is the same.
    SDL_Surface* picture = SDL_ConvertSurface(V().ScreenSurface, V().ScreenSurface->format, 0);
    PushResize(640, 640);
    Poll();
    EXPECT_EQ(V().ScreenSurface, V().WindowSurface);
    wrong = 0;
    for (int y = 0; y < 640; y += 2)
        for (int x = 0; x < 640; x += 2) wrong += Pixel(V().ScreenSurface, x, y) != Pixel(picture, x, y);
    EXPECT_EQ(wrong, 0);
    SDL_FreeSurface(picture);
}

// After the first picture in a new size, a present scales only what changed: the window then
// shows exactly the whole picture scaled afresh, through one small present, and a present with
// nothing changed sends nothing.
TEST_F(Window, APresentScalesOnlyWhatChanged) {
    for (int size : {1280, 1000}) {
        PushResize(size, size);
        Poll();
        DrawPattern(V().ScreenSurface);
        Present();
        SDL_Rect piece = {200, 300, 32, 64};
        SDL_FillRect(V().ScreenSurface, &piece, SDL_MapRGB(V().ScreenSurface->format, 250, 10, 10));
        ResetRecorders();
        Present();
        EXPECT_EQ(FlipCount(), 1) << size;
        SDL_Surface* whole = SDL_ConvertSurface(V().WindowSurface, V().WindowSurface->format, 0);
        ScalePicture(V().ScreenSurface, whole, V().PictureArea);
        int wrong = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) wrong += Pixel(V().WindowSurface, x, y) != Pixel(whole, x, y);
        EXPECT_EQ(wrong, 0) << size;
        SDL_FreeSurface(whole);
        Present();
        EXPECT_EQ(FlipCount(), 1) << "nothing changed, nothing sent at " << size;
    }
}

TEST_F(Window, TheMouseMapsToThePictureAndIsNowhereOnTheBars) {
    PushResize(1000, 900);
    Poll();
    ASSERT_EQ(V().PictureArea.x, 50);
    ASSERT_EQ(V().PictureArea.w, 900);
    struct Case {
        int WindowX, WindowY, X, Y;
    };
    // clang-format off
    const Case cases[] = {
        // window      picture
        {50, 0, 0, 0},
        {500, 450, 320, 320},
        {949, 899, 639, 639},
        {49, 450, -1, -1},  // the bar at the left
        {950, 10, -1, -1},  // and at the right
    };
    // clang-format on
    for (const Case& c : cases) {
        SetMouse(c.WindowX, c.WindowY, SDL_BUTTON_LMASK);
        Poll();
        EXPECT_EQ(control->MouseX, c.X) << c.WindowX << "," << c.WindowY;
        EXPECT_EQ(control->MouseY, c.Y) << c.WindowX << "," << c.WindowY;
        EXPECT_EQ(control->Button1[SlotMouse], c.X >= 0 ? 1 : 0)
            << "a press there is " << (c.X >= 0 ? "" : "no ") << "click";
        SetMouse(c.WindowX, c.WindowY, 0);
        Poll();
    }
}

TEST_F(Window, AnUncoveredWindowIsShownAgainAndNothingElseHappens) {
    for (int size : {640, 1000}) {
        PushResize(size, size);
        Poll();
        game->CurrentScreen = ScreenTitle;
        game->ScreenDrawn = 1;
        PushKeyDown(SDLK_a);
        Poll();
        ResetRecorders();
        PushExpose();
        Poll();
        EXPECT_EQ(FlipCount(), 1) << size;
        // The key's event stays the examined one, as if the window had said nothing.
        EXPECT_EQ(game->Event.type, SDL_KEYDOWN) << size;
        EXPECT_EQ(control->KeyChar, 'a') << size;
        EXPECT_EQ(game->ScreenDrawn, 1) << size;
        EXPECT_EQ(game->CurrentScreen, ScreenTitle) << size;
        // An expose already taken is not taken again in the next frames.
        Poll();
        Poll();
        EXPECT_EQ(FlipCount(), 1) << size;
    }
}

TEST_F(Window, F11AndAltEnterSwitchFullscreenAtTheDesktopSize) {
    ASSERT_GT(V().DesktopWidth, 0);
    DrawPattern(V().ScreenSurface);
    const Uint32 corner = Pixel(V().ScreenSurface, 0, 0);
    game->CurrentScreen = ScreenTitle;
    PushKeyDown(SDLK_F11);
    Poll();
    ASSERT_TRUE(V().WindowSurface->flags & SDL_FULLSCREEN);
    EXPECT_EQ(V().Display.Fullscreen, 1);
    EXPECT_EQ(V().WindowSurface->w, V().DesktopWidth);
    EXPECT_EQ(V().WindowSurface->h, V().DesktopHeight);
    const SDL_Rect a = V().PictureArea;
    EXPECT_EQ(a.x, (V().DesktopWidth - a.w) / 2);
    EXPECT_EQ(Pixel(V().WindowSurface, a.x, a.y), corner);

    // Alt+Enter back: the window as it was, and no Enter for the menu.
    PushKeyWithMods(SDLK_RETURN, KMOD_LALT);
    Poll();
    EXPECT_FALSE(V().WindowSurface->flags & SDL_FULLSCREEN);
    EXPECT_EQ(V().Display.Fullscreen, 0);
    EXPECT_EQ(V().WindowSurface->w, 640);
    EXPECT_EQ(V().ScreenSurface, V().WindowSurface);
    EXPECT_EQ(control->KeyChar, 0);
    EXPECT_EQ(Pixel(V().ScreenSurface, 0, 0), corner);

    // The window manager's late report of the size the window had while fullscreen is no
    // resize; a resize once the switch has settled is.
    PushResize(V().DesktopWidth - 1, V().DesktopHeight - 20);
    Poll();
    EXPECT_EQ(V().WindowSurface->w, 640);
    EXPECT_EQ(V().Display.WindowedWidth, 640);
    SDL_Delay(SwitchSettleMs + 20);
    PushResize(1000, 900);
    Poll();
    EXPECT_EQ(V().WindowSurface->w, 1000);
    EXPECT_EQ(V().Display.WindowedWidth, 1000);

    // Plain Enter is still the menu's.
    PushKeyDown(SDLK_RETURN);
    Poll();
    EXPECT_EQ(control->KeyChar, '>');
    EXPECT_FALSE(V().WindowSurface->flags & SDL_FULLSCREEN);
}

TEST_F(Window, LookingAwayPausesAGameAsSpaceDoesAndComingBackDoesNot) {
    // Not while no game is on.
    game->CurrentScreen = ScreenTitle;
    PushFocusChange(false);
    RunFrames(1);
    EXPECT_EQ(Paused, 0);
    EXPECT_EQ(game->LookedAway, 0) << "news for one frame only";

    engine->SetupForNewGame();
    game->CurrentScreen = ScreenPlaying;
    audio->PlayMusic(MusicBrikka, -1);
    RunFrames(2);
    ResetRecorders();
    PushFocusChange(false);
    RunFrames(1);
    EXPECT_EQ(Paused, 1);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    EXPECT_EQ(SoundsPlayed(), std::vector<int>{SoundLevelUp});
    EXPECT_EQ(FlipCount(), 1) << "the pause shows in that frame";

    PushFocusChange(true);
    RunFrames(3);
    EXPECT_EQ(Paused, 1) << "coming back does not unpause";
    PushKeyDown(SDLK_SPACE);
    RunFrames(1);
    EXPECT_EQ(Paused, 0);
    EXPECT_EQ(Mix_PausedMusic(), 0);
}

TEST_F(Window, MinimisedCountsAsLookingAway) {
    engine->SetupForNewGame();
    game->CurrentScreen = ScreenPlaying;
    RunFrames(1);
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = SDL_ACTIVEEVENT;
    event.active.gain = 0;
    event.active.state = SDL_APPACTIVE;
    event.user.data2 = const_cast<char*>(&PushedWindowEventMark);
    SDL_PushEvent(&event);
    RunFrames(1);
    EXPECT_EQ(Paused, 1);
}

TEST_F(Window, TheChoiceIsKeptForTheNextStart) {
    const std::string path = StateHome + "/brikkastravok/" + DisplayFileName;
    PushResize(1000, 900);
    Poll();
    ShutDown();
    Started = false;
    EXPECT_EQ(FileText(path), "0\n1000\n900\n");

    StartProgram();
    Started = true;
    EXPECT_EQ(V().WindowSurface->w, 1000);
    EXPECT_EQ(V().WindowSurface->h, 900);
    PushKeyDown(SDLK_F11);
    Poll();
    ShutDown();
    Started = false;
    EXPECT_EQ(FileText(path), "1\n1000\n900\n");

    StartProgram();
    Started = true;
    EXPECT_TRUE(V().WindowSurface->flags & SDL_FULLSCREEN);
    PushKeyDown(SDLK_F11);
    Poll();
    EXPECT_EQ(V().WindowSurface->w, 1000) << "F11 goes back to the window as it was";
}

TEST_F(Window, AFileThatCannotBeHadGivesThe640Window) {
    ShutDown();
    Started = false;
    WriteFileText(ConfigHome + "/brikkastravok/" + DisplayFileName, "1\nwide\n900\n");
    StartProgram();
    Started = true;
    EXPECT_TRUE(V().WindowSurface->flags & SDL_FULLSCREEN);
    EXPECT_EQ(V().Display.WindowedWidth, 640);
    EXPECT_EQ(V().Display.WindowedHeight, 640);
}
