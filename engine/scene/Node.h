#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Graphics.h"
#include "engine/scene/Action.h"

namespace engine {

class Director;
class Node;
using NodePtr = std::shared_ptr<Node>;

struct Touch {
    /// `Ended` is a release over the widget; a touch that ends any other way is `Cancelled`.
    enum class Phase { Began, Moved, Ended, Cancelled };
    Phase phase;
    /// In window coordinates.
    Vec2 point;
};
using TouchHandler = std::function<void(const Touch&)>;

/// A member of the scene tree and the base of every widget. A parent owns its children; one that leaves it lives
/// until the frame ends, so a handler may remove what called it. To keep a node longer than that, use a `Handle`.
///
/// Children stand relative to the lower left corner of their parent's box.
class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr double kOpaque = 255;

    explicit Node(Director& director) : director_(director) {}
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    Director& director() const { return director_; }
    /// A copy with copies of all children, without handlers and actions.
    NodePtr clone() const;

    virtual std::string_view kind() const { return "node"; }
    /// The text and the image that a player sees on it, if any.
    virtual std::string text() const { return {}; }
    virtual std::string imagePath() const { return {}; }

    const std::string& name() const { return looks_.name; }
    Node& setName(std::string name);
    int tag() const { return looks_.tag; }
    Node& setTag(int tag);

    /// Where the anchor stands in the parent.
    Vec2 position() const { return looks_.position; }
    Node& setPosition(Vec2 position);
    /// The point that is placed and that the node turns and scales about, as shares of its size.
    Vec2 anchor() const { return looks_.anchor; }
    Node& setAnchor(Vec2 anchor);
    Size size() const { return looks_.size; }
    virtual Node& setSize(Size size);
    Vec2 scale() const { return looks_.scale; }
    Node& setScale(Vec2 scale);
    Node& setScale(double scale) { return setScale({scale, scale}); }
    /// Degrees, clockwise.
    double rotation() const { return looks_.rotation; }
    Node& setRotation(double degrees);
    /// Of a label its text's colour, of other widgets a tint.
    Color color() const { return looks_.color; }
    virtual Node& setColor(Color color);
    /// 0 to 255; it reaches the children.
    double opacity() const { return looks_.opacity; }
    Node& setOpacity(double opacity);
    /// Higher is in front; among equals, the later child. Below 0 is behind the parent.
    int zOrder() const { return looks_.zOrder; }
    Node& setZOrder(int zOrder);
    bool visible() const { return looks_.visible; }
    Node& setVisible(bool visible);
    /// Whether children are cut off at the node's box.
    bool clips() const { return looks_.clips; }
    Node& setClips(bool clips);

    /// Part of the scene that is running.
    bool running() const;
    /// Running, and neither it nor a node above it is hidden.
    bool shown() const;

    Node* parent() const { return parent_; }
    const std::vector<NodePtr>& children() const { return children_; }
    /// Takes the child from a parent that it may have, keeping its actions.
    Node& addChild(NodePtr child);
    /// Makes a child from the constructor's arguments after the director.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(addChild(std::make_shared<T>(director_, std::forward<Args>(args)...)));
    }
    /// Leaves the parent; the actions pause until it is in the scene again.
    void detach();
    /// Leaves the parent and stops its own and its descendants' actions.
    void remove();
    void removeChildren();
    void removeChildByTag(int tag);
    Node* childByTag(int tag) const;
    /// The node itself or the first descendant of that name, depth first.
    Node* find(std::string_view name);
    /// Whether this is that node or lies below it.
    bool within(const Node& ancestor) const;

    /// Actions run while the node is in the running scene, hidden or not.
    Node& run(const Action& action, int tag = 0);
    void stopAction(int tag);
    void stopActions();
    bool hasActions() const { return !motions_.empty(); }

    /// A touchable node takes the touches that land on it; its children can do so either way.
    bool touchable() const { return looks_.touchable; }
    Node& setTouchable(bool touchable);
    /// A disabled node still swallows touches but does not react to them; controls are drawn grey.
    bool enabled() const { return looks_.enabled; }
    Node& setEnabled(bool enabled);
    /// Each of these replaces the earlier handler and makes the node touchable.
    Node& setTapHandler(std::function<void()> handler);
    Node& setTouchHandler(TouchHandler handler);
    bool hasTapHandler() const { return static_cast<bool>(tapHandler_); }

    /// From the node's own coordinates to those in which its position is given.
    Transform localTransform() const;
    Transform windowTransform() const;
    Vec2 toWindow(Vec2 point) const { return windowTransform().apply(point); }
    Vec2 fromWindow(Vec2 point) const { return windowTransform().applyInverse(point); }
    Rect ownBox() const { return {0, 0, size().width, size().height}; }
    Rect boxInParent() const { return localTransform().bounds(ownBox()); }
    Rect windowBox() const { return windowTransform().bounds(ownBox()); }

    // What the director asks of each kind of widget.

    virtual void draw(Graphics&, const Paint&) const {}
    /// Drawn after the children.
    virtual void drawOver(Graphics&, const Paint&) const {}
    /// By how much all children are moved.
    virtual Vec2 childOffset() const { return {}; }
    virtual bool covers(Vec2 ownPoint) const { return ownBox().contains(ownPoint); }
    void deliver(const Touch& touch);

protected:
    Node(const Node& other) : enable_shared_from_this(), director_(other.director_), looks_(other.looks_) {}
    virtual NodePtr copy() const { return NodePtr(new Node(*this)); }
    /// The widget's own reaction, before the handlers.
    virtual void react(const Touch&) {}
    virtual void childAdded(Node&) {}
    /// A child left, or changed its size or visibility.
    virtual void childrenChanged() {}

    /// Tells that the node's own look changed, so that the next frame draws its area again, as it was and as it is.
    /// Every widget calls it whenever anything that its `draw` or `drawOver` shows has changed; what the node's
    /// setters above change is told already.
    void invalidate() const;
    template <class T>
    Node& change(T& field, const T& value) {
        if (field != value) {
            field = value;
            invalidate();
        }
        return *this;
    }

private:
    friend class Director;

    struct Looks {
        std::string name;
        int tag = 0;
        int zOrder = 0;
        Vec2 position;
        Vec2 anchor;
        Size size;
        Vec2 scale{1, 1};
        double rotation = 0;
        double opacity = kOpaque;
        Color color = kWhite;
        bool visible = true;
        bool clips = false;
        bool touchable = false;
        bool enabled = true;
    };

    /// What the node drew in the last frame, which tells what the next one must draw again.
    struct Drawn {
        Transform transform;
        double alpha = 0;
        Rect clip;
        /// The window areas of its own drawing, and of that and its descendants', with the pixels that it may smear.
        Rect own;
        Rect all;
        bool shown = false;
        /// Some of its own drawing is stretched, so that a frame must draw all of it or nothing.
        bool stretched = false;
        /// What its own drawing replaces, within its clip.
        Cover cover;
    };

    struct RunningAction {
        std::unique_ptr<Motion> motion;
        int tag = 0;
        bool stopped = false;
    };

    void stopActionsBelow();
    void markAnimated();

    Director& director_;
    Looks looks_;
    Node* parent_ = nullptr;
    std::vector<NodePtr> children_;
    std::vector<std::shared_ptr<RunningAction>> motions_;
    /// False only when nothing here or below has an action, so that a frame skips still branches.
    bool animated_ = false;
    mutable bool changed_ = true;
    Drawn drawn_;
    std::function<void()> tapHandler_;
    TouchHandler touchHandler_;
};

[[noreturn]] void throwWidgetGone();

/// Refers to a node without keeping it. Using it after the node is gone throws.
template <class T = Node>
class Handle {
public:
    Handle() = default;
    Handle(T& node) : node_(std::static_pointer_cast<T>(node.shared_from_this())) {}

    explicit operator bool() const { return !node_.expired(); }
    T* get() const { return node_.lock().get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* node = get();
        if (!node) throwWidgetGone();
        return *node;
    }

private:
    std::weak_ptr<T> node_;
};

}  // namespace engine
