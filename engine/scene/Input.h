#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Clipboard;
class ScrollView;
class TextField;

/// The keys of text editing, and the commands that a desktop gives with the control key.
enum class Key { Backspace, Delete, Enter, Tab, Left, Right, Home, End, SelectAll, Copy, Cut, Paste };

/// Held with a key: shift selects as the caret moves, control moves it by words.
struct KeyModifiers {
    bool shift = false;
    bool control = false;
};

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
    /// Typed or committed text.
    void type(std::string_view text);
    /// What an input method is composing, before it commits; empty when the composition has ended.
    void compose(std::string_view text);
    void key(Key key, KeyModifiers modifiers = {});
    /// Without one, copying and pasting do nothing.
    void setClipboard(Clipboard& clipboard) { clipboard_ = &clipboard; }

    /// The node that a touch there would reach.
    Node* hitTest(Vec2 point) const;

    /// The observer sees every touch before the widgets do, while `owner` is running, and swallows none.
    /// For it, every release is `Ended`.
    void observe(Node& owner, TouchHandler observer);

    /// Gives the keyboard to a field, or to none.
    void focus(TextField* field);
    /// Once a frame: a field that can no longer be seen, as in a dialog that closed, loses the keyboard.
    void releaseHiddenField() { focusedField(); }
    /// Whether a composition was dropped unfinished since the last call, so that the input method drops it too.
    bool takeDroppedComposition() { return std::exchange(compositionDropped_, false); }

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
    void editClipboard(TextField& field, Key key);
    void dropComposition();

    Director& director_;
    std::vector<Observer> observers_;
    bool down_ = false;
    Vec2 start_;
    Vec2 last_;
    Handle<> target_;
    Handle<ScrollView> dragged_;
    Handle<TextField> focused_;
    Clipboard* clipboard_ = nullptr;
    bool composing_ = false;
    bool compositionDropped_ = false;
};

}  // namespace engine
