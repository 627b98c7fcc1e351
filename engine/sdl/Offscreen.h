#pragma once

#include <memory>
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
    /// Of the last frame drawn; throws when the file cannot be written.
    void savePng(const std::string& path) const;
    /// Counted from the top left corner.
    Color pixel(int x, int y) const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
