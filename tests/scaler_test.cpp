// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Scaling the picture onto the window: where it lies, crisp squares at whole multiples, smooth
// at other sizes, and never a pixel written outside its place.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cstdlib>

#include "presentation/scaler.h"
#include "tests/support/pixels.h"

using testsupport::PixelValue;

namespace {

// The 16-bit form has 5 bits of red, 6 of green and 5 of blue; any other depth asked for gives 32
// bits. There is no alpha mask. The caller frees the surface.
SDL_Surface* Surface(int w, int h, int bits = 32) {
    if (bits == 16) return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0);
    return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0);
}

// The value is stored as it is, already in the surface's own format. Rows are found through the
// pitch, which counts bytes and may include padding: 37 pixels of 16 bits take 74 bytes, but SDL
// rounds the row up to 76. The position is not checked.
void Put(SDL_Surface* s, int x, int y, Uint32 value) {
    Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    if (s->format->BytesPerPixel == 2) *reinterpret_cast<Uint16*>(p) = static_cast<Uint16>(value);
    else *reinterpret_cast<Uint32*>(p) = value;
}

// Every pixel a different, unlikely colour.
SDL_Surface* Noise(int w, int h, int bits = 32) {
    SDL_Surface* s = Surface(w, h, bits);
    // A fixed seed gives the same picture on each run, so a failure can be repeated. The mask
    // below keeps the values within the bits the surface stores, or reading them back would not
    // match.
    srand(7);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) Put(s, x, y, static_cast<Uint32>(rand()) & (bits == 16 ? 0xFFFFu : 0xFFFFFFu));
    return s;
}

const Uint32 Border = 0x123456;

SDL_Surface* Target(int w, int h, int bits = 32) {
    SDL_Surface* s = Surface(w, h, bits);
    // SDL_FillRect takes a raw pixel value. A 16-bit surface keeps the low half, 0x3456, which is
    // why Outside masks the border colour at that depth.
    SDL_FillRect(s, nullptr, Border);
    return s;
}

// Pixels outside the area still hold the border colour.
int Outside(SDL_Surface* s, const SDL_Rect& a) {
    int touched = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            // The right and bottom edges don't belong to the area: with x 4 and width 74, columns
            // 4 to 77 are inside.
            bool inside = x >= a.x && x < a.x + a.w && y >= a.y && y < a.y + a.h;
            if (!inside && PixelValue(s, x, y) != (s->format->BytesPerPixel == 2 ? (Border & 0xFFFF) : Border))
                ++touched;
        }
    return touched;
}

// The cast drops the bits above the wanted byte, so shifts 0, 8 and 16 give blue, green and red of
// a 32-bit pixel.
Uint8 Channel(Uint32 pixel, int shift) { return static_cast<Uint8>(pixel >> shift); }

}  // namespace

struct AreaCase {
    int W, H;
    int X, Y, Side;
};

class PictureFit : public testing::TestWithParam<AreaCase> {};

TEST_P(PictureFit, IsTheLargestCentredSquare) {
    const AreaCase& c = GetParam();
    // The shorter side sets the size and half the remainder goes in front, rounded down. For 1280
    // by 1301, 21 rows are left over: 10 above and 11 below.
    SDL_Rect a = FitPicture(c.W, c.H);
    EXPECT_EQ(a.x, c.X);
    EXPECT_EQ(a.y, c.Y);
    EXPECT_EQ(a.w, c.Side);
    EXPECT_EQ(a.h, c.Side);
}

INSTANTIATE_TEST_SUITE_P(Windows, PictureFit,
                         testing::Values(
                             //       window         x    y    side
                             AreaCase{640, 640, 0, 0, 640}, AreaCase{1280, 1280, 0, 0, 1280},
                             AreaCase{1000, 900, 50, 0, 900}, AreaCase{1024, 768, 128, 0, 768},
                             AreaCase{1280, 1301, 0, 10, 1280},  // the odd pixel goes below
                             AreaCase{500, 300, 100, 0, 300}));

struct FactorCase {
    int Side, Factor, Bits;
};

class NearestScale : public testing::TestWithParam<FactorCase> {};

TEST_P(NearestScale, MakesEachPixelASquareOfItself) {
    const FactorCase& c = GetParam();
    SDL_Surface* from = Noise(c.Side, c.Side, c.Bits);
    const int side = c.Side * c.Factor;
    // With the area at 4, 2 this leaves 4 columns on the left, 5 on the right and 2 rows above and
    // below, so a write past any edge lands on border pixels that Outside checks.
    SDL_Surface* to = Target(side + 9, side + 4, c.Bits);
    SDL_Rect area = {4, 2, static_cast<Uint16>(side), static_cast<Uint16>(side)};
    ScalePicture(from, to, area);
    int wrong = 0;
    // Whole-number division maps each block back to its source: at factor 3, columns 0 to 2 come
    // from pixel 0 and columns 3 to 5 from pixel 1.
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            wrong += PixelValue(to, area.x + x, area.y + y) != PixelValue(from, x / c.Factor, y / c.Factor);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(Outside(to, area), 0);
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
}

INSTANTIATE_TEST_SUITE_P(Factors, NearestScale,
                         testing::Values(FactorCase{640, 2, 32}, FactorCase{33, 1, 32}, FactorCase{37, 3, 32},
                                         FactorCase{21, 8, 32}, FactorCase{37, 2, 16}));

TEST(SmoothScale, BlendsBetweenNeighboursAndKeepsFlatColours) {
    // Left half black, right half white, a flat red stripe at the bottom.
    SDL_Surface* from = Surface(64, 64);
    SDL_FillRect(from, nullptr, 0);
    SDL_Rect right = {32, 0, 32, 48};
    SDL_FillRect(from, &right, 0xFFFFFF);
    SDL_Rect stripe = {0, 48, 64, 16};
    SDL_FillRect(from, &stripe, 0xC00000);
    SDL_Surface* to = Target(110, 100);
    SDL_Rect area = {5, 0, 100, 100};  // 1.5625x: not a whole multiple
    ScalePicture(from, to, area);

    EXPECT_EQ(Outside(to, area), 0);
    // Flat parts stay exactly their colour, up to the edges of the area.
    EXPECT_EQ(PixelValue(to, 5, 0), 0u);
    EXPECT_EQ(PixelValue(to, 104, 0), 0xFFFFFFu);
    EXPECT_EQ(PixelValue(to, 5, 99), 0xC00000u);
    EXPECT_EQ(PixelValue(to, 104, 99), 0xC00000u);
    // Across the black-white edge the grey rises step by step, through at least one grey.
    int greys = 0, last = -1;
    // Row 20 lies well above the stripe, which begins at row 48 * 1.5625 = 75, so black and white
    // are all that can mix here. Their edge falls at column 32 * 1.5625 = 50.
    for (int x = 0; x < 100; ++x) {
        Uint32 p = PixelValue(to, 5 + x, 20);
        int grey = Channel(p, 0);
        EXPECT_EQ(Channel(p, 8), grey);
        EXPECT_EQ(Channel(p, 16), grey);
        EXPECT_GE(grey, last) << x;
        last = grey;
        greys += grey > 0 && grey < 255;
    }
    // Neighbouring source pixels lie 1.5625 columns apart, so blending between two of them gives
    // one or two greys. None would mean a nearest-pixel copy, and more than three a blur reaching
    // over further pixels.
    EXPECT_GE(greys, 1);
    EXPECT_LE(greys, 3);
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
}

TEST(SmoothScale, ShrinksAndGrowsWithinTheArea) {
    SDL_Surface* from = Noise(640, 640);
    for (int side : {300, 900, 1600}) {
        SDL_Surface* to = Target(side + 3, side + 2);
        // The area ends exactly at the target's right edge and one row above its bottom, so the
        // last column is written with no border to spare.
        SDL_Rect area = {3, 1, static_cast<Uint16>(side), static_cast<Uint16>(side)};
        ScaleSmooth(from, to, area);
        EXPECT_EQ(Outside(to, area), 0) << side;
        if (side < 640) continue;
        // Grown, the corners take the corner pixels: nothing creeps in from outside.
        EXPECT_EQ(PixelValue(to, 3, 1), PixelValue(from, 0, 0)) << side;
        EXPECT_EQ(PixelValue(to, 3 + side - 1, 1 + side - 1), PixelValue(from, 639, 639)) << side;
        SDL_FreeSurface(to);
    }
    SDL_FreeSurface(from);
}

TEST(SmoothScale, OtherDepthsTakeTheNearestPixel) {
    SDL_Surface* from = Noise(40, 40, 16);
    SDL_Surface* smooth = Target(60, 60, 16);
    SDL_Surface* nearest = Target(60, 60, 16);
    SDL_Rect area = {0, 0, 60, 60};
    // 40 to 60 is 1.5 times, a size that would be blended at 32 bits. At 16 bits ScalePicture has
    // to give the same pixels as a direct call of ScaleNearest.
    ScalePicture(from, smooth, area);
    ScaleNearest(from, nearest, area);
    int differ = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) differ += PixelValue(smooth, x, y) != PixelValue(nearest, x, y);
    EXPECT_EQ(differ, 0);
    SDL_FreeSurface(from);
    SDL_FreeSurface(smooth);
    SDL_FreeSurface(nearest);
}

TEST(Scale, AnAreaOutsideTheTargetWritesNothing) {
    SDL_Surface* from = Noise(10, 10);
    SDL_Surface* to = Target(20, 20);
    // The area would reach column and row 25 of a 20 by 20 target. It is refused as a whole and
    // not clipped: even the part from 5 to 19, which would fit, keeps the border colour.
    SDL_Rect tooBig = {5, 5, 20, 20};
    ScaleNearest(from, to, tooBig);
    ScaleSmooth(from, to, tooBig);
    // With no width or height no pixel counts as inside, so Outside looks at the entire surface.
    SDL_Rect none = {0, 0, 0, 0};
    EXPECT_EQ(Outside(to, none), 0);  // every pixel still the border colour
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
}

struct PartCase {
    int Side, Target, Bits;
    SDL_Rect Part;  // in the picture's pixels
};

class PartScale : public testing::TestWithParam<PartCase> {};

// A part of the picture changed: scaling only that part leaves the target exactly as scaling
// the whole changed picture does, and writes nothing outside the rectangle it returns.
TEST_P(PartScale, GivesWhatTheWholeScaleGives) {
    const PartCase& c = GetParam();
    SDL_Surface* from = Noise(c.Side, c.Side, c.Bits);
    SDL_Surface* part = Target(c.Target + 6, c.Target + 3, c.Bits);
    const SDL_Rect area = {4, 1, static_cast<Uint16>(c.Target), static_cast<Uint16>(c.Target)};
    ScalePicture(from, part, area);
    SDL_Surface* before = SDL_ConvertSurface(part, part->format, 0);
    // The part gets new colours; the whole picture scaled afresh is what the window should show.
    for (int y = c.Part.y; y < c.Part.y + c.Part.h; ++y)
        for (int x = c.Part.x; x < c.Part.x + c.Part.w; ++x) Put(from, x, y, PixelValue(from, x, y) ^ 0x5A5A5Au);
    SDL_Surface* whole = Target(c.Target + 6, c.Target + 3, c.Bits);
    ScalePicture(from, whole, area);

    const SDL_Rect written = ScalePicturePart(from, part, area, c.Part);
    int wrong = 0, outside = 0;
    for (int y = 0; y < part->h; ++y)
        for (int x = 0; x < part->w; ++x) {
            wrong += PixelValue(part, x, y) != PixelValue(whole, x, y);
            const bool in = x >= written.x && x < written.x + written.w && y >= written.y && y < written.y + written.h;
            outside += !in && PixelValue(part, x, y) != PixelValue(before, x, y);
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(outside, 0);
    EXPECT_GT(written.w * written.h, 0);
    // No more than the part's own pixels and a pixel of blending around them.
    const int factor = (c.Target + c.Side - 1) / c.Side;
    EXPECT_LE(written.w, (c.Part.w + 2) * factor + 1);
    EXPECT_LE(written.h, (c.Part.h + 2) * factor + 1);
    SDL_FreeSurface(from);
    SDL_FreeSurface(part);
    SDL_FreeSurface(before);
    SDL_FreeSurface(whole);
}

INSTANTIATE_TEST_SUITE_P(Parts, PartScale,
                         testing::Values(
                             //       picture target bits  part x, y, w, h
                             PartCase{64, 128, 32, {20, 30, 5, 3}},   // twice the size, crisp
                             PartCase{64, 192, 16, {0, 0, 1, 64}},    // three times, 16-bit, the left edge
                             PartCase{64, 100, 32, {63, 10, 1, 1}},   // smooth, the right edge's last pixel
                             PartCase{64, 151, 32, {10, 0, 40, 2}},   // smooth, the top rows
                             PartCase{64, 40, 32, {30, 50, 7, 14}},   // smaller than the picture
                             PartCase{64, 100, 32, {0, 0, 64, 64}}))  // everything
;
