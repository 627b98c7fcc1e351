#pragma once

#include <map>
#include <string>

#include "engine/Graphics.h"

namespace engine {

class Resources;

struct BitmapFont {
    struct Glyph {
        Rect source;
        double advance = 0;
    };

    std::string image;
    double height = 0;
    std::map<char32_t, Glyph> glyphs;

    /// A character that the font lacks is a blank.
    Glyph glyph(char32_t character) const;
};

/// Sprite sheets and bitmap fonts, each read once. A missing or malformed file throws.
class Atlases {
public:
    explicit Atlases(Resources& resources) : resources_(resources) {}

    /// Where a frame lies in its sheet's image.
    Rect frame(const std::string& sheetPath, const std::string& frameName);
    const BitmapFont& font(const std::string& path);

private:
    Resources& resources_;
    std::map<std::string, std::map<std::string, Rect>> sheets_;
    std::map<std::string, BitmapFont> fonts_;
};

}  // namespace engine
