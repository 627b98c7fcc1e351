#pragma once

#include <memory>
#include <string>

#include "engine/layout/WidgetSpec.h"

namespace engine {

class Resources;

/// Reads a layout file and resolves its pieces, repeats, styles, colour names and height-dependent lengths.
class LayoutExpander {
public:
    /// `extraHeight` is by how much the window is higher than the design size.
    LayoutExpander(Resources& resources, double extraHeight);
    ~LayoutExpander();

    WidgetSpec expand(const std::string& path);

private:
    class Reader;
    std::unique_ptr<Reader> reader_;
};

}  // namespace engine
