/*
 * Finds the longest opaque stretch in each row of a picture, and answers from the canvas's format
 * and the processor's features whether and how widely pixels may be drawn directly.
 */
#include "engine/sdl/CanvasPixels.h"

#include <algorithm>

namespace engine::sdl {

OpaqueRuns opaqueRunsOf(const PicturePixels& picture) {
    OpaqueRuns runs;
    runs.rows.resize(static_cast<std::size_t>(std::max(0, picture.height)));
    long long left = picture.width;
    long long right = 0;
    int top = picture.height;
    int bottom = 0;
    for (int y = 0; y < picture.height; ++y) {
        const Uint32* row = picture.row(y);
        Span& longest = runs.rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < picture.width; ++x) {
            // After a run, x stands on the pixel that ended it, which the loop's own step skips.
            // Opaque columns 0 to 1 and 3 to 5 give {0, 2}, then the longer {3, 6}; of equal runs
            // the first stays.
            const int first = x;
            while (x < picture.width && (row[x] >> 24) == SDL_ALPHA_OPAQUE) ++x;
            if (x - first > longest.last - longest.first) longest = {first, x};
        }
        // A row without opaque pixels must not pull the box's left edge to 0.
        if (longest.first == longest.last) continue;
        runs.pixels += longest.last - longest.first;
        left = std::min(left, longest.first);
        right = std::max(right, longest.last);
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (runs.pixels > 0) runs.box = {static_cast<int>(left), top, static_cast<int>(right - left), bottom - top};
    return runs;
}

bool blendsLikeTheRenderer(const SDL_Surface& canvas) {
#ifdef DRAWS_LIKE_THE_RENDERER
    const SDL_PixelFormat& format = *canvas.format;
    const bool sameOrder =
        format.BytesPerPixel == 4 && format.Rmask == 0xff0000 && format.Gmask == 0xff00 && format.Bmask == 0xff;
    // A surface that needs locking is refused, since canvasRow reaches its pixels without a lock.
    return sameOrder && (format.Amask == 0 || format.Amask == 0xff000000) && !SDL_MUSTLOCK(&canvas) && SDL_HasMMX();
#else
    (void)canvas;
    return false;
#endif
}

Lanes widestLanes() {
    static const Lanes widest = SDL_HasAVX2() ? Lanes::four : Lanes::two;
    return widest;
}

}  // namespace engine::sdl
