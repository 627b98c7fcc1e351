#pragma once

#include "UI/View.h"

namespace game {

/// Changes a box's height and leaves its children at their distance from its top edge.
void setHeightFromTop(Node& box, double height);
/// Changes a widget's height and puts its lower edge at `bottom`.
void setSpan(Node& widget, double bottom, double height);

}  // namespace game
