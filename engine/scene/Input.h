#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class ScrollView;
class TextField;

enum class Key { Backspace, Enter, Tab };

/// Hands the one pointer and the keyboard to the widgets of the running scene. Points are window coordinates.
class Input {
public:
    /// A touch that travels this far is a drag.
    static constexpr double kDragDistance = 8;

    explicit Input(Director& director) : director_(director) {}

    void press(Vec2 point);
    void move(Vec2 point);
    void release(Vec2 point);
    void cancel();
    /// Positive notches scroll toward the start.
    void wheel(Vec2 point, double notches);
    void type(std::string_view text);
    void key(Key key);

    /// The node that a touch there would reach.
    Node* hitTest(Vec2 point) const;

    /// The observer sees every touch before the widgets do, while `owner` is running, and swallows none.
    /// For it, every release is `Ended`.
    void observe(Node& owner, TouchHandler observer);

    /// Gives the keyboard to a field, or to none.
    void focus(TextField* field);

private:
    struct Observer {
        Handle<> owner;
        TouchHandler handler;
    };

    void notifyObservers(const Touch& touch);
    void tryToStartDrag(Vec2 point);
    void endTouch(Vec2 point, bool released);
    TextField* focusedField();
    void focusNextField();

    Director& director_;
    std::vector<Observer> observers_;
    bool down_ = false;
    Vec2 start_;
    Vec2 last_;
    Handle<> target_;
    Handle<ScrollView> dragged_;
    Handle<TextField> focused_;
};

}  // namespace engine
