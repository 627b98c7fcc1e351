/*
 * Keeps the scene tree: the looks of each node, its place among its siblings, its actions and its
 * touch handlers. Setters of what is drawn mark the node as changed and ask the director for a
 * frame if the node is shown. Tree changes go through addChild and detach, which keep children
 * sorted by z-order, set the plain parent pointer and tell the parent. A node that leaves is
 * handed to the director, which keeps it alive until the next frame starts, so code running on it
 * can finish.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/scene/Director.h"

namespace engine {

void throwWidgetGone() {
    throw std::logic_error("a widget was used after its release");
}

// A child may outlive its parent through another owner, and its plain pointer would then dangle.
Node::~Node() {
    for (const NodePtr& child : children_) child->parent_ = nullptr;
}

// Relies on copy to give a twin of the right kind without children. The children are appended
// directly, since they are already in order, so childAdded is not called for them.
NodePtr Node::clone() const {
    NodePtr twin = copy();
    for (const NodePtr& child : children_) {
        twin->children_.push_back(child->clone());
        twin->children_.back()->parent_ = twin.get();
    }
    return twin;
}

Node& Node::setName(std::string name) {
    looks_.name = std::move(name);
    return *this;
}

Node& Node::setTag(int tag) {
    looks_.tag = tag;
    return *this;
}

Node& Node::setPosition(Vec2 position) {
    return change(looks_.position, position);
}

Node& Node::setAnchor(Vec2 anchor) {
    return change(looks_.anchor, anchor);
}

Node& Node::setSize(Size size) {
    // Stops the recursion when a parent answers childrenChanged by setting the same size again.
    if (size == looks_.size) return *this;
    change(looks_.size, size);
    if (parent_) parent_->childrenChanged();
    return *this;
}

Node& Node::setScale(Vec2 scale) {
    return change(looks_.scale, scale);
}

Node& Node::setRotation(double degrees) {
    return change(looks_.rotation, degrees);
}

Node& Node::setColor(Color color) {
    return change(looks_.color, color);
}

Node& Node::setOpacity(double opacity) {
    return change(looks_.opacity, std::clamp(opacity, 0.0, kOpaque));
}

Node& Node::setZOrder(int zOrder) {
    if (zOrder == looks_.zOrder) return *this;
    looks_.zOrder = zOrder;
    // Adding it again moves it to its sorted place, behind which no equal sibling remains in the
    // list. The parent hears of a child leaving and one arriving, and its list changes, so do not
    // call this while iterating over it.
    if (parent_) parent_->addChild(shared_from_this());
    return *this;
}

Node& Node::setVisible(bool visible) {
    if (visible == looks_.visible) return *this;
    looks_.visible = visible;
    if (parent_) {
        // Asks the parent, because a node that was just hidden no longer counts as shown itself.
        if (parent_->shown()) director_.requestFrame();
        parent_->childrenChanged();
    }
    return *this;
}

Node& Node::setClips(bool clips) {
    return change(looks_.clips, clips);
}

bool Node::running() const {
    return parent_ ? parent_->running() : director_.isRunningScene(*this);
}

bool Node::shown() const {
    return visible() && (parent_ ? parent_->shown() : director_.isRunningScene(*this));
}

void Node::invalidate() const {
    // Set even while hidden, so the change is still known when the node appears. The climb to the
    // root is skipped if a frame is already due.
    changed_ = true;
    if (!director_.needsDrawing() && shown()) director_.requestFrame();
}

Node& Node::addChild(NodePtr child) {
    // A cycle would make nodes own each other and the climbs through parents endless.
    if (within(*child)) throw std::logic_error("a widget cannot be put inside itself");
    child->detach();
    child->parent_ = this;
    // Searched after detach, as the child may come from this same list. Among z-orders 0, 0 and 1,
    // a new 0 goes to index 2, after its equals.
    const auto place = std::ranges::upper_bound(children_, child->zOrder(), {}, &Node::zOrder);
    children_.insert(place, child);
    // A child can arrive with actions, and frames skip branches that are not marked.
    if (child->animated_) markAnimated();
    child->invalidate();
    childAdded(*child);
    return *child;
}

void Node::detach() {
    if (!parent_) return;
    // Comes first, while the node is still linked to its parent. The reference below then keeps
    // the node alive when the parent's list drops it.
    director_.erase(*this);
    const NodePtr self = shared_from_this();
    director_.retire(self);
    Node& parent = *std::exchange(parent_, nullptr);
    std::erase(parent.children_, self);
    parent.childrenChanged();
}

void Node::remove() {
    stopActionsBelow();
    detach();
}

void Node::removeChildren() {
    if (children_.empty()) return;
    // The list is emptied first, so code called from here finds no children, and the parent is
    // told once at the end instead of for each child.
    for (NodePtr& child : std::exchange(children_, {})) {
        director_.erase(*child);
        child->stopActionsBelow();
        child->parent_ = nullptr;
        director_.retire(std::move(child));
    }
    childrenChanged();
}

void Node::removeChildByTag(int tag) {
    if (Node* child = childByTag(tag)) child->remove();
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag);
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::find(std::string_view name) {
    if (looks_.name == name) return this;
    for (const NodePtr& child : children_) {
        if (Node* found = child->find(name)) return found;
    }
    return nullptr;
}

bool Node::within(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->within(ancestor));
}

// Does not replace an action with the same tag; both run, and stopAction ends both.
Node& Node::run(const Action& action, int tag) {
    motions_.push_back(std::make_shared<RunningAction>(RunningAction{action.start(*this), tag}));
    markAnimated();
    return *this;
}

void Node::stopAction(int tag) {
    // The flag reaches whoever still shares the action, such as a list of due actions gathered for
    // the frame; erasing it here would not.
    for (const auto& running : motions_) running->stopped |= running->tag == tag;
    std::erase_if(motions_, [](const auto& running) { return running->stopped; });
}

void Node::stopActions() {
    for (const auto& running : std::exchange(motions_, {})) running->stopped = true;
}

void Node::stopActionsBelow() {
    if (!animated_) return;
    stopActions();
    for (const NodePtr& child : children_) child->stopActionsBelow();
}

// Climbs to the root, since one unmarked ancestor would hide the action from the frame.
void Node::markAnimated() {
    for (Node* node = this; node; node = node->parent_) node->animated_ = true;
}

Node& Node::setTouchable(bool touchable) {
    looks_.touchable = touchable;
    return *this;
}

Node& Node::setEnabled(bool enabled) {
    // Goes through change, unlike touchable, because controls look different when disabled.
    return change(looks_.enabled, enabled);
}

Node& Node::setTapHandler(std::function<void()> handler) {
    tapHandler_ = std::move(handler);
    return setTouchable(true);
}

Node& Node::setTouchHandler(TouchHandler handler) {
    touchHandler_ = std::move(handler);
    return setTouchable(true);
}

// All three steps share one guarded call, so an exception in one skips the rest. The tap handler
// is read after the touch handler ran, so a replacement made there already gets this touch.
void Node::deliver(const Touch& touch) {
    // The handlers are copied because they may replace themselves.
    director_.guarded([&] {
        react(touch);
        if (const auto handler = touchHandler_) handler(touch);
        if (const auto handler = tapHandler_; handler && touch.phase == Touch::Phase::Ended) handler();
    });
}

Transform Node::localTransform() const {
    Transform transform{scale().x, 0, 0, scale().y, position().x, position().y};
    if (rotation() != 0) {
        const double radians = rotation() * std::numbers::pi / 180;
        transform.a = scale().x * std::cos(radians);
        transform.b = -scale().x * std::sin(radians);
        transform.c = scale().y * std::sin(radians);
        transform.d = scale().y * std::cos(radians);
    }
    // Moves the anchor to the origin before scaling and turning: at size 100 by 40 and anchor 0.5,
    // 0.5 the shift is -50, -20, so the centre lands on the position.
    return transform.shifted({-anchor().x * size().width, -anchor().y * size().height});
}

// Adds the parent's child offset that hit testing subtracts, so the two must stay in step. In a
// detached tree the result is relative to its root's surroundings, not the window.
Transform Node::windowTransform() const {
    return parent_ ? parent_->windowTransform().shifted(parent_->childOffset()) * localTransform() : localTransform();
}

}  // namespace engine
