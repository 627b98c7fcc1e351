#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Atlases;
class Input;
class Layouts;
class Resources;

/// Holds the stack of scenes, runs their actions and draws the top one. It must outlive every node.
class Director {
public:
    /// Runs a handler or callback; the game's guard catches and reports what it throws.
    using Guard = std::function<void(const std::function<void()>&)>;

    Director(Graphics& graphics, Resources& resources, Size windowSize);
    ~Director();

    Size windowSize() const { return windowSize_; }
    Graphics& graphics() const { return graphics_; }
    Resources& resources() const { return resources_; }
    Input& input() const { return *input_; }
    Layouts& layouts() const { return *layouts_; }
    Atlases& atlases() const { return *atlases_; }

    /// A node without a parent.
    template <class T = Node, class... Args>
    std::shared_ptr<T> make(Args&&... args) {
        return std::make_shared<T>(*this, std::forward<Args>(args)...);
    }

    /// Covers the running scene, which pauses, with a new empty one.
    Node& pushScene();
    void popScene();
    Node& scene() const { return *scenes_.back(); }
    bool isRunningScene(const Node& node) const { return !scenes_.empty() && scenes_.back().get() == &node; }

    void setGuard(Guard guard) { guard_ = std::move(guard); }
    void guarded(const std::function<void()>& callback) const { guard_(callback); }

    /// Starts a frame: frees what left the scene and moves the actions on.
    void update(double seconds);
    /// The sum of all updates.
    double time() const { return time_; }
    /// When an action next needs an update; nothing when none runs.
    std::optional<double> secondsToNextUpdate() const;

    bool needsDrawing() const { return dirty_; }
    /// Asks for a frame that draws all of the window, as after an expose or a resize.
    void invalidate() {
        whole_ = true;
        dirty_ = true;
    }
    /// Asks for a frame that draws what has changed; `Node::invalidate` tells what.
    void requestFrame() { dirty_ = true; }
    /// Draws what changed since the last frame: the areas that a node covered or covers, if its box, paint, clip or
    /// own look changed, merged into a few rectangles, in which everything that meets them is drawn again. It draws
    /// all of the window after a new scene, when the output has lost its frame, or when most of it changed.
    void draw();
    /// Draws all of the running scene into other graphics, as a first frame would, and changes nothing.
    void drawWhole(Graphics& graphics) const;
    /// The nodes whose last drawing covered that window point, from the first drawn to the last, with their areas.
    std::vector<std::pair<const Node*, Rect>> drawnAt(Vec2 point) const;
    /// How many frames drew all of the window, and how many only some areas.
    int wholeFrames() const { return wholeFrames_; }
    int partialFrames() const { return partialFrames_; }

    /// Notes that the node leaves the scene, so that its area is drawn again.
    void erase(Node& node);

    /// Keeps a node alive until the next frame starts.
    void retire(NodePtr node) { retired_.push_back(std::move(node)); }

private:
    using DueActions = std::vector<std::pair<NodePtr, std::shared_ptr<Node::RunningAction>>>;
    static void collectActions(const NodePtr& node, DueActions& due);
    static double quietFor(const Node& node, bool shown);
    void drawNode(Graphics& graphics, const Node& node, const Paint& outer, const Rect& clip, bool cullable) const;

    class Tracer;
    void survey(Node& node, const Paint& outer, const Rect& clip, bool cullable);
    void vanish(Node& node);
    void damage(const Rect& area);
    /// The areas that the frame must draw; none when it must draw all.
    std::vector<Rect> mergedDamage();
    /// Draws again what meets the area, but nothing that a later drawing covers all of it with. The drawings before the
    /// one that replaces most of the area's pixels may leave those pixels out.
    void redraw(const Rect& area);
    /// Calls `visit(node, over)` for each of the nodes' own drawings that meet the area, `draw` or `drawOver`, in the
    /// order of drawing.
    template <class Visit>
    static void eachDrawing(const Node& node, const Rect& area, Visit& visit);
    void clipTo(const Rect& area);

    Graphics& graphics_;
    Resources& resources_;
    Size windowSize_;
    Guard guard_ = [](const std::function<void()>& callback) { callback(); };
    double time_ = 0;
    bool dirty_ = true;
    bool whole_ = true;
    bool drawingAll_ = false;
    int wholeFrames_ = 0;
    int partialFrames_ = 0;
    /// The window areas to draw again, as they come.
    std::vector<Rect> damage_;
    /// The nodes, found while surveying, of which some drawing is stretched.
    std::vector<const Node*> stretched_;
    double damagedArea_ = 0;
    std::optional<Rect> clipSet_;
    std::unique_ptr<Atlases> atlases_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Layouts> layouts_;
    std::unique_ptr<Tracer> tracer_;
    std::vector<NodePtr> scenes_;
    std::vector<NodePtr> retired_;
};

}  // namespace engine
