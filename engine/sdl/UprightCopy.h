#pragma once

#include "engine/sdl/CanvasPixels.h"

namespace engine::sdl {

/// A part of a picture copied at its own size, as the software renderer's SDL_RenderCopy copies it when the copy is
/// neither faded, tinted nor added, which the caller sees to.
struct Upright {
    PicturePixels picture;
    SDL_Rect part;
    /// Where the part's top left corner goes.
    SDL_Point at;
};

/// Replaces the canvas's pixels within the clip but for the hidden ones, as a copy without blending does.
void drawCovering(const Upright& copy, SDL_Surface& canvas, const SDL_Rect& clip, const Hidden& hidden = {});

/// Blends the picture over the canvas within the clip but for the hidden pixels.
void drawBlended(const Upright& copy, SDL_Surface& canvas, const SDL_Rect& clip, const Hidden& hidden = {});

}  // namespace engine::sdl
