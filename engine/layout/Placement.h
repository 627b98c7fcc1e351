#pragma once

#include "engine/layout/WidgetSpec.h"
#include "engine/scene/Node.h"

namespace engine {

/// Makes the widgets, and sizes and places them once. The root's margins count from `room`; without any, its lower
/// left corner is at (0, 0).
NodePtr buildTree(Director& director, const WidgetSpec& root, Size room);

}  // namespace engine
