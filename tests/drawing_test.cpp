// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
#include <cstdlib>
#include <iostream>
#include <vector>

#include "tests/media_fixture.h"

namespace mediatest {
namespace {

class Drawing : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        if (HasFatalFailure()) return;
        folder = new PictureFolder();
        ASSERT_EQ(visuals->LoadSprites(), 1);
    }
    void TearDown() override {
        visuals->FreeSprites();
        delete folder;
        MediaTest::TearDown();
        if (HasFailure() && visuals->ScreenSurface) {
            std::string shot = (std::filesystem::temp_directory_path() / "brikka_drawing_failure.bmp").string();
            SDL_SaveBMP(visuals->ScreenSurface, shot.c_str());
            std::cout << "screen saved to " << shot << "\n";
        }
    }
    PictureFolder* folder = nullptr;
};

bool WholeScreenIs(Rgb colour) {
    for (int y = 0; y < WindowHeight; ++y)
        for (int x = 0; x < WindowWidth; ++x)
            if (!(ScreenPixel(x, y) == colour)) return false;
    return true;
}

// The red channel of the background under a black tile at this alpha.
int DarkenedRed(int alpha) { return BackgroundColour.R * (255 - alpha) / 255; }

TEST_F(Drawing, SpriteAlphaHoldsForOneDrawOnly) {
    const Rgb ground = {10, 20, 30};
    const Rgb red = SpriteColour(SpriteBoxRed);
    struct Case {
        Uint8 Alpha;
        int ExpectedRed;
    };
    for (Case c : {Case{0, ground.R}, Case{128, (ground.R + red.R) / 2}, Case{255, red.R}}) {
        SCOPED_TRACE(int(c.Alpha));
        visuals->ClearScreen(ground.R, ground.G, ground.B);
        visuals->DrawSprite(SpriteBoxRed, 5, 5, c.Alpha);
        EXPECT_NEAR(ScreenPixel(5, 5).R, c.ExpectedRed, 1);
        if (c.Alpha == 0) {
            EXPECT_TRUE(WholeScreenIs(ground));
        }
        SDL_BlitSurface(visuals->Sprites[SpriteBoxRed], nullptr, visuals->ScreenSurface, nullptr);
        EXPECT_EQ(ScreenPixel(0, 0), red);  // opaque again
    }
    // Off the top-left corner: clipped, no fault.
    visuals->DrawSprite(SpriteBoxRed, -4, -4, 255);
    EXPECT_EQ(ScreenPixel(3, 3), red);
}

TEST_F(Drawing, TilePassCoversTheWholeWindow) {
    visuals->ClearScreen(BackgroundColour.R, BackgroundColour.G, BackgroundColour.B);
    visuals->DrawFadeTiles(255);
    EXPECT_TRUE(WholeScreenIs({0, 0, 0}));

    visuals->ClearScreen(BackgroundColour.R, BackgroundColour.G, BackgroundColour.B);
    visuals->DrawFadeTiles(128);
    for (int xy : {0, 11, 12, 320, 635, 636, 639}) EXPECT_NEAR(ScreenPixel(xy, xy).R, BackgroundColour.R / 2, 1) << xy;
    EXPECT_EQ(visuals->Sprites[SpriteFadeTile]->flags & SDL_SRCALPHA, 0u);
}

std::vector<int> frameReds;
std::vector<Uint32> frameTimes;
void RecordFrame(SDL_Surface* screen) {
    frameReds.push_back(PixelAt(screen, 317, 423).R);
    frameTimes.push_back(testsupport::Now());
}

TEST_F(Drawing, FadesPresentSixFramesEachDrawnFromTheSnapshot) {
    struct Case {
        const char* Name;
        void (Visuals::*Fade)();
        std::vector<int> Alphas;
        Rgb Last;
    };
    const Case cases[] = {
        {"FadeIn", &Visuals::FadeIn, {255, 205, 155, 105, 55, 0}, BackgroundColour},
        {"FadeOut", &Visuals::FadeOut, {0, 50, 100, 150, 200, 255}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        visuals->DrawSprite(SpriteBackground, 0, 0, 255);
        frameReds.clear();
        frameTimes.clear();
        testsupport::ResetRecorders();
        const Uint32 start = testsupport::Now();
        testsupport::SetFlipObserver(RecordFrame);
        (visuals->*c.Fade)();
        testsupport::SetFlipObserver(nullptr);
        EXPECT_EQ(testsupport::FlipCount(), 6);
        // Each frame is on show for one refresh at 60 Hz, the last one too.
        ASSERT_EQ(frameTimes.size(), 6u);
        EXPECT_EQ(frameTimes[0], start) << "the first frame at once";
        for (size_t i = 1; i < frameTimes.size(); ++i)
            EXPECT_EQ(frameTimes[i] - frameTimes[i - 1], 17u) << "frame " << i;
        EXPECT_EQ(testsupport::Now() - frameTimes.back(), 17u);
        EXPECT_EQ(testsupport::Now() - start, 102u);
        ASSERT_EQ(frameReds.size(), c.Alphas.size());
        for (size_t i = 0; i < c.Alphas.size(); ++i)
            EXPECT_NEAR(frameReds[i], DarkenedRed(c.Alphas[i]), 2) << "frame " << i;
        EXPECT_TRUE(WholeScreenIs(c.Last));
    }
}

// A picture with edges, an outlined text and a half-transparent sprite, so that a frame that is
// off by one pixel or one shade shows.
void DrawDetailedPicture() {
    visuals->DrawSprite(SpriteBackground, 0, 0, 255);
    visuals->DrawSprite(SpriteBoxRed, 100, 97, 255);
    visuals->DrawSprite(SpriteBoxGreen, 117, 110, 128);
    visuals->DrawTextOutlined(ScreenFont, "Fades: 0123", 255, 255, 0, 0, 300, JustifyCenter);
}

int remakes = 0;
void RemakeDetailedPicture() {
    ++remakes;
    DrawDetailedPicture();
}

std::vector<std::vector<Uint8>> frames;
void KeepFrame(SDL_Surface* screen) {
    const Uint8* pixels = static_cast<const Uint8*>(screen->pixels);
    frames.emplace_back(pixels, pixels + static_cast<size_t>(screen->pitch) * static_cast<size_t>(screen->h));
}

// A fade whose caller draws the picture again for every frame presents exactly the frames a fade
// from a snapshot presents, and either way the menu backdrop gives way to the fade (the next
// menu dims the same backdrop again).
TEST_F(Drawing, FadesFromARemadePictureShowTheSnapshotsFramesAndFreeTheBackdrop) {
    struct Case {
        const char* Name;
        void (Visuals::*FromSnapshot)();
        void (Visuals::*Remade)(void (*)());
    };
    const Case cases[] = {
        {"FadeIn", &Visuals::FadeIn, &Visuals::FadeIn},
        {"FadeOut", &Visuals::FadeOut, &Visuals::FadeOut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        visuals->BuildMenuBackground();
        ASSERT_NE(visuals->MenuBackground, nullptr);
        DrawDetailedPicture();
        frames.clear();
        testsupport::SetFlipObserver(KeepFrame);
        (visuals->*c.FromSnapshot)();
        testsupport::SetFlipObserver(nullptr);
        EXPECT_EQ(visuals->MenuBackground, nullptr);
        const std::vector<std::vector<Uint8>> fromSnapshot = frames;

        visuals->BuildMenuBackground();
        visuals->ClearScreen(9, 9, 9);  // what is on the window does not matter to a remade fade
        frames.clear();
        remakes = 0;
        testsupport::SetFlipObserver(KeepFrame);
        (visuals->*c.Remade)(RemakeDetailedPicture);
        testsupport::SetFlipObserver(nullptr);
        EXPECT_EQ(visuals->MenuBackground, nullptr);
        EXPECT_EQ(remakes, 6);
        ASSERT_EQ(frames.size(), 6u);
        ASSERT_EQ(fromSnapshot.size(), 6u);
        for (size_t i = 0; i < frames.size(); ++i) EXPECT_TRUE(frames[i] == fromSnapshot[i]) << "frame " << i;
    }
}

// The bounding box of the visible pixels, columns and rows; -1 when there are none.
struct Ink {
    int First = -1, Last = -1, Top = -1, Bottom = -1;
};

template <class Visible>
Ink BoxOf(int w, int h, Visible visible) {
    Ink ink;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (visible(x, y)) {
                if (ink.First < 0 || x < ink.First) ink.First = x;
                if (x > ink.Last) ink.Last = x;
                if (ink.Top < 0) ink.Top = y;
                ink.Bottom = y;
            }
    return ink;
}

// Of a rendered text image: the solid one is 8-bit with index 0 transparent, the blended one
// has per-pixel alpha.
Ink InkOf(SDL_Surface* image) {
    return BoxOf(image->w, image->h, [image](int x, int y) {
        const Uint8* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * image->format->BytesPerPixel;
        if (image->format->BytesPerPixel == 1) return *p != 0;
        return (*reinterpret_cast<const Uint32*>(p) & image->format->Amask) != 0;
    });
}

template <class Pred>
Ink InkOnScreen(Pred pred) {
    return BoxOf(WindowWidth, WindowHeight, [pred](int x, int y) { return pred(ScreenPixel(x, y)); });
}

const char* const Sample = "Level 10";

struct Placement {
    Uint8 Justify;
    Sint16 X;
};
// Left edge of the text box for each placement: the window width is fixed at 640.
int ExpectedLeft(Placement p, int w) {
    if (p.Justify == JustifyCenter) return (640 - w) / 2;
    if (p.Justify == JustifyRight) return 640 - w - p.X;
    return p.X;
}
// clang-format off
const Placement Placements[] = {
    {JustifyLeft, 20}, {JustifyLeft, 0}, {JustifyCenter, 77}, {JustifyRight, 4}, {7, 20} /* unknown: left */};

TEST_F(Drawing, PlainTextIsPlacedByItsJustification) {
    TTF_Font* font = visuals->Fonts[GameFont];
    int w = 0;
    TTF_SizeText(font, Sample, &w, nullptr);
    SDL_Color white = {255, 255, 255, 0};
    SDL_Surface* image = TTF_RenderText_Solid(font, Sample, white);
    Ink own = InkOf(image);
    SDL_FreeSurface(image);
    ASSERT_GE(own.First, 0);

    for (Placement p : Placements) {
        SCOPED_TRACE(testing::Message() << "justify " << int(p.Justify) << " x " << p.X);
        visuals->ClearScreen(0, 0, 0);
        visuals->DrawText(GameFont, Sample, 255, 255, 255, p.X, 100, p.Justify);
        int left = ExpectedLeft(p, w);
        Ink seen = InkOnScreen([](Rgb c) { return c == Rgb{255, 255, 255}; });
        EXPECT_EQ(seen.First, left + own.First);
        EXPECT_EQ(seen.Last, left + own.Last);
        EXPECT_EQ(seen.Top, 100 + own.Top);
        // Solid text has no shades between the colour and the ground.
        EXPECT_EQ(InkOnScreen([](Rgb c) { return c.R != 0 && c.R != 255; }).First, -1);
    }
}

TEST_F(Drawing, OutlinedTextHasABlackRimThreePixelsWideAroundTheFace) {
    TTF_Font* font = visuals->Fonts[ScreenFont];
    int w = 0;
    TTF_SizeText(font, Sample, &w, nullptr);
    SDL_Color white = {255, 255, 255, 0};
    SDL_Surface* solid = TTF_RenderText_Solid(font, Sample, white);
    SDL_Surface* blended = TTF_RenderText_Blended(font, Sample, white);
    Ink rim = InkOf(solid), face = InkOf(blended);
    SDL_FreeSurface(solid);
    SDL_FreeSurface(blended);

    const Rgb ground = {0, 0, 200};
    for (Placement p : Placements) {
        SCOPED_TRACE(testing::Message() << "justify " << int(p.Justify) << " x " << p.X);
        visuals->ClearScreen(ground.R, ground.G, ground.B);
        visuals->DrawTextOutlined(ScreenFont, Sample, 255, 255, 255, p.X, 300, p.Justify);
        int left = ExpectedLeft(p, w);
        Ink faceSeen = InkOnScreen([](Rgb c) { return c.R != 0; });
        Ink rimSeen = InkOnScreen([ground](Rgb c) { return !(c == ground); });
        EXPECT_EQ(faceSeen.First, left + face.First);
        EXPECT_EQ(faceSeen.Last, left + face.Last);
        EXPECT_EQ(faceSeen.Top, 300 + face.Top);
        EXPECT_EQ(rimSeen.First, std::max(0, left + rim.First - 3));  // clipped at the window's edge
        EXPECT_EQ(rimSeen.Last, std::min(639, left + rim.Last + 3));
        EXPECT_EQ(rimSeen.Top, 300 + rim.Top - 3);
        EXPECT_EQ(rimSeen.Bottom, 300 + rim.Bottom + 3);
    }
}

std::vector<Uint32> Snapshot() {
    std::vector<Uint32> pixels;
    for (int y = 0; y < WindowHeight; ++y)
        for (int x = 0; x < WindowWidth; ++x) pixels.push_back(testsupport::PixelValue(visuals->ScreenSurface, x, y));
    return pixels;
}

// Stripes of every shade, so that a blend shows against what lies under it.
void DrawStripes() {
    for (Sint16 x = 0; x < WindowWidth; x += 2) {
        SDL_Rect stripe = {x, 0, 2, WindowHeight};
        const Uint8 shade = static_cast<Uint8>(x * 7);
        SDL_FillRect(visuals->ScreenSurface, &stripe, SDL_MapRGB(visuals->ScreenSurface->format, shade, 255 - shade, x & 64 ? 255 : 0));
    }
}

// A kept text draws the very pixels DrawTextOutlined draws, wherever it is placed (clipped at
// the edges, centred wider than the window) and after its text or colour changed.
TEST_F(Drawing, KeptTextDrawsWhatOutlinedTextDraws) {
    struct Case { const char* Text; Uint8 Font; Uint8 Red; Sint16 X, Y; Uint8 Justify; };
    // clang-format off
    const Case cases[] = {
        {"Level 10", ScreenFont, 255, 0, 300, JustifyLeft},
        {"Level 10", ScreenFont, 255, -20, -10, JustifyLeft},
        {"Level 10", GameFont, 255, 4, 630, JustifyRight},
        {"4294967295", GameFont, 40, 0, 100, JustifyCenter},
        {"WWWWWWWWWWWWWWWWWWWWWWWWWWWW", ScreenFont, 255, 0, 200, JustifyCenter},
        {"", GameFont, 255, 10, 10, JustifyLeft},
    };
    // clang-format on
    // clang-format on
    KeptText kept = KeptText();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.Text << "\" at " << c.X << "," << c.Y);
        DrawStripes();
        visuals->DrawTextOutlined(c.Font, c.Text, c.Red, 200, 30, c.X, c.Y, c.Justify);
        const std::vector<Uint32> outlined = Snapshot();
        DrawStripes();
        visuals->KeepText(kept, c.Font, c.Text, c.Red, 200, 30);
        visuals->DrawKeptText(kept, c.X, c.Y, c.Justify);
        EXPECT_TRUE(Snapshot() == outlined);
    }
    SDL_FreeSurface(kept.Outline);
    SDL_FreeSurface(kept.Face);
}

TEST_F(Drawing, EmptyTextDrawsNothing) {
    visuals->ClearScreen(9, 9, 9);
    visuals->DrawTextOutlined(ScreenFont, "", 255, 255, 255, 10, 10, JustifyCenter);
    visuals->DrawText(GameFont, "", 255, 255, 255, 10, 10, JustifyRight);
    EXPECT_TRUE(WholeScreenIs({9, 9, 9}));
}

}  // namespace
}  // namespace mediatest
