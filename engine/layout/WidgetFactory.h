#pragma once

#include <string_view>

#include "engine/layout/WidgetSpec.h"
#include "engine/scene/Node.h"

namespace engine {

bool isWidgetKind(std::string_view kind);

/// The widget with its looks, but without size, place and children.
NodePtr makeWidget(Director& director, const WidgetSpec& spec);

}  // namespace engine
