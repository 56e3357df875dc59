// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The pictures in data/visuals, read with the loaders the game uses (SDL_LoadBMP, IMG_Load):
// each loads, has the size its screen leaves room for, and each keyed picture holds its key
// colour exactly once, so that only the transparent pixels vanish.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/pixels.h"

namespace {

using testsupport::PixelAt;
using testsupport::Rgb;

const Rgb NoKey = {1, 2, 3};  // never a key; marks the pictures drawn without one
const Rgb KeyGreen = {0, 255, 0};
const Rgb KeyBlack = {0, 0, 0};
const Rgb KeyLogo = {153, 102, 0};

// Where a picture is drawn and the window rectangle it must stay inside: the room its screen
// leaves between the texts and buttons drawn around it.
struct Picture {
    const char* File;
    int X, Y;           // drawn at
    int Right, Bottom;  // exclusive limits in window pixels
    int MinW, MinH;     // at least this big, so nothing is a stub
    Rgb Key;
};

// clang-format off
const Picture Pictures[] = {
    // file                                  at         limits     at least  key
    {"FadeIn_FadeOut_Screen.bmp",            0, 0,      12, 12,    12, 12,   NoKey},
    {"icon.bmp",                             0, 0,      32, 32,    32, 32,   NoKey},
    {"Simple_Directmedia_Layer_Logo.gif",    150, 200,  490, 480,  200, 150, NoKey},
    {"Orvelle_Logo.gif",                     0, 200,    640, 460,  300, 150, KeyGreen},
    {"Orvelle_Logo_Text.gif",                18, 466,   640, 560,  200, 40,  KeyBlack},  // web address at y 560
    {"Kremlin_Background.gif",               0, 0,      640, 640,  640, 640, NoKey},
    {"Brikka_Logo.gif",                      2, 20,     253, 128,  150, 50,  KeyLogo},   // best name from y 130
    {"Stravok_Logo.gif",                     253, 2,    594, 128,  200, 50,  KeyLogo},   // "TM" from x 594
    {"100Dizoduz_Logo.gif",                  464, 128,  640, 186,  80, 30,   KeyLogo},   // "5.9 Remix" at y 184
};
// clang-format on

const char* const Boxes[] = {"Black", "Red", "Orange", "Aqua", "Yellow", "Green", "Blue", "Purple", "Border", "White"};
const char* const PieceBoxes[] = {"Red", "Orange", "Aqua", "Yellow", "Green", "Blue", "Purple"};
const char* const ButtonNames[] = {"Start", "Options", "High_Scores", "How_To_Play", "History", "Exit", "Back"};

std::string PathOf(const std::string& file) { return "data/visuals/" + file; }

SDL_Surface* Load(const std::string& file) {
    std::string path = PathOf(file);
    if (file.size() > 4 && file.compare(file.size() - 4, 4, ".bmp") == 0) return SDL_LoadBMP(path.c_str());
    return IMG_Load(path.c_str());
}

// Palette entries that pixels actually use and that equal the colour.
int UsedEntriesOf(SDL_Surface* s, Rgb colour) {
    std::vector<bool> used(256, false);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) used[static_cast<const Uint8*>(s->pixels)[y * s->pitch + x]] = true;
    int count = 0;
    for (int i = 0; i < s->format->palette->ncolors; ++i) {
        const SDL_Color& c = s->format->palette->colors[i];
        if (used[i] && Rgb{c.r, c.g, c.b} == colour) ++count;
    }
    return count;
}

double MeanGrey(SDL_Surface* s) {
    double sum = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            Rgb c = PixelAt(s, x, y);
            sum += 0.299 * c.R + 0.587 * c.G + 0.114 * c.B;
        }
    return sum / (s->w * s->h);
}

TEST(DataPictures, EachPictureFitsWhereItsScreenDrawsIt) {
    for (const Picture& p : Pictures) {
        SCOPED_TRACE(p.File);
        SDL_Surface* s = Load(p.File);
        ASSERT_NE(s, nullptr) << SDL_GetError();
        EXPECT_GE(s->w, p.MinW);
        EXPECT_GE(s->h, p.MinH);
        EXPECT_LE(p.X + s->w, p.Right);
        EXPECT_LE(p.Y + s->h, p.Bottom);
        SDL_FreeSurface(s);
    }
}

TEST(DataPictures, KeyedPicturesHoldTheirKeyInOnePaletteEntry) {
    for (const Picture& p : Pictures) {
        if (p.Key == NoKey) continue;
        SCOPED_TRACE(p.File);
        SDL_Surface* s = Load(p.File);
        ASSERT_NE(s, nullptr) << SDL_GetError();
        ASSERT_NE(s->format->palette, nullptr);
        // Exactly one used entry: the transparent area exists, and no picture colour was
        // quantised onto the key, where it would vanish too.
        EXPECT_EQ(UsedEntriesOf(s, p.Key), 1);
        EXPECT_EQ(PixelAt(s, 0, 0), p.Key) << "the corner is transparent";
        SDL_FreeSurface(s);
    }
}

TEST(DataPictures, ButtonsFitBetweenTheMarksAndTheirRows) {
    for (const char* name : ButtonNames)
        for (const char* suffix : {"", "_Selected"}) {
            std::string file = std::string("Button_") + name + suffix + ".gif";
            SCOPED_TRACE(file);
            SDL_Surface* s = Load(file);
            ASSERT_NE(s, nullptr) << SDL_GetError();
            // "=>" stands from x 150 and rows are 50 px apart.
            EXPECT_LE(s->w, 250);
            EXPECT_LE(s->h, 46);
            EXPECT_GE(s->w, 120);
            EXPECT_GE(s->h, 24);
            ASSERT_NE(s->format->palette, nullptr);
            EXPECT_EQ(UsedEntriesOf(s, KeyGreen), 1);
            EXPECT_EQ(PixelAt(s, 0, 0), KeyGreen);
            EXPECT_NE(PixelAt(s, s->w / 2, s->h / 2), KeyGreen);
            SDL_FreeSurface(s);
        }
}

TEST(DataPictures, SelectedButtonsAreLit) {
    for (const char* name : ButtonNames) {
        SCOPED_TRACE(name);
        SDL_Surface* normal = Load(std::string("Button_") + name + ".gif");
        SDL_Surface* lit = Load(std::string("Button_") + name + "_Selected.gif");
        ASSERT_NE(normal, nullptr);
        ASSERT_NE(lit, nullptr);
        EXPECT_EQ(lit->w, normal->w);
        EXPECT_EQ(lit->h, normal->h);
        EXPECT_GT(MeanGrey(lit), MeanGrey(normal) + 20);
        SDL_FreeSurface(normal);
        SDL_FreeSurface(lit);
    }
}

TEST(DataPictures, BoxesAreCellSized) {
    for (const char* name : Boxes) {
        SCOPED_TRACE(name);
        SDL_Surface* s = Load(std::string("Box_") + name + ".gif");
        ASSERT_NE(s, nullptr) << SDL_GetError();
        EXPECT_EQ(s->w, 32);
        EXPECT_EQ(s->h, 32);
        SDL_FreeSurface(s);
    }
}

// Colour-blind players tell the pieces apart by brightness too, not by hue alone.
TEST(DataPictures, PieceBoxesDifferInBrightness) {
    std::vector<double> grey;
    for (const char* name : PieceBoxes) {
        SDL_Surface* s = Load(std::string("Box_") + name + ".gif");
        ASSERT_NE(s, nullptr) << name;
        grey.push_back(MeanGrey(s));
        SDL_FreeSurface(s);
    }
    for (size_t i = 0; i < grey.size(); ++i)
        for (size_t j = i + 1; j < grey.size(); ++j)
            EXPECT_GT(std::fabs(grey[i] - grey[j]), 10.0) << PieceBoxes[i] << " and " << PieceBoxes[j];
}

TEST(DataPictures, FadeTileIsBlackAndWhiteBoxIsNearlyWhite) {
    SDL_Surface* tile = Load("FadeIn_FadeOut_Screen.bmp");
    ASSERT_NE(tile, nullptr) << SDL_GetError();
    for (int y = 0; y < tile->h; ++y)
        for (int x = 0; x < tile->w; ++x) ASSERT_EQ(PixelAt(tile, x, y), (Rgb{0, 0, 0})) << x << "," << y;
    SDL_FreeSurface(tile);
    SDL_Surface* white = Load("Box_White.gif");
    ASSERT_NE(white, nullptr);
    EXPECT_GT(MeanGrey(white), 225.0);
    SDL_FreeSurface(white);
    SDL_Surface* black = Load("Box_Black.gif");
    ASSERT_NE(black, nullptr);
    EXPECT_LT(MeanGrey(black), 40.0);
    SDL_FreeSurface(black);
}

}  // namespace
