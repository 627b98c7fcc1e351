#pragma once

#include "tools/art/Picture.h"

namespace art {

/// Repaints in shades of one colour, whose alpha is the strength.
void tint(Picture& picture, Pixel color);
/// Multiplies by a colour that runs from the top row to the bottom row.
void shade(Picture& picture, Pixel top, Pixel bottom);
void fade(Picture& picture, float opacity);
/// Mottles the brightness with noise whose cells have the given size: paper, stone or, with long cells, wood.
void roughen(Picture& picture, float strength, Size cell);
/// Keeps what the stencil covers.
void mask(Picture& picture, const Picture& stencil);

// These grow the picture evenly on all sides.
Picture blurred(const Picture& picture, int radius);
Picture outlined(const Picture& picture, Pixel color, float width);
/// Over its own blurred silhouette, which lies `drop` pixels lower.
Picture haloed(const Picture& picture, Pixel color, int radius, int drop);

}  // namespace art
