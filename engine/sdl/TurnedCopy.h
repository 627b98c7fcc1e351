#pragma once

#include "engine/sdl/CanvasPixels.h"

namespace engine::sdl {

/// A picture turned clockwise about the centre of its target, as the software renderer's SDL_RenderCopyEx turns it:
/// smoothly, into the upright box around the turned pixel centres, and then blended over what is below.
struct Turn {
    PicturePixels picture;
    /// Where the picture would stand upright, as large as the picture itself.
    SDL_Rect target;
    double degrees;
    /// How far from the picture's centre, in its pixels, the farthest pixel that is not clear lies.
    double reach;
    /// Four only where `widestLanes` gives four.
    Lanes lanes = widestLanes();
};

double reachOf(const PicturePixels& picture);

/// Whether `drawTurned` gives exactly the pixels that SDL_RenderCopyEx would give on this canvas for a linear, blended
/// copy that is neither faded, tinted nor mirrored, which the caller sees to: a picture drawn at its own size, at an
/// angle that is no multiple of a right angle.
bool drawsLikeTheRenderer(const Turn& turn, const SDL_Surface& canvas);

/// Draws the turn into the output within the clip, but for the hidden pixels. It reads only the picture's pixels that
/// the turn covers and writes only the output's pixels that it changes; SDL_RenderCopyEx turns the whole picture into a
/// new surface of its own first, in every frame.
void drawTurned(const Turn& turn, SDL_Surface& output, const SDL_Rect& clip, const Hidden& hidden = {});

}  // namespace engine::sdl
