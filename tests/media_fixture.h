// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Shared by the picture, drawing, button and audio tests: a real 640x640 window, the two fonts
// and the mixer, with Visuals, Audio, Buttons, Game and Control in their global pointers; and a
// temporary working folder whose data/visuals holds small generated pictures.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "audio/audio.h"
#include "core/game.h"
#include "input/control.h"
#include "presentation/visuals.h"
#include "screens/buttons.h"
#include "tests/support/media_setup.h"
#include "tests/support/pixels.h"
#include "tests/support/quiet_input.h"
#include "tests/support/test_support.h"

namespace mediatest {

using testsupport::PixelAt;
using testsupport::QuietInput;
using testsupport::Rgb;

inline Rgb ScreenPixel(int x, int y) { return PixelAt(visuals->ScreenSurface, x, y); }

// The colour that the generated picture of sprite id is filled with (keyed sprites: see below).
inline Rgb SpriteColour(int id) { return {Uint8(20 + 10 * id), 40, Uint8(200 - 5 * id)}; }
inline Rgb ButtonColour(int id) { return {50, 60, Uint8(200 + id)}; }
inline Rgb SelectedButtonColour(int id) { return {200, 60, Uint8(50 + id)}; }
const Rgb BackgroundColour = {200, 120, 40};
enum { ButtonWidth = 100, ButtonHeight = 40 };

// The key colour each keyed sprite is made transparent for.
struct KeyedSprite {
    int Id;
    Rgb Key;
};
// clang-format off
const KeyedSprite KeyedSprites[] = {
    {SpriteOrvelleLogo, {0, 255, 0}},        {SpriteOrvelleLogoText, {0, 0, 0}},
    {SpriteBrikkaLogo, {153, 102, 0}},       {SpriteStravokLogo, {153, 102, 0}},
    {SpriteHundredPercentLogo, {153, 102, 0}},
};
// clang-format on

inline const KeyedSprite* KeyOf(int id) {
    for (const KeyedSprite& k : KeyedSprites)
        if (k.Id == id) return &k;
    return nullptr;
}

// keyCorner: the top-left pixel is pure green, the button pictures' transparent colour.
inline void WritePicture(const std::string& path, int w, int h, Rgb fill, bool keyCorner = false) {
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xFF0000, 0x00FF00, 0x0000FF, 0);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, fill.R, fill.G, fill.B));
    SDL_Rect corner = {0, 0, 1, 1};
    if (keyCorner) SDL_FillRect(s, &corner, SDL_MapRGB(s->format, 0, 255, 0));
    SDL_SaveBMP(s, path.c_str());
    SDL_FreeSurface(s);
}

// A picture of three pixels in a row: the key colour, the key colour one step off, and fill.
inline void WriteKeyedPicture(const std::string& path, Rgb key, Rgb fill) {
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 3, 1, 24, 0xFF0000, 0x00FF00, 0x0000FF, 0);
    Rgb nearKey = {key.R, key.G, Uint8(key.B + 1)};
    Rgb row[3] = {key, nearKey, fill};
    for (int x = 0; x < 3; ++x) {
        SDL_Rect r = {Sint16(x), 0, 1, 1};
        SDL_FillRect(s, &r, SDL_MapRGB(s->format, row[x].R, row[x].G, row[x].B));
    }
    SDL_SaveBMP(s, path.c_str());
    SDL_FreeSurface(s);
}

// The sprite and button file names the game reads, relative to the working folder.
inline const char* const SpritePaths[SpriteCount] = {
    "data/visuals/FadeIn_FadeOut_Screen.bmp",
    "data/visuals/Simple_Directmedia_Layer_Logo.gif",
    "data/visuals/Orvelle_Logo.gif",
    "data/visuals/Orvelle_Logo_Text.gif",
    "data/visuals/Kremlin_Background.gif",
    "data/visuals/Brikka_Logo.gif",
    "data/visuals/Stravok_Logo.gif",
    "data/visuals/100Dizoduz_Logo.gif",
    "data/visuals/Box_Black.gif",
    "data/visuals/Box_Red.gif",
    "data/visuals/Box_Orange.gif",
    "data/visuals/Box_Aqua.gif",
    "data/visuals/Box_Yellow.gif",
    "data/visuals/Box_Green.gif",
    "data/visuals/Box_Blue.gif",
    "data/visuals/Box_Purple.gif",
    "data/visuals/Box_Border.gif",
    "data/visuals/Box_White.gif",
};

inline const char* const ButtonPaths[ButtonCount][2] = {
    {"data/visuals/Button_Start.gif", "data/visuals/Button_Start_Selected.gif"},
    {"data/visuals/Button_Options.gif", "data/visuals/Button_Options_Selected.gif"},
    {"data/visuals/Button_High_Scores.gif", "data/visuals/Button_High_Scores_Selected.gif"},
    {"data/visuals/Button_How_To_Play.gif", "data/visuals/Button_How_To_Play_Selected.gif"},
    {"data/visuals/Button_History.gif", "data/visuals/Button_History_Selected.gif"},
    {"data/visuals/Button_Exit.gif", "data/visuals/Button_Exit_Selected.gif"},
    {"data/visuals/Button_Back.gif", "data/visuals/Button_Back_Selected.gif"},
};

// Moves the working folder to a fresh temporary one with data/visuals filled with generated
// pictures (BMP content under the game's names; the image loader goes by content), leaving out
// one file if asked; data/sounds and data/music link to the repository's. Back on destruction.
class PictureFolder {
public:
    explicit PictureFolder(const std::string& leaveOut = "") {
        char pattern[] = "/tmp/brikka-media-XXXXXX";
        Root = mkdtemp(pattern);
        Previous = std::filesystem::current_path();
        std::filesystem::create_directories(Root + "/data/visuals");
        for (const char* name : {"sounds", "music", "fonts"})
            if (std::filesystem::exists(Previous / "data" / name))
                std::filesystem::create_directory_symlink(Previous / "data" / name, Root + "/data/" + name);
        for (int id = 0; id < SpriteCount; ++id) {
            std::string path = Root + "/" + SpritePaths[id];
            if (leaveOut == SpritePaths[id]) continue;
            if (const KeyedSprite* k = KeyOf(id)) WriteKeyedPicture(path, k->Key, SpriteColour(id));
            else if (id == SpriteFadeTile) WritePicture(path, 12, 12, {0, 0, 0});
            else if (id == SpriteBackground) WritePicture(path, 640, 640, BackgroundColour);
            else WritePicture(path, 8, 8, SpriteColour(id));
        }
        for (int id = 0; id < ButtonCount; ++id) {
            if (leaveOut != ButtonPaths[id][0])
                WritePicture(Root + "/" + ButtonPaths[id][0], ButtonWidth, ButtonHeight, ButtonColour(id), true);
            if (leaveOut != ButtonPaths[id][1])
                WritePicture(Root + "/" + ButtonPaths[id][1], ButtonWidth, ButtonHeight, SelectedButtonColour(id),
                             true);
        }
        std::filesystem::current_path(Root);
    }
    ~PictureFolder() {
        std::filesystem::current_path(Previous);
        std::filesystem::remove_all(Root);
    }
    std::string Root;
    std::filesystem::path Previous;
};

// The window, fonts and mixer are opened once per suite; every test starts with quiet input,
// empty recorders and a black window.
class MediaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testsupport::CreateMediaObjects();
        buttons = new Buttons();
        testsupport::OpenMedia(false);
    }
    static void TearDownTestSuite() {
        if (!visuals) return;
        buttons->FreeButtons();
        testsupport::CloseMedia();
        testsupport::DeleteMediaObjects();
        delete buttons;
        buttons = nullptr;
    }
    void SetUp() override {
        ASSERT_NE(visuals->ScreenSurface, nullptr) << SDL_GetError();
        ASSERT_EQ(visuals->ScreenSurface->format->BitsPerPixel, 32) << "run under Xvfb at 24 bits";
        ASSERT_NE(visuals->Fonts[ScreenFont], nullptr);
        ASSERT_NE(visuals->Fonts[GameFont], nullptr);
        testsupport::ResetRecorders();
        testsupport::SetFlipObserver(nullptr);
        QuietInput();
        game->MenuCursor = 0;
        visuals->ClearScreen(0, 0, 0);
    }
    void TearDown() override { testsupport::SetFlipObserver(nullptr); }
};

}  // namespace mediatest
