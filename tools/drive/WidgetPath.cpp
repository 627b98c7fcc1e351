/*
 * Turns slash-separated paths into widgets of the scene tree and tells whether a touch on one
 * would reach it. A lookup lists the layers from the top down, finds the first name in one of
 * them, then descends from that match step by step. The tap check tests the widget's centre
 * against the clipped area, then against the node hit there.
 */
#include "tools/drive/WidgetPath.h"

#include <ranges>
#include <stdexcept>

#include "UI/GameArea.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"

namespace game {
namespace {

using engine::NodePtr;

/// The visible alerts, dialogs, bars and screens, topmost first. Bare nodes only group them.
void collectLayers(Node& node, std::vector<Node*>& layers) {
    const bool groups = node.kind() == "node";
    for (const NodePtr& child : std::views::reverse(node.children())) {
        // Below anything but a bare node, only dialogs become layers of their own; other children
        // stay part of their parent's layer.
        if (child->visible() && (groups || child->tag() == layer::kDialog)) collectLayers(*child, layers);
    }
    layers.push_back(&node);
}

Node* visibleNamed(Node& node, const std::string& name) {
    // A hidden node ends the search for its whole subtree, even if a descendant is itself marked
    // visible.
    if (!node.visible()) return nullptr;
    if (node.name() == name) return &node;
    for (const NodePtr& child : node.children()) {
        if (Node* found = visibleNamed(*child, name)) return found;
    }
    return nullptr;
}

Node* stepDown(Node& parent, const std::string& step, bool hiddenToo) {
    // For "#2" the count starts at 2 and drops at each visible child, so the second one brings it
    // to 0. A plain name leaves it at 0, which never matches.
    Int position = step.starts_with('#') ? toint(step.substr(1)) : 0;
    for (const NodePtr& child : parent.children()) {
        if (child->visible() && position > 0 && --position == 0) return child.get();
        if (Node* found = visibleNamed(*child, step)) return found;
    }
    // Hidden matches wait for a second pass, so a visible one under a later child still wins.
    for (const NodePtr& child : parent.children()) {
        if (Node* found = hiddenToo ? child->find(step) : nullptr) return found;
    }
    return nullptr;
}

Node* follow(Node& scene, const std::string& path, bool hiddenToo) {
    const std::vector<std::string> steps = split(path, '/');
    if (steps.empty() || steps.front().empty()) return nullptr;
    std::vector<Node*> layers;
    collectLayers(scene, layers);
    Node* node = nullptr;
    for (auto layer = layers.begin(); !node && layer != layers.end(); ++layer) {
        node = visibleNamed(**layer, steps.front());
        // A hidden match in an upper layer comes before a visible one further down.
        if (!node && hiddenToo && (*layer)->kind() != "node") node = (*layer)->find(steps.front());
    }
    // The first match of each step is final: if it lacks the next name, no other match is tried.
    for (auto step = steps.begin() + 1; node && step != steps.end(); ++step) node = stepDown(*node, *step, hiddenToo);
    return node;
}

/// Of two nodes in one tree, neither of which lies within the other.
bool drawnLater(const Node& node, const Node& other) {
    // Climbs to the child of the nearest common ancestor; whichever branch comes first among the
    // siblings is drawn first.
    const Node* branch = &node;
    while (!other.within(*branch->parent())) branch = branch->parent();
    for (const NodePtr& sibling : branch->parent()->children()) {
        if (sibling.get() == branch) return false;
        if (other.within(*sibling)) return true;
    }
    return false;
}

}  // namespace

Node& findVisible(Node& scene, const std::string& path) {
    if (Node* node = follow(scene, path, false)) return *node;
    throw std::runtime_error(path + (findAny(scene, path) ? " is hidden" : " is missing"));
}

Node* findAny(Node& scene, const std::string& path) {
    return follow(scene, path, true);
}

engine::Rect visibleArea(const Node& widget) {
    engine::Rect area = widget.director().scene().ownBox();
    for (const Node* above = widget.parent(); above; above = above->parent()) {
        if (above->clips()) area = area.intersection(above->windowBox());
    }
    return area;
}

std::optional<std::string> obstacleToTap(const Node& widget) {
    const Vec2 centre = widget.windowBox().centre();
    if (!visibleArea(widget).contains(centre)) return "out of view";
    const Node* hit = widget.director().input().hitTest(centre);
    // The two within checks must precede drawnLater, whose climb relies on neither node containing
    // the other.
    if (!hit || hit->within(widget) || widget.within(*hit) || !drawnLater(*hit, widget)) return std::nullopt;
    return "covered by " + describe(*hit);
}

std::string describe(const Node& widget) {
    std::string path = widget.name().empty() ? "(" + std::string(widget.kind()) + ")" : widget.name();
    for (const Node* above = widget.parent(); above; above = above->parent()) {
        if (!above->name().empty()) path.insert(0, above->name() + "/");
    }
    return path;
}

}  // namespace game
