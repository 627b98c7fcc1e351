#include "engine/sdl/CanvasPixels.h"

namespace engine::sdl {

bool blendsLikeTheRenderer(const SDL_Surface& canvas) {
#ifdef DRAWS_LIKE_THE_RENDERER
    const SDL_PixelFormat& format = *canvas.format;
    const bool sameOrder =
        format.BytesPerPixel == 4 && format.Rmask == 0xff0000 && format.Gmask == 0xff00 && format.Bmask == 0xff;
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
