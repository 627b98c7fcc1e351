#pragma once

#include "tools/art/Json.h"
#include "tools/art/Picture.h"

namespace art {

class Rasteriser;
class Sources;

/// Paints the layers that art/README.md describes.
class Painter {
public:
    Painter(const Json& templates, Sources& sources, Rasteriser& rasteriser)
        : templates_(templates), sources_(sources), rasteriser_(rasteriser) {}

    /// A whole image, cut to the layer's size. A text without a size is as large as it needs.
    Picture paint(const Json& layer, const Json& parameters);

private:
    struct Layer;

    Layer resolve(const Json& written, const Json& inherited) const;
    void drawOn(Picture& canvas, const Json& layers, const Json& parameters);
    Picture render(const Layer& layer);
    Picture content(const Layer& layer);
    Picture lettering(const Layer& layer);

    const Json& templates_;
    Sources& sources_;
    Rasteriser& rasteriser_;
};

}  // namespace art
