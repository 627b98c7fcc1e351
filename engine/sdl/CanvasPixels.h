#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#define DRAWS_LIKE_THE_RENDERER 1
/// Code for four pixels a step, in a file built for every x86-64: only a processor with AVX2 may run it.
#define WITH_AVX2 __attribute__((target("avx2")))
#endif

// What the copies of our own that draw straight onto the software renderer's canvas share. Each repeats the
// library's arithmetic as it stands, so that the pixels come out the same.
namespace engine::sdl {

/// How many pixels a copy of ours samples in one step.
enum class Lanes { two, four };

/// Four where the processor has AVX2, two otherwise.
Lanes widestLanes();

/// Pixels of 32 bits with alpha in the top byte, as the software renderer's textures hold them.
struct PicturePixels {
    const Uint8* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;

    const Uint32* row(int y) const {
        return reinterpret_cast<const Uint32*>(pixels + static_cast<std::ptrdiff_t>(pitch) * y);
    }
};

/// Columns of a row from `first` to before `last`.
struct Span {
    long long first = 0;
    long long last = 0;
};

/// In each row of a picture, the longest run of opaque pixels, which replace whatever lies below them.
struct OpaqueRuns {
    std::vector<Span> rows;
    /// Around all of them.
    SDL_Rect box{};
    long long pixels = 0;
};

OpaqueRuns opaqueRunsOf(const PicturePixels& picture);

/// Pixels of the canvas that a drawing still to come replaces, so that a copy before it may leave them out: in the
/// canvas row `top + i`, the columns `rows[i]`.
struct Hidden {
    int top = 0;
    std::span<const Span> rows;

    Span inRow(int y) const {
        const auto index = static_cast<std::size_t>(y - top);
        return y >= top && index < rows.size() ? rows[index] : Span{};
    }
};

/// Calls `draw(first, last)` for the parts of the columns that the hidden ones leave, from the left.
template <class Draw>
void eachOutside(Span columns, Span hidden, Draw draw) {
    if (hidden.first >= hidden.last || hidden.last <= columns.first || hidden.first >= columns.last) {
        draw(columns.first, columns.last);
        return;
    }
    if (columns.first < hidden.first) draw(columns.first, hidden.first);
    if (hidden.last < columns.last) draw(hidden.last, columns.last);
}

/// Whether the library blends such pixels onto this canvas with the one routine that ours repeat: 32 bits in the
/// same colour order, with or without alpha, and a processor of the kind that routine was made for.
bool blendsLikeTheRenderer(const SDL_Surface& canvas);

inline Uint32* canvasRow(SDL_Surface& canvas, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(canvas.pixels) +
                                     static_cast<std::ptrdiff_t>(canvas.pitch) * y);
}

#ifdef DRAWS_LIKE_THE_RENDERER

/// The library's blend of two pixels with alpha over two others, in lanes of 16 bits: weights of eight bits, each
/// product cut to eight bits; a clear pixel leaves what is below and an opaque one replaces it.
inline __attribute__((always_inline)) __m128i blendedPair(__m128i over, __m128i under) {
    const __m128i opaque = _mm_set1_epi16(0xff);
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i alone = _mm_srli_epi64(over, 48);
    const __m128i twice = _mm_or_si128(alone, _mm_slli_epi64(alone, 16));
    const __m128i alpha = _mm_or_si128(twice, _mm_slli_epi64(twice, 32));
    const __m128i topWeights = _mm_or_si128(alpha, _mm_and_si128(alphaLanes, opaque));
    const __m128i bottomWeights = _mm_xor_si128(alpha, opaque);
    const __m128i sum = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(over, topWeights), 8),
                                      _mm_srli_epi16(_mm_mullo_epi16(under, bottomWeights), 8));
    const __m128i clear = _mm_cmpeq_epi16(alpha, _mm_setzero_si128());
    const __m128i full = _mm_cmpeq_epi16(alpha, opaque);
    const __m128i kept = _mm_or_si128(_mm_and_si128(clear, under), _mm_and_si128(full, over));
    return _mm_or_si128(kept, _mm_andnot_si128(_mm_or_si128(clear, full), sum));
}

/// Two pixels, or one, in lanes of 16 bits.
inline __attribute__((always_inline)) __m128i loadedLanes(const Uint32* at, bool pair) {
    const __m128i bytes =
        pair ? _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at)) : _mm_cvtsi32_si128(static_cast<int>(*at));
    return _mm_unpacklo_epi8(bytes, _mm_setzero_si128());
}

/// Stores two pixels, or one, from lanes of 16 bits.
inline __attribute__((always_inline)) void storeLanes(Uint32* at, __m128i lanes, bool pair) {
    const __m128i bytes = _mm_packus_epi16(lanes, _mm_setzero_si128());
    if (pair) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(at), bytes);
    } else {
        *at = static_cast<Uint32>(_mm_cvtsi128_si32(bytes));
    }
}

/// Blends two pixels, in lanes of 16 bits, over the two at `out`; or one, over the pixel there.
inline __attribute__((always_inline)) void blendOnto(Uint32* out, __m128i over, bool pair) {
    storeLanes(out, blendedPair(over, loadedLanes(out, pair)), pair);
}

/// Blends four pixels, in lanes of 16 bits with two pixels in each half, over the four at `out`.
inline WITH_AVX2 void blendQuadOnto(Uint32* out, __m256i over) {
    blendOnto(out, _mm256_castsi256_si128(over), true);
    blendOnto(out + 2, _mm256_extracti128_si256(over, 1), true);
}

#endif

}  // namespace engine::sdl
