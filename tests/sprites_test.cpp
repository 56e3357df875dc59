// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
#include <SDL_image.h>

#include "tests/media_fixture.h"

namespace mediatest {
namespace {

// Loads the sprites through the global visuals object and checks the surfaces that result, first
// with a test picture folder, whole or with one picture missing, then with the game's own
// pictures. Transparency is judged by effect: the window is filled with this colour, the sprite is
// blitted over it and the window's pixels are read back. The tests share visuals and its sprite
// table, so what a test loads has to be released before the next one runs.
const Rgb Magenta = {255, 0, 255};

class SpriteStore : public MediaTest {
protected:
    // Runs even when an ASSERT has cut the test short, so the release cannot be left to the test
    // bodies. A test that has already freed its sprites does no harm here.
    void TearDown() override {
        visuals->FreeSprites();
        MediaTest::TearDown();
    }
};

// Compares the depth and the three colour masks but not the alpha mask. The pointer is
// dereferenced at once, so callers must rule out null first.
bool SameFormatAsScreen(SDL_Surface* s) {
    SDL_PixelFormat* screen = visuals->ScreenSurface->format;
    return s->format->BitsPerPixel == screen->BitsPerPixel && s->format->Rmask == screen->Rmask &&
           s->format->Gmask == screen->Gmask && s->format->Bmask == screen->Bmask;
}

TEST_F(SpriteStore, EverySpriteLoadsInDisplayFormatAndOnlyTheLogosHaveTheirExactKey) {
    PictureFolder folder;
    testing::internal::CaptureStderr();
    ASSERT_EQ(visuals->LoadSprites(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    for (int id = 0; id < SpriteCount; ++id) {
        SCOPED_TRACE(SpritePaths[id]);
        SDL_Surface* sprite = visuals->Sprites[id];
        // ASSERT rather than EXPECT, because the lines below dereference the sprite.
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(SameFormatAsScreen(sprite));
        EXPECT_EQ(sprite->flags & (SDL_RLEACCELOK | SDL_SRCALPHA), 0u);
        // A plain blit onto magenta shows where the sprite is transparent.
        visuals->ClearScreen(Magenta.R, Magenta.G, Magenta.B);
        SDL_BlitSurface(sprite, nullptr, visuals->ScreenSurface, nullptr);
        if (const KeyedSprite* k = KeyOf(id)) {
            EXPECT_EQ(ScreenPixel(0, 0), Magenta);
            // The sum is an int, so the braces need the cast back to Uint8. A key with blue 10
            // expects 11 here, which shows that the key matches one exact colour and not a range.
            EXPECT_EQ(ScreenPixel(1, 0), (Rgb{k->Key.R, k->Key.G, Uint8(k->Key.B + 1)}));  // one step off stays
            EXPECT_EQ(ScreenPixel(2, 0), SpriteColour(id));
        } else {
            EXPECT_EQ(sprite->flags & SDL_SRCCOLORKEY, 0u);
            Rgb fill = id == SpriteFadeTile     ? Rgb{0, 0, 0}
                       : id == SpriteBackground ? BackgroundColour
                                                : SpriteColour(id);
            EXPECT_EQ(ScreenPixel(0, 0), fill);
        }
    }

    // The menu backdrop is a second, separate copy of the background.
    ASSERT_NE(visuals->MenuBackground, nullptr);
    EXPECT_NE(visuals->MenuBackground, visuals->Sprites[SpriteBackground]);
    // Separate pixel memory matters as well as separate surfaces: drawing on one must not change
    // the other.
    EXPECT_NE(visuals->MenuBackground->pixels, visuals->Sprites[SpriteBackground]->pixels);
    EXPECT_TRUE(SameFormatAsScreen(visuals->MenuBackground));
    EXPECT_EQ(PixelAt(visuals->MenuBackground, 639, 639), BackgroundColour);
}

TEST_F(SpriteStore, MissingPictureStopsTheLoadThereAndFreeingIsSafeAfterwards) {
    PictureFolder folder("data/visuals/Box_Green.gif");
    testing::internal::CaptureStderr();
    EXPECT_EQ(visuals->LoadSprites(), -1);
    // Built from SDL's error text after the load, so no SDL call that could set a new error may
    // come between the two.
    std::string expected = std::string("Couldn't load data/visuals/Box_Green.gif: ") + SDL_GetError() + "\n";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), expected);
    EXPECT_STRNE(SDL_GetError(), "");

    for (int id = 0; id < SpriteCount; ++id) {
        SCOPED_TRACE(id);
        // Sprites load in id order, so the missing picture's id divides the filled entries from
        // the empty ones.
        if (id < SpriteBoxGreen) EXPECT_NE(visuals->Sprites[id], nullptr);
        else EXPECT_EQ(visuals->Sprites[id], nullptr);
    }
    EXPECT_EQ(visuals->MenuBackground, nullptr);

    visuals->FreeSprites();
    for (SDL_Surface* sprite : visuals->Sprites) EXPECT_EQ(sprite, nullptr);
    visuals->FreeSprites();  // a second release finds only empty entries
}

// The game's own pictures, once they are in data/visuals.
TEST_F(SpriteStore, TheGamesPicturesAndButtonsLoad) {
    // The path is relative, so the result depends on the working directory. This one button
    // picture stands for the whole set.
    if (!std::filesystem::exists("data/visuals/Button_Back_Selected.gif")) GTEST_SKIP() << "no data/visuals yet";
    testing::internal::CaptureStderr();
    EXPECT_EQ(visuals->LoadSprites(), 1);
    EXPECT_EQ(buttons->LoadButtons(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_NE(visuals->MenuBackground, nullptr);
    EXPECT_EQ(visuals->Sprites[SpriteBackground]->w, WindowWidth);
    EXPECT_EQ(visuals->Sprites[SpriteFadeTile]->w, 12);
    // The fixture's teardown names only the sprites, so the buttons are released here.
    buttons->FreeButtons();
}

}  // namespace
}  // namespace mediatest
