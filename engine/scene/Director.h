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
    void invalidate() { dirty_ = true; }
    void draw();

    /// Keeps a node alive until the next frame starts.
    void retire(NodePtr node) { retired_.push_back(std::move(node)); }

private:
    using DueActions = std::vector<std::pair<NodePtr, std::shared_ptr<Node::RunningAction>>>;
    static void collectActions(const NodePtr& node, DueActions& due);
    static double quietFor(const Node& node, bool shown);
    void drawNode(const Node& node, const Paint& outer, const Rect& clip, bool cullable);

    Graphics& graphics_;
    Resources& resources_;
    Size windowSize_;
    Guard guard_ = [](const std::function<void()>& callback) { callback(); };
    double time_ = 0;
    bool dirty_ = true;
    std::unique_ptr<Atlases> atlases_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Layouts> layouts_;
    std::vector<NodePtr> scenes_;
    std::vector<NodePtr> retired_;
};

}  // namespace engine
