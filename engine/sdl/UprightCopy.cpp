#include "engine/sdl/UprightCopy.h"

#include <cstring>

namespace engine::sdl {
namespace {

/// The rows and columns of the canvas that the copy reaches within the clip, and where they start in the picture.
struct Reached {
    SDL_Rect onCanvas{};
    SDL_Point inPicture{};
};

bool reach(const Upright& copy, const SDL_Surface& canvas, const SDL_Rect& clip, Reached& reached) {
    const SDL_Rect whole{0, 0, canvas.w, canvas.h};
    const SDL_Rect target{copy.at.x, copy.at.y, copy.part.w, copy.part.h};
    SDL_Rect inside{};
    if (!SDL_IntersectRect(&clip, &whole, &inside) || !SDL_IntersectRect(&target, &inside, &reached.onCanvas)) {
        return false;
    }
    reached.inPicture = {copy.part.x + reached.onCanvas.x - copy.at.x, copy.part.y + reached.onCanvas.y - copy.at.y};
    return true;
}

/// Calls `draw(from, to, width)` for each stretch of each row of the canvas that the copy reaches and that is not
/// hidden, with the pixels of the picture that go there.
template <class Draw>
void eachStretch(const Upright& copy, SDL_Surface& canvas, const SDL_Rect& clip, const Hidden& hidden, Draw draw) {
    Reached reached;
    if (!reach(copy, canvas, clip, reached)) return;
    const auto [x, y, width, height] = reached.onCanvas;
    for (int row = 0; row < height; ++row) {
        const Uint32* from = copy.picture.row(reached.inPicture.y + row) + reached.inPicture.x;
        Uint32* to = canvasRow(canvas, y + row);
        eachOutside({x, x + width}, hidden.inRow(y + row), [&](long long first, long long last) {
            draw(from + (first - x), to + first, static_cast<int>(last - first));
        });
    }
}

void copyStretch(const Uint32* from, Uint32* to, int width, Uint32 kept) {
    if (kept == 0xffffffff) {
        std::memcpy(to, from, static_cast<std::size_t>(width) * sizeof(Uint32));
        return;
    }
    int column = 0;
#ifdef DRAWS_LIKE_THE_RENDERER
    const __m128i mask = _mm_set1_epi32(static_cast<int>(kept));
    for (; column + 4 <= width; column += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + column));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + column), _mm_and_si128(four, mask));
    }
#endif
    for (; column < width; ++column) to[column] = from[column] & kept;
}

#ifdef DRAWS_LIKE_THE_RENDERER

void blendStretch(const Uint32* from, Uint32* to, int width) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xff000000));
    int column = 0;
    // Clear and opaque stretches, which pictures are mostly made of, leave or replace what is below.
    for (; column + 4 <= width; column += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + column));
        const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(four, alphas), zero));
        const int opaque = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(four, alphas), alphas));
        if (clear == 0xffff) continue;
        if (opaque == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + column), four);
            continue;
        }
        blendOnto(to + column, _mm_unpacklo_epi8(four, zero), true);
        blendOnto(to + column + 2, _mm_unpackhi_epi8(four, zero), true);
    }
    for (; column < width; column += 2) {
        const bool pair = column + 1 < width;
        blendOnto(to + column, loadedLanes(from + column, pair), pair);
    }
}

/// `x / 255` in each lane of 16 bits, for any x up to 255 * 256, as the library divides.
__m128i dividedBy255(__m128i x) {
    return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_set1_epi16(257));
}

/// The library's modulated blend or addition of one or two pixels, in lanes of 16 bits, over those below: the
/// modulated colour is weighted by its alpha, and the pixel written has no alpha.
__m128i modulatedOver(__m128i over, __m128i under, __m128i modulation, bool additive) {
    const __m128i opaque = _mm_set1_epi16(0xff);
    const __m128i modulated = dividedBy255(_mm_mullo_epi16(over, modulation));
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(modulated, 0xff), 0xff);
    const __m128i weighted = dividedBy255(_mm_mullo_epi16(modulated, alpha));
    const __m128i sum =
        additive ? _mm_add_epi16(weighted, under)
                 : _mm_add_epi16(weighted, dividedBy255(_mm_mullo_epi16(_mm_xor_si128(alpha, opaque), under)));
    return _mm_and_si128(sum, _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1));
}

void modulateStretch(const Uint32* from, Uint32* to, int width, const Modulation& modulation) {
    const auto [r, g, b, a] = modulation.colour;
    const __m128i factors = _mm_set_epi16(a, r, g, b, a, r, g, b);
    for (int column = 0; column < width; column += 2) {
        const bool pair = column + 1 < width;
        const __m128i over = loadedLanes(from + column, pair);
        storeLanes(to + column, modulatedOver(over, loadedLanes(to + column, pair), factors, modulation.additive),
                   pair);
    }
}

#endif

}  // namespace

bool modulatesLikeTheRenderer(const SDL_Surface& canvas) {
#ifdef DRAWS_LIKE_THE_RENDERER
    return canvas.format->format == SDL_PIXELFORMAT_RGB888 && !SDL_MUSTLOCK(&canvas);
#else
    (void)canvas;
    return false;
#endif
}

void drawCovering(const Upright& copy, SDL_Surface& canvas, const SDL_Rect& clip, const Hidden& hidden) {
    // Onto a canvas without alpha the library drops the picture's; onto one with alpha it copies the pixels as they
    // are.
    const Uint32 kept = canvas.format->Amask == 0 ? 0x00ffffff : 0xffffffff;
    eachStretch(copy, canvas, clip, hidden,
                [kept](const Uint32* from, Uint32* to, int width) { copyStretch(from, to, width, kept); });
}

void drawBlended(const Upright& copy, SDL_Surface& canvas, const SDL_Rect& clip, const Hidden& hidden) {
#ifdef DRAWS_LIKE_THE_RENDERER
    eachStretch(copy, canvas, clip, hidden, blendStretch);
#else
    (void)copy;
    (void)canvas;
    (void)clip;
    (void)hidden;
#endif
}

void drawModulated(const Upright& copy, const Modulation& modulation, SDL_Surface& canvas, const SDL_Rect& clip,
                   const Hidden& hidden) {
#ifdef DRAWS_LIKE_THE_RENDERER
    eachStretch(copy, canvas, clip, hidden, [&modulation](const Uint32* from, Uint32* to, int width) {
        modulateStretch(from, to, width, modulation);
    });
#else
    (void)copy;
    (void)modulation;
    (void)canvas;
    (void)clip;
    (void)hidden;
#endif
}

}  // namespace engine::sdl
