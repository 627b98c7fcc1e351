#include "engine/sdl/TurnedCopy.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Every step below repeats the library's arithmetic as it stands, double for double and shift for shift, so that
// the pixels come out the same; that is why it reads the way it does.
namespace engine::sdl {
namespace {

constexpr int kFixedHalf = 1 << 15;
constexpr long long kFixedOne = 1 << 16;

/// Where the turned picture lands, in the box around its turned pixel centres, and how a step along a row of that
/// box moves through the picture, in 16.16 fixed point.
struct Placement {
    SDL_Rect box{};
    int sine = 0;
    int cosine = 0;
    float centreX = 0;
    float centreY = 0;
};

/// The position in the picture, in 16.16 fixed point, at the first column of a row of the box.
struct RowStart {
    int x = 0;
    int y = 0;
};

void turnAbout(double& x, double& y, double sine, double cosine, float centreX, float centreY) {
    x -= centreX;
    y -= centreY;
    const double turnedX = cosine * x - sine * y;
    const double turnedY = sine * x + cosine * y;
    x = turnedX + centreX;
    y = turnedY + centreY;
}

Placement placementOf(const SDL_Rect& target, double degrees) {
    Placement place;
    place.centreX = static_cast<float>(target.w) / 2.0f;
    place.centreY = static_cast<float>(target.h) / 2.0f;
    const double radians = degrees * (std::numbers::pi / 180.0);
    const double sine = std::sin(radians);
    const double cosine = std::cos(radians);
    double xs[] = {0.5, target.w - 0.5, 0.5, target.w - 0.5};
    double ys[] = {0.5, 0.5, target.h - 0.5, target.h - 0.5};
    for (int corner = 0; corner < 4; ++corner) {
        turnAbout(xs[corner], ys[corner], sine, cosine, place.centreX, place.centreY);
    }
    const int left = static_cast<int>(std::floor(std::min(std::min(xs[0], xs[1]), std::min(xs[2], xs[3]))));
    const int right = static_cast<int>(std::ceil(std::max(std::max(xs[0], xs[1]), std::max(xs[2], xs[3]))));
    const int top = static_cast<int>(std::floor(std::min(std::min(ys[0], ys[1]), std::min(ys[2], ys[3]))));
    const int bottom = static_cast<int>(std::ceil(std::max(std::max(ys[0], ys[1]), std::max(ys[2], ys[3]))));
    place.box = {left, top, right - left, bottom - top};
    // The picture is sampled backwards from the output, so the turn is reversed.
    place.sine = static_cast<int>(-sine * 65536.0);
    place.cosine = static_cast<int>(cosine * 65536.0);
    return place;
}

RowStart rowStart(const Placement& place, int row) {
    const double fromX = place.box.x + 0 + 0.5 - place.centreX;
    const double fromY = place.box.y + row + 0.5 - place.centreY;
    const int centreX = static_cast<int>(place.centreX * 65536.0);
    const int centreY = static_cast<int>(place.centreY * 65536.0);
    return {static_cast<int>((place.cosine * fromX - place.sine * fromY) + centreX - kFixedHalf),
            static_cast<int>((place.sine * fromX + place.cosine * fromY) + centreY - kFixedHalf)};
}

long long floorDivided(long long dividend, long long divisor) {
    return dividend >= 0 ? dividend / divisor : -((-dividend + divisor - 1) / divisor);
}

long long ceilDivided(long long dividend, long long divisor) {
    return -floorDivided(-dividend, divisor);
}

/// The columns at which `start + column * step` lies in [0, limit): where a pixel and its neighbours to the right
/// and below are all inside the picture, which is where the library samples.
Span spanWithin(long long start, long long step, long long limit) {
    if (step == 0) return start >= 0 && start < limit ? Span{0, 1LL << 40} : Span{};
    if (step > 0) return {ceilDivided(-start, step), floorDivided(limit - 1 - start, step) + 1};
    return {ceilDivided(start - limit + 1, -step), floorDivided(start, -step) + 1};
}

/// The columns of a row of the box that lie within the picture's reach, turned or not, and a little more: beyond
/// that, every pixel that the library samples is clear.
Span spanInReach(const Placement& place, int row, double reach) {
    constexpr double kSampledPixels = 2;
    const double radius = reach + kSampledPixels;
    const double down = place.box.y + row + 0.5 - place.centreY;
    if (std::abs(down) > radius) return {};
    const double across = std::sqrt(radius * radius - down * down);
    const double left = place.centreX - place.box.x - 0.5;
    return {static_cast<long long>(std::floor(left - across)), static_cast<long long>(std::ceil(left + across)) + 1};
}

Span common(Span one, Span other) {
    return {std::max(one.first, other.first), std::min(one.last, other.last)};
}

#ifdef DRAWS_LIKE_THE_RENDERER

/// `(difference * fraction) >> 16` in each lane, for fractions of 16 unsigned bits.
__m128i fractionOf(__m128i difference, __m128i fractions) {
    const __m128i high = _mm_mulhi_epi16(difference, fractions);
    // A fraction from one half upwards was taken as negative, one whole too little.
    return _mm_add_epi16(high, _mm_and_si128(difference, _mm_srai_epi16(fractions, 15)));
}

/// Two pixels' worth of one fraction each, four lanes per pixel.
__m128i fractionsOf(int first, int second) {
    return _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(first)), _mm_set1_epi16(static_cast<short>(second)));
}

/// The fractions of two neighbouring positions in a row, four lanes each, which a step moves on.
struct Fractions {
    __m128i across;
    __m128i down;
};

/// Where the pixel at the upper left of a position lies in the picture.
const Uint8* cornerOf(const PicturePixels& picture, int x, int y) {
    return picture.pixels + static_cast<std::ptrdiff_t>(picture.pitch) * (y >> 16) + 4 * (x >> 16);
}

/// The pixels around two positions: upper left and upper right of each, then lower left and lower right.
struct Neighbours {
    __m128i upper;
    __m128i lower;
};

Neighbours neighboursOf(const PicturePixels& picture, const Uint8* first, const Uint8* second) {
    const std::ptrdiff_t pitch = picture.pitch;
    const auto load = [](const Uint8* at) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at)); };
    return {_mm_unpacklo_epi32(load(first), load(second)),
            _mm_unpacklo_epi32(load(first + pitch), load(second + pitch))};
}

/// `from + (to - from) * fraction`, in lanes of 16 bits.
__m128i between(__m128i from, __m128i to, __m128i fractions) {
    return _mm_add_epi16(from, fractionOf(_mm_sub_epi16(to, from), fractions));
}

/// Two pixels of the picture, each between the pixel at its corner and the neighbours to the right and below, in
/// lanes of 16 bits.
__m128i sampledPair(const PicturePixels& picture, int x, int y, int stepX, int stepY, const Fractions& fractions) {
    const auto [upper, lower] = neighboursOf(picture, cornerOf(picture, x, y), cornerOf(picture, x + stepX, y + stepY));
    const __m128i zero = _mm_setzero_si128();
    const __m128i top = between(_mm_unpacklo_epi8(upper, zero), _mm_unpackhi_epi8(upper, zero), fractions.across);
    const __m128i bottom = between(_mm_unpacklo_epi8(lower, zero), _mm_unpackhi_epi8(lower, zero), fractions.across);
    return between(top, bottom, fractions.down);
}

/// The pixels of a row from a position in the picture on.
struct RowPart {
    int x = 0;
    int y = 0;
    long long count = 0;
};

void drawPairs(const PicturePixels& picture, const Placement& place, RowPart part, Uint32* out) {
    auto [x, y, count] = part;
    // Only the low 16 bits of a sum depend only on the low 16 bits of its terms, so fractions can step on their own.
    Fractions fractions{fractionsOf(x & 0xffff, (x + place.cosine) & 0xffff),
                        fractionsOf(y & 0xffff, (y + place.sine) & 0xffff)};
    const Fractions steps{_mm_set1_epi16(static_cast<short>(2 * place.cosine)),
                          _mm_set1_epi16(static_cast<short>(2 * place.sine))};
    for (; count > 0; count -= 2, out += 2) {
        const bool pair = count > 1;
        blendOnto(out, sampledPair(picture, x, y, pair ? place.cosine : 0, pair ? place.sine : 0, fractions), pair);
        x += 2 * place.cosine;
        y += 2 * place.sine;
        fractions = {_mm_add_epi16(fractions.across, steps.across), _mm_add_epi16(fractions.down, steps.down)};
    }
}

/// `fractionOf` for four pixels.
WITH_AVX2 __m256i fractionOf(__m256i difference, __m256i fractions) {
    const __m256i high = _mm256_mulhi_epi16(difference, fractions);
    return _mm256_add_epi16(high, _mm256_and_si256(difference, _mm256_srai_epi16(fractions, 15)));
}

WITH_AVX2 __m256i between(__m256i from, __m256i to, __m256i fractions) {
    return _mm256_add_epi16(from, fractionOf(_mm256_sub_epi16(to, from), fractions));
}

/// The fractions of four positions a step apart, in the halves that `blendQuadOnto` takes.
WITH_AVX2 __m256i quadFractionsOf(int first, int step) {
    return _mm256_set_m128i(fractionsOf(first + 2 * step, first + 3 * step), fractionsOf(first, first + step));
}

/// `Fractions` for four positions.
struct QuadFractions {
    __m256i across;
    __m256i down;
};

/// `sampledPair` for four positions a step apart.
WITH_AVX2 __m256i sampledQuad(const PicturePixels& picture, int x, int y, const Placement& place,
                              const QuadFractions& fractions) {
    const auto cornerAt = [&](int step) { return cornerOf(picture, x + step * place.cosine, y + step * place.sine); };
    const Neighbours firstPair = neighboursOf(picture, cornerAt(0), cornerAt(1));
    const Neighbours secondPair = neighboursOf(picture, cornerAt(2), cornerAt(3));
    const __m256i upper = _mm256_set_m128i(secondPair.upper, firstPair.upper);
    const __m256i lower = _mm256_set_m128i(secondPair.lower, firstPair.lower);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i top = between(_mm256_unpacklo_epi8(upper, zero), _mm256_unpackhi_epi8(upper, zero), fractions.across);
    const __m256i bottom =
        between(_mm256_unpacklo_epi8(lower, zero), _mm256_unpackhi_epi8(lower, zero), fractions.across);
    return between(top, bottom, fractions.down);
}

/// Draws as many pixels of the part as come in fours, and leaves the part at what is left of it.
WITH_AVX2 void drawQuads(const PicturePixels& picture, const Placement& place, RowPart& part, Uint32*& out) {
    QuadFractions fractions{quadFractionsOf(part.x & 0xffff, place.cosine),
                            quadFractionsOf(part.y & 0xffff, place.sine)};
    const QuadFractions steps{_mm256_set1_epi16(static_cast<short>(4 * place.cosine)),
                              _mm256_set1_epi16(static_cast<short>(4 * place.sine))};
    for (; part.count >= 4; part.count -= 4, out += 4) {
        blendQuadOnto(out, sampledQuad(picture, part.x, part.y, place, fractions));
        part.x += 4 * place.cosine;
        part.y += 4 * place.sine;
        fractions = {_mm256_add_epi16(fractions.across, steps.across), _mm256_add_epi16(fractions.down, steps.down)};
    }
}

void drawRow(const Turn& turn, RowStart start, const Placement& place, Span columns, Uint32* out) {
    RowPart part{static_cast<int>(start.x + columns.first * place.cosine),
                 static_cast<int>(start.y + columns.first * place.sine), columns.last - columns.first};
    if (turn.lanes == Lanes::four) drawQuads(turn.picture, place, part, out);
    drawPairs(turn.picture, place, part, out);
}

#endif

}  // namespace

double reachOf(const PicturePixels& picture) {
    double farthest = 0;
    for (int y = 0; y < picture.height; ++y) {
        const Uint32* row = picture.row(y);
        for (int x = 0; x < picture.width; ++x) {
            if ((row[x] >> 24) == 0) continue;
            farthest = std::max(farthest, std::hypot(x + 0.5 - picture.width / 2.0, y + 0.5 - picture.height / 2.0));
        }
    }
    return farthest;
}

bool drawsLikeTheRenderer(const Turn& turn, const SDL_Surface& canvas) {
    const PicturePixels& picture = turn.picture;
    const bool rightAngle = static_cast<int>(turn.degrees / 90) == turn.degrees / 90;
    return blendsLikeTheRenderer(canvas) && turn.target.w == picture.width && turn.target.h == picture.height &&
           picture.width > 1 && picture.height > 1 && !rightAngle && std::abs(turn.degrees) <= 360;
}

void drawTurned(const Turn& turn, SDL_Surface& output, const SDL_Rect& clip, const Hidden& hidden) {
#ifdef DRAWS_LIKE_THE_RENDERER
    const Placement place = placementOf(turn.target, turn.degrees);
    const SDL_Rect box{turn.target.x + place.box.x, turn.target.y + place.box.y, place.box.w, place.box.h};
    const SDL_Rect whole{0, 0, output.w, output.h};
    SDL_Rect inside{};
    SDL_Rect drawn{};
    if (!SDL_IntersectRect(&clip, &whole, &inside) || !SDL_IntersectRect(&box, &inside, &drawn)) return;
    const long long limitX = (turn.picture.width - 1) * kFixedOne;
    const long long limitY = (turn.picture.height - 1) * kFixedOne;
    const Span clipped{drawn.x - box.x, drawn.x + drawn.w - box.x};
    for (int row = drawn.y - box.y; row < drawn.y + drawn.h - box.y; ++row) {
        const RowStart start = rowStart(place, row);
        const Span columns =
            common(common(spanWithin(start.x, place.cosine, limitX), clipped),
                   common(spanWithin(start.y, place.sine, limitY), spanInReach(place, row, turn.reach)));
        if (columns.first >= columns.last) continue;
        Uint32* out = canvasRow(output, box.y + row);
        const Span hiddenHere = hidden.inRow(box.y + row);
        eachOutside(columns, {hiddenHere.first - box.x, hiddenHere.last - box.x}, [&](long long first, long long last) {
            drawRow(turn, start, place, {first, last}, out + (box.x + first));
        });
    }
#else
    (void)turn;
    (void)output;
    (void)clip;
    (void)hidden;
#endif
}

}  // namespace engine::sdl
