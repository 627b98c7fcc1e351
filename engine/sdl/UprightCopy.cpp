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

}  // namespace

void drawCovering(const Upright& copy, SDL_Surface& canvas, const SDL_Rect& clip) {
    Reached reached;
    if (!reach(copy, canvas, clip, reached)) return;
    const auto [x, y, width, height] = reached.onCanvas;
    // Onto a canvas without alpha the library drops the picture's; onto one with alpha it copies the pixels as they
    // are.
    const Uint32 kept = canvas.format->Amask == 0 ? 0x00ffffff : 0xffffffff;
    for (int row = 0; row < height; ++row) {
        const Uint32* from = copy.picture.row(reached.inPicture.y + row) + reached.inPicture.x;
        Uint32* to = canvasRow(canvas, y + row) + x;
        if (kept == 0xffffffff) {
            std::memcpy(to, from, static_cast<std::size_t>(width) * sizeof(Uint32));
            continue;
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
}

void drawBlended(const Upright& copy, SDL_Surface& canvas, const SDL_Rect& clip) {
#ifdef DRAWS_LIKE_THE_RENDERER
    Reached reached;
    if (!reach(copy, canvas, clip, reached)) return;
    const auto [x, y, width, height] = reached.onCanvas;
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xff000000));
    for (int row = 0; row < height; ++row) {
        const Uint32* from = copy.picture.row(reached.inPicture.y + row) + reached.inPicture.x;
        Uint32* to = canvasRow(canvas, y + row) + x;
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
            const __m128i two = pair ? _mm_loadl_epi64(reinterpret_cast<const __m128i*>(from + column))
                                     : _mm_cvtsi32_si128(static_cast<int>(from[column]));
            blendOnto(to + column, _mm_unpacklo_epi8(two, zero), pair);
        }
    }
#else
    (void)copy;
    (void)canvas;
    (void)clip;
#endif
}

}  // namespace engine::sdl
