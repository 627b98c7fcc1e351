/*
 * Scales windows to layout units and hands out widget trees. The first `load` of a path expands
 * and builds a prototype; each call returns a clone, so callers can change their tree freely. The
 * extra height is taken from the director once, at construction.
 */
#include "engine/layout/Layouts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/layout/LayoutExpander.h"
#include "engine/layout/Placement.h"
#include "engine/scene/Director.h"

namespace engine {

Size layoutSizeOf(Size pixels) {
    constexpr double kTallestWideWindow = 1136;
    const bool tall = pixels.height / pixels.width >= kDesignSize.height / kDesignSize.width;
    // A tall window gets the width 640: 1280x2272 becomes 640x1136. A wide one keeps its height
    // within 960 to 1136: 1920x1080 stays, 3840x2160 becomes 2020x1136.
    const double scale = tall ? kDesignSize.width / pixels.width
                              : std::clamp(pixels.height, kDesignSize.height, kTallestWideWindow) / pixels.height;
    return {std::round(pixels.width * scale), std::round(pixels.height * scale)};
}

Layouts::Layouts(Director& director, Resources& resources)
    : director_(director),
      expander_(std::make_unique<LayoutExpander>(resources, director.windowSize().height - kDesignSize.height)) {}

Layouts::~Layouts() = default;

NodePtr Layouts::load(const std::string& path) {
    // Stays null when building throws, so the next call tries again.
    NodePtr& prototype = prototypes_[path];
    try {
        if (!prototype) {
            prototype =
                buildTree(director_, expander_->expand(path), {kDesignSize.width, director_.windowSize().height});
        }
    } catch (const std::exception& error) {
        throw std::runtime_error("layout " + path + ": " + error.what());
    }
    return prototype->clone();
}

}  // namespace engine
