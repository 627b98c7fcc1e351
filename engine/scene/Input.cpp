/*
 * Routes pointer, wheel and keyboard events to the widgets of the running scene. A touch starts in
 * press, which picks a target by hit test, goes on through move, where a scroll view may take it
 * over as a drag, and finishes in endTouch, whether released or cancelled. Observers hear of each
 * step before the target does. Text and keys go to the focused field, which loses the keyboard
 * once it is no longer shown.
 */
#include "engine/scene/Input.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/Clipboard.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextField.h"

namespace engine {
namespace {

constexpr double kWheelStep = 70;

// Asks the children from last to first, the reverse of their order in the list, so that the
// frontmost hit wins, and falls back to the node itself.
Node* topmostTouchable(Node& node, Vec2 pointInParent) {
    if (!node.visible()) return nullptr;
    const Vec2 point = node.localTransform().applyInverse(pointInParent);
    // Clipping cuts the children off too, so the whole branch is given up here. Without it, a
    // child can be hit outside its parent's box.
    if (node.clips() && !node.ownBox().contains(point)) return nullptr;
    for (const NodePtr& child : std::views::reverse(node.children())) {
        if (Node* hit = topmostTouchable(*child, point - node.childOffset())) return hit;
    }
    return node.touchable() && node.covers(point) ? &node : nullptr;
}

/// The innermost scroll view at or above the node that `wanted` accepts.
ScrollView* enclosingScrollView(Node* node, auto wanted) {
    for (; node; node = node->parent()) {
        auto* view = dynamic_cast<ScrollView*>(node);
        if (view && view->touchable() && wanted(*view)) return view;
    }
    return nullptr;
}

// Lists a field before those below it and siblings in child order, which is the order that Tab
// follows.
void collectFields(Node& node, std::vector<TextField*>& fields) {
    if (!node.visible()) return;
    if (auto* field = dynamic_cast<TextField*>(&node)) fields.push_back(field);
    for (const NodePtr& child : node.children()) collectFields(*child, fields);
}

}  // namespace

Node* Input::hitTest(Vec2 point) const {
    return topmostTouchable(director_.scene(), point);
}

// Cancels a touch still in progress, as there is one pointer. Observers run before the hit test,
// so it sees the scene as they left it. A disabled node still becomes the target, but is not told
// of the press.
void Input::press(Vec2 point) {
    cancel();
    dropComposition();
    down_ = true;
    start_ = last_ = point;
    notifyObservers({Touch::Phase::Began, point});
    Node* hit = hitTest(point);
    if (hit != focused_.get()) focus(nullptr);
    if (!hit) return;
    target_ = *hit;
    if (hit->enabled()) hit->deliver({Touch::Phase::Began, point});
}

void Input::move(Vec2 point) {
    if (!down_) return;
    notifyObservers({Touch::Phase::Moved, point});
    if (!dragged_) tryToStartDrag(point);
    // The view gets the step since the last point, not the way since the press: pressed at 0 and
    // moved to 5, then 9, it is first dragged by 4.
    if (dragged_) dragged_->drag(point - last_);
    if (target_ && target_->enabled()) target_->deliver({Touch::Phase::Moved, point});
    last_ = point;
}

void Input::tryToStartDrag(Vec2 point) {
    const Vec2 way = point - start_;
    if (way.length() < kDragDistance) return;
    // An exact diagonal counts as vertical.
    const bool sideways = std::abs(way.x) > std::abs(way.y);
    ScrollView* view = enclosingScrollView(target_.get(), [&](ScrollView& v) { return v.horizontal() == sideways; });
    if (!view) return;
    dragged_ = *view;
    // The pressed widget loses the touch and so cannot be tapped by it. A view that was itself the
    // target keeps receiving the moves.
    if (view != target_.get()) std::exchange(target_, {})->deliver({Touch::Phase::Cancelled, point});
}

void Input::release(Vec2 point) {
    // The last stretch may itself turn the touch into a drag, which rules out a tap.
    if (point != last_) move(point);
    endTouch(point, true);
}

void Input::cancel() {
    endTouch(last_, false);
}

void Input::endTouch(Vec2 point, bool released) {
    // Lets a touch end once; the members are emptied before any handler runs, so a handler may
    // start or cancel a touch.
    if (!std::exchange(down_, false)) return;
    const Handle<> target = std::exchange(target_, {});
    const Handle<ScrollView> dragged = std::exchange(dragged_, {});
    // Settled before observers and the view can change the scene.
    const bool tapped = released && !dragged && target && target->enabled() && hitTest(point) == target.get();

    notifyObservers({released ? Touch::Phase::Ended : Touch::Phase::Cancelled, point});
    if (dragged) dragged->letGo();
    if (target) target->deliver({tapped ? Touch::Phase::Ended : Touch::Phase::Cancelled, point});
}

void Input::wheel(Vec2 point, double notches) {
    // A view with nothing to scroll is passed over in favour of one around it. From 200, one
    // positive notch asks for 130.
    if (ScrollView* view = enclosingScrollView(hitTest(point), [](ScrollView& v) { return v.range() > 0; })) {
        view->scrollTo(view->scrolled() - notches * kWheelStep);
    }
}

void Input::observe(Node& owner, TouchHandler observer) {
    std::erase_if(observers_, [](const Observer& known) { return !known.owner; });
    observers_.push_back({owner, std::move(observer)});
}

void Input::notifyObservers(const Touch& touch) {
    // Iterates over a copy, because a handler may call observe, which changes the list.
    for (const Observer& observer : std::vector(observers_)) {
        if (observer.owner && observer.owner->running()) director_.guarded([&] { observer.handler(touch); });
    }
}

void Input::focus(TextField* field) {
    if (field == focused_.get()) return;
    // Must come while focused_ still names the old field, whose composed text it clears.
    dropComposition();
    if (const auto previous = std::exchange(focused_, {})) previous->setFocused(false);
    if (!field) return;
    focused_ = *field;
    field->setFocused(true);
}

TextField* Input::focusedField() {
    if (!focused_ || !focused_->shown()) {
        // Needed apart from focus, which returns at once when the field is already destroyed and
        // would leave composing_ set.
        dropComposition();
        focus(nullptr);
    }
    return focused_.get();
}

void Input::type(std::string_view text) {
    // A commit ends the composition normally, so it is not reported as dropped.
    composing_ = false;
    if (TextField* field = focusedField()) field->insert(text);
}

void Input::compose(std::string_view text) {
    TextField* field = focusedField();
    composing_ = field && !text.empty();
    if (field) field->compose(text);
}

void Input::dropComposition() {
    if (!std::exchange(composing_, false)) return;
    compositionDropped_ = true;
    if (TextField* field = focused_.get()) field->compose("");
}

void Input::key(Key key, KeyModifiers modifiers) {
    if (key == Key::Tab) return focusNextField();
    TextField* field = focusedField();
    // While an input method composes, the keys are its own.
    if (!field || field->composing()) return;
    if (key == Key::Copy || key == Key::Cut || key == Key::Paste) return editClipboard(*field, key);
    field->press(key, modifiers);
}

void Input::editClipboard(TextField& field, Key key) {
    if (!clipboard_) return;
    if (key == Key::Paste) return field.insert(clipboard_->clipboardText());
    const auto text = key == Key::Cut ? field.cutSelection() : field.copySelection();
    if (text) clipboard_->setClipboardText(*text);
}

void Input::focusNextField() {
    std::vector<TextField*> fields;
    collectFields(director_.scene(), fields);
    // Skips fields whose centre a touch would not reach, such as those covered by a dialog or
    // scrolled out of a clipping parent.
    std::erase_if(fields, [this](TextField* field) { return hitTest(field->windowBox().centre()) != field; });
    if (fields.empty()) return;
    const auto current = std::ranges::find(fields, focusedField());
    // Wraps around: of A, B and C, C leads to A, and so does having no focus.
    focus(current == fields.end() || current + 1 == fields.end() ? fields.front() : current[1]);
}

}  // namespace engine
