#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Graphics.h"

namespace engine {

class Resources;

/// Graphics that draw into memory and need no display.
class Offscreen {
public:
    Offscreen(Resources& resources, Size pixels, Size layoutSize);
    ~Offscreen();

    Graphics& graphics();
    /// Draws from now on into a new surface of that size, as a resized window does.
    void resize(Size pixels);
    /// Of the last frame drawn; throws when the file cannot be written.
    void savePng(const std::string& path) const;
    /// Counted from the top left corner.
    Color pixel(int x, int y) const;
    Size pixels() const;
    /// From a pixel to window coordinates.
    Vec2 toLayout(Vec2 pixel) const;
    /// The first pixel, row by row from the top, in which the last frames of the two differ; none when they are
    /// alike. Canvases of different sizes differ at (0, 0).
    std::optional<std::pair<int, int>> firstDifference(const Offscreen& other) const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
