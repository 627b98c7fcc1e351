/*
 * Resizes nodes whose y runs upward from the bottom edge, so holding the top or bottom in place
 * means moving positions with the height.
 */
#include "UI/Common/Resize.h"

namespace game {

void setHeightFromTop(Node& box, double height) {
    const Vec2 shift{0, height - box.size().height};
    box.setSize({box.size().width, height});
    for (const engine::NodePtr& child : box.children()) child->setPosition(child->position() + shift);
}

void setSpan(Node& widget, double bottom, double height) {
    widget.setSize({widget.size().width, height});
    widget.setPosition({widget.position().x, bottom + widget.anchor().y * height});
}

}  // namespace game
