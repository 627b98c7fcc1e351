#pragma once

#include <functional>

#include "UI/View.h"

namespace game {

struct Gesture {
    enum class Kind {
        /// At each move of a touch that began on the button and is now above it.
        SlidAbove,
        /// The same below or beside it.
        SlidOff,
        /// A touch has ended that hardly moved.
        Tap,
    };

    Kind kind;
    /// In the node's coordinates.
    Vec2 point;
};

/// Follows every touch in the window, before the widgets get it and without taking it from them, for as long as the
/// node lives.
void ui_add_click_listener2(Node& node, Node& button, std::function<void(const Gesture&)> callback);

}  // namespace game
