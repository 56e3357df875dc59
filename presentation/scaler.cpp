// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The picture scaled onto the window. Written for speed: a 1600x1600 window is scaled on every
// presented frame, fades too, so each row is worked out once and the weights are tables.
#include "presentation/scaler.h"

#include <algorithm>
#include <cstring>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Locks both surfaces for the pixel loops when SDL asks for it.
class PixelAccess {
public:
    PixelAccess(SDL_Surface* a, SDL_Surface* b) : a_(a), b_(b) {
        if (SDL_MUSTLOCK(a_)) SDL_LockSurface(a_);
        if (SDL_MUSTLOCK(b_)) SDL_LockSurface(b_);
    }
    ~PixelAccess() {
        if (SDL_MUSTLOCK(b_)) SDL_UnlockSurface(b_);
        if (SDL_MUSTLOCK(a_)) SDL_UnlockSurface(a_);
    }
    PixelAccess(const PixelAccess&) = delete;
    PixelAccess& operator=(const PixelAccess&) = delete;

private:
    SDL_Surface* a_;
    SDL_Surface* b_;
};

Uint8* Row(SDL_Surface* surface, int y) { return static_cast<Uint8*>(surface->pixels) + y * surface->pitch; }

// The area clipped to the target surface, so a too-large area can never write outside it.
bool Fits(const SDL_Surface* to, const SDL_Rect& area) {
    return area.w > 0 && area.h > 0 && area.x >= 0 && area.y >= 0 && area.x + area.w <= to->w &&
           area.y + area.h <= to->h;
}

// The source pixel whose square holds the centre of each target pixel.
void NearestTable(std::vector<int>& table, int target, int source) {
    table.resize(static_cast<size_t>(target));
    for (int i = 0; i < target; ++i)
        table[static_cast<size_t>(i)] = static_cast<int>((static_cast<long long>(i) * 2 + 1) * source / (2LL * target));
}

// For each target pixel: the source pixel at or left of its centre, and the weight (0..256) of
// the next one. Past the edges the edge pixel stands in.
struct Tap {
    int First, Second;
    Uint32 Weight;
};
void SmoothTable(std::vector<Tap>& table, int target, int source) {
    table.resize(static_cast<size_t>(target));
    for (int i = 0; i < target; ++i) {
        // Centre of target pixel i in source pixels, in 1/256ths, less half a pixel.
        long long at = ((2LL * i + 1) * source * 256) / (2LL * target) - 128;
        if (at < 0) at = 0;
        int first = static_cast<int>(at >> 8);
        Uint32 weight = static_cast<Uint32>(at & 255);
        if (first >= source - 1) {
            first = source - 1;
            weight = 0;
        }
        table[static_cast<size_t>(i)] = {first, std::min(first + 1, source - 1), weight};
    }
}

// Two 8-bit channels of each pixel at once: the red-blue and the green-alpha halves.
inline Uint32 Blend(Uint32 a, Uint32 b, Uint32 weight) {
    const Uint32 keep = 256 - weight;
    Uint32 low = (((a & 0x00FF00FFu) * keep + (b & 0x00FF00FFu) * weight) >> 8) & 0x00FF00FFu;
    Uint32 high = ((((a >> 8) & 0x00FF00FFu) * keep + ((b >> 8) & 0x00FF00FFu) * weight) >> 8) & 0x00FF00FFu;
    return low | (high << 8);
}

// One target row between two widened rows: four pixels at a time where the processor can.
void BlendRows(const Uint32* upper, const Uint32* lower, Uint32 weight, Uint32* out, int n) {
    int x = 0;
#ifdef __SSE2__
    const __m128i keep = _mm_set1_epi16(static_cast<short>(256 - weight));
    const __m128i take = _mm_set1_epi16(static_cast<short>(weight));
    const __m128i zero = _mm_setzero_si128();
    for (; x + 4 <= n; x += 4) {
        __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + x));
        __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + x));
        __m128i low = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(a, zero), keep),
                                    _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), take));
        __m128i high = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(a, zero), keep),
                                     _mm_mullo_epi16(_mm_unpackhi_epi8(b, zero), take));
        __m128i blended = _mm_packus_epi16(_mm_srli_epi16(low, 8), _mm_srli_epi16(high, 8));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), blended);
    }
#endif
    for (; x < n; ++x) out[x] = Blend(upper[x], lower[x], weight);
}

#ifdef __SSE2__
// The weights of each tap as the processor multiplies them: the first pixel's four channels by
// 256 - weight, the second's by weight. Worked out once per scaling, used for every row.
struct TapWeight {
    Sint16 Lanes[8];  // four channels of the first pixel, then four of the second
};
void TapWeights(const std::vector<Tap>& taps, std::vector<TapWeight>& weights) {
    weights.resize(taps.size());
    for (size_t i = 0; i < taps.size(); ++i)
        for (int lane = 0; lane < 8; ++lane)
            weights[i].Lanes[lane] = static_cast<Sint16>(lane < 4 ? 256 - taps[i].Weight : taps[i].Weight);
}

// One pixel widened: its two source pixels, next to each other, weighed and summed.
inline __m128i WidenOne(const Uint32* source, int first, const TapWeight& tapWeight) {
    const __m128i weight = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tapWeight.Lanes));
    const __m128i pair =
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(source + first)), _mm_setzero_si128());
    const __m128i weighed = _mm_mullo_epi16(pair, weight);
    return _mm_add_epi16(weighed, _mm_srli_si128(weighed, 8));
}
#endif

#ifdef __SSE2__
typedef std::vector<TapWeight> Weights;
#else
struct Weights {};
void TapWeights(const std::vector<Tap>&, Weights&) {}
#endif

// The target pixels [Begin, End) of a row or a column.
struct Span {
    int Begin, End;
};

// Widens the span's pixels of one source row into out (indexed like the whole target row).
void SmoothRow(const Uint32* source, const std::vector<Tap>& taps, const Weights& weights, Uint32* out,
               const Span& span) {
    const size_t n = static_cast<size_t>(span.End);
    size_t i = static_cast<size_t>(span.Begin);
#ifdef __SSE2__
    // Two target pixels at a time wherever both source pixels of each lie inside the row (the
    // last target pixels take the edge pixel alone and are done one by one below).
    while (i + 2 <= n && taps[i + 1].Second == taps[i + 1].First + 1) {
        const __m128i two = _mm_unpacklo_epi64(WidenOne(source, taps[i].First, weights[i]),
                                               WidenOne(source, taps[i + 1].First, weights[i + 1]));
        const __m128i packed = _mm_packus_epi16(_mm_srli_epi16(two, 8), _mm_setzero_si128());
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), packed);
        i += 2;
    }
#else
    (void)weights;
#endif
    for (; i < n; ++i) out[i] = Blend(source[taps[i].First], source[taps[i].Second], taps[i].Weight);
}

SDL_Rect WholeOf(const SDL_Surface* from) {
    return SDL_Rect{0, 0, static_cast<Uint16>(from->w), static_cast<Uint16>(from->h)};
}

// The tables are in source order, so the target pixels that read a source range are one run.
Span NearestSpan(const std::vector<int>& table, int begin, int end) {
    const auto first = std::lower_bound(table.begin(), table.end(), begin);
    const auto last = std::lower_bound(first, table.end(), end);
    return {static_cast<int>(first - table.begin()), static_cast<int>(last - table.begin())};
}

Span SmoothSpan(const std::vector<Tap>& table, int begin, int end) {
    const auto first =
        std::lower_bound(table.begin(), table.end(), begin, [](const Tap& t, int at) { return t.Second < at; });
    const auto last = std::lower_bound(first, table.end(), end, [](const Tap& t, int at) { return t.First < at; });
    return {static_cast<int>(first - table.begin()), static_cast<int>(last - table.begin())};
}

SDL_Rect TargetRect(const SDL_Rect& area, const Span& across, const Span& down) {
    return SDL_Rect{static_cast<Sint16>(area.x + across.Begin), static_cast<Sint16>(area.y + down.Begin),
                    static_cast<Uint16>(across.End - across.Begin), static_cast<Uint16>(down.End - down.Begin)};
}

}  // namespace

SDL_Rect FitPicture(int windowWidth, int windowHeight) {
    int side = std::max(1, std::min(windowWidth, windowHeight));
    SDL_Rect area;
    area.x = static_cast<Sint16>((windowWidth - side) / 2);
    area.y = static_cast<Sint16>((windowHeight - side) / 2);
    area.w = static_cast<Uint16>(side);
    area.h = static_cast<Uint16>(side);
    return area;
}

void ScaleNearest(SDL_Surface* from, SDL_Surface* to, const SDL_Rect& area) {
    ScaleNearestPart(from, to, area, WholeOf(from));
}

SDL_Rect ScaleNearestPart(SDL_Surface* from, SDL_Surface* to, const SDL_Rect& area, const SDL_Rect& part) {
    if (!Fits(to, area) || from->format->BytesPerPixel != to->format->BytesPerPixel) return SDL_Rect{0, 0, 0, 0};
    static std::vector<int> columns, rows;
    NearestTable(columns, area.w, from->w);
    NearestTable(rows, area.h, from->h);
    // The target pixels whose source pixel lies in the part.
    const Span across = NearestSpan(columns, part.x, part.x + part.w);
    const Span down = NearestSpan(rows, part.y, part.y + part.h);
    if (across.End <= across.Begin || down.End <= down.Begin) return SDL_Rect{0, 0, 0, 0};
    const int bytes = from->format->BytesPerPixel;
    const size_t rowBytes = static_cast<size_t>(across.End - across.Begin) * static_cast<size_t>(bytes);
    PixelAccess access(from, to);
    for (int y = down.Begin; y < down.End; ++y) {
        Uint8* out = Row(to, area.y + y) + (area.x + across.Begin) * bytes;
        // A target row from the same source row as the one above is a plain copy of it.
        if (y > down.Begin && rows[static_cast<size_t>(y)] == rows[static_cast<size_t>(y - 1)]) {
            memcpy(out, out - to->pitch, rowBytes);
            continue;
        }
        const Uint8* in = Row(from, rows[static_cast<size_t>(y)]);
        switch (bytes) {
        case 4: {
            const Uint32* in32 = reinterpret_cast<const Uint32*>(in);
            Uint32* out32 = reinterpret_cast<Uint32*>(out) - across.Begin;
            for (int x = across.Begin; x < across.End; ++x) out32[x] = in32[columns[static_cast<size_t>(x)]];
            break;
        }
        case 2: {
            const Uint16* in16 = reinterpret_cast<const Uint16*>(in);
            Uint16* out16 = reinterpret_cast<Uint16*>(out) - across.Begin;
            for (int x = across.Begin; x < across.End; ++x) out16[x] = in16[columns[static_cast<size_t>(x)]];
            break;
        }
        default:
            for (int x = across.Begin; x < across.End; ++x)
                memcpy(out + (x - across.Begin) * bytes, in + columns[static_cast<size_t>(x)] * bytes,
                       static_cast<size_t>(bytes));
        }
    }
    return TargetRect(area, across, down);
}

void ScaleSmooth(SDL_Surface* from, SDL_Surface* to, const SDL_Rect& area) {
    ScaleSmoothPart(from, to, area, WholeOf(from));
}

SDL_Rect ScaleSmoothPart(SDL_Surface* from, SDL_Surface* to, const SDL_Rect& area, const SDL_Rect& part) {
    if (from->format->BytesPerPixel != 4 || to->format->BytesPerPixel != 4)
        return ScaleNearestPart(from, to, area, part);
    if (!Fits(to, area)) return SDL_Rect{0, 0, 0, 0};
    static std::vector<Tap> columns, rows;
    static std::vector<Uint32> upper, lower;
    static Weights weights;
    static int tablesFor[4] = {0, 0, 0, 0};  // the sizes the tables were made for
    const int sizes[4] = {area.w, from->w, area.h, from->h};
    if (!std::equal(sizes, sizes + 4, tablesFor)) {
        SmoothTable(columns, area.w, from->w);
        SmoothTable(rows, area.h, from->h);
        TapWeights(columns, weights);
        std::copy(sizes, sizes + 4, tablesFor);
    }
    // The target pixels that take either of their two source pixels from the part.
    const Span across = SmoothSpan(columns, part.x, part.x + part.w);
    const Span down = SmoothSpan(rows, part.y, part.y + part.h);
    if (across.End <= across.Begin || down.End <= down.Begin) return SDL_Rect{0, 0, 0, 0};
    const int width = across.End - across.Begin;
    upper.resize(static_cast<size_t>(area.w));
    lower.resize(static_cast<size_t>(area.w));
    // Each source row is widened once, kept while the target rows still fall between it and
    // the next one.
    int upperRow = -1, lowerRow = -1;
    PixelAccess access(from, to);
    for (int y = down.Begin; y < down.End; ++y) {
        const Tap& tap = rows[static_cast<size_t>(y)];
        if (tap.First != upperRow) {
            if (tap.First == lowerRow) {
                upper.swap(lower);
                std::swap(upperRow, lowerRow);
            } else {
                SmoothRow(reinterpret_cast<const Uint32*>(Row(from, tap.First)), columns, weights, upper.data(),
                          across);
                upperRow = tap.First;
            }
        }
        if (tap.Second != lowerRow) {
            SmoothRow(reinterpret_cast<const Uint32*>(Row(from, tap.Second)), columns, weights, lower.data(), across);
            lowerRow = tap.Second;
        }
        Uint32* out = reinterpret_cast<Uint32*>(Row(to, area.y + y)) + area.x + across.Begin;
        const Uint32 weight = tap.Weight;
        if (weight == 0) memcpy(out, upper.data() + across.Begin, static_cast<size_t>(width) * sizeof(Uint32));
        else BlendRows(upper.data() + across.Begin, lower.data() + across.Begin, weight, out, width);
    }
    return TargetRect(area, across, down);
}

void ScalePicture(SDL_Surface* from, SDL_Surface* to, const SDL_Rect& area) {
    ScalePicturePart(from, to, area, WholeOf(from));
}

SDL_Rect ScalePicturePart(SDL_Surface* from, SDL_Surface* to, const SDL_Rect& area, const SDL_Rect& part) {
    if (area.w % from->w == 0 && area.h % from->h == 0 && area.w / from->w == area.h / from->h)
        return ScaleNearestPart(from, to, area, part);
    return ScaleSmoothPart(from, to, area, part);
}
