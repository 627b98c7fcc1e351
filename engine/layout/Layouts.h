#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class LayoutExpander;
class Resources;

/// The width and the least height that layouts are written for.
inline constexpr Size kDesignSize{640, 960};

/// The size in layout units of a window of that many pixels: never less than the design size.
Size layoutSizeOf(Size pixels);

/// Makes widget trees from layout files; res/ui/README.md describes the format. Each file is read once.
class Layouts {
public:
    Layouts(Director& director, Resources& resources);
    ~Layouts();

    /// Throws, naming the file and the widget, when the file is missing or malformed.
    NodePtr load(const std::string& path);

private:
    Director& director_;
    std::unique_ptr<LayoutExpander> expander_;
    std::map<std::string, NodePtr> prototypes_;
};

}  // namespace engine
