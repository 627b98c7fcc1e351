#pragma once

#include <memory>
#include <string>

#include "tools/art/Picture.h"

namespace art {

/// Turns SVG, emoji and text into pictures, and pictures into files. Every failure throws.
class Rasteriser {
public:
    Rasteriser();
    ~Rasteriser();

    Picture svg(const std::string& source, Size size);
    /// At the font's own size, trimmed.
    Picture glyph(const std::string& emoji);
    /// One white line, as high as the font's lines. `font` is a fontconfig pattern.
    Picture text(const std::string& line, const std::string& font, int points);
    /// JPEG when the name ends in ".jpg", otherwise PNG.
    void save(const Picture& picture, const std::string& file);

private:
    class Fonts;
    std::unique_ptr<Fonts> fonts_;
};

}  // namespace art
