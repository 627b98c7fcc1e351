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

/// How the renderer changes a picture's pixels before it puts them over the canvas: by its colour and alpha
/// modulation, and by adding them instead of blending them.
struct Modulation {
    SDL_Color colour{255, 255, 255, 255};
    bool additive = false;
};

/// Whether `drawModulated` gives the library's pixels on this canvas: 32 bits without alpha, in the same colour order.
bool modulatesLikeTheRenderer(const SDL_Surface& canvas);

/// Replaces the canvas's pixels within the clip but for the hidden ones, as a copy without blending does.
void drawCovering(const Upright& copy, SDL_Surface& canvas, const SDL_Rect& clip, const Hidden& hidden = {});

/// Blends the picture over the canvas within the clip but for the hidden pixels.
void drawBlended(const Upright& copy, SDL_Surface& canvas, const SDL_Rect& clip, const Hidden& hidden = {});

/// Blends or adds the modulated picture over the canvas within the clip but for the hidden pixels.
void drawModulated(const Upright& copy, const Modulation& modulation, SDL_Surface& canvas, const SDL_Rect& clip,
                   const Hidden& hidden = {});

}  // namespace engine::sdl
