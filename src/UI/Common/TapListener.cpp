/*
 * Turns the phases of a touch into gestures for one callback. The observer shares a follower that
 * keeps the last point, the distance travelled and whether the touch began on the button; begin
 * resets all three, move adds to them and end judges them. Slides need a start on the button, but
 * a tap is reported wherever it lands.
 */
#include "UI/Common/TapListener.h"

#include "engine/scene/Director.h"
#include "engine/scene/Input.h"

namespace game {
namespace {

struct TouchFollower {
    void begin(Vec2 point) {
        last = point;
        travelled = 0;
        beganOnButton = button && button->windowBox().contains(point);
    }

    void move(Vec2 point) {
        // Adds up the path and not the displacement: 30 out and 30 back count as 60, so a touch
        // that returns to its start is not mistaken for a tap.
        travelled += (point - std::exchange(last, point)).length();
        if (!beganOnButton || !button) return;
        const engine::Rect box = button->windowBox();
        if (!box.contains(point)) tell(point.y > box.top() ? Gesture::Kind::SlidAbove : Gesture::Kind::SlidOff, point);
    }

    void end(Vec2 point) const {
        if (travelled < engine::Input::kDragDistance) tell(Gesture::Kind::Tap, point);
    }

    void tell(Gesture::Kind kind, Vec2 point) const { callback({kind, node->fromWindow(point)}); }

    Handle<> node;
    Handle<> button;
    std::function<void(const Gesture&)> callback;
    Vec2 last;
    double travelled = 0;
    bool beganOnButton = false;
};

}  // namespace

void ui_add_click_listener2(Node& node, Node& button, std::function<void(const Gesture&)> callback) {
    // Shared, because the input calls copies of its observers.
    const auto follower = std::make_shared<TouchFollower>(TouchFollower{node, button, std::move(callback)});
    node.director().input().observe(node, [follower](const engine::Touch& touch) {
        using enum engine::Touch::Phase;
        if (touch.phase == Began) follower->begin(touch.point);
        if (touch.phase == Moved) follower->move(touch.point);
        if (touch.phase == Ended) follower->end(touch.point);
    });
}

}  // namespace game
