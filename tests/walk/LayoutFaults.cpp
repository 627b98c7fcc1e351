/*
 * Finds layout faults by going through the nodes in drawing order. collectFront() flattens the
 * tree and drops whatever a veil or backdrop covers. layoutFaults() then checks each remaining
 * node as a control and as a text, while a growing list of earlier texts lets each new one be
 * compared with those drawn before it. The faults come back as readable lines, and an empty list
 * means none were found.
 */
#include "tests/walk/LayoutFaults.h"

#include "UI/View.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"
#include "tools/drive/WidgetPath.h"

namespace game {
namespace {

using engine::Rect;

/// Lines are higher than their letters, so texts may touch by this much.
constexpr Vec2 kHarmlessOverlap{3, 11};
constexpr double kHarmlessOverhang = 6;

// The part of a text that can be seen, in window coordinates. The node is borrowed from the scene,
// so entries must not outlive it.
struct Ink {
    const Node* node;
    Rect box;
};

void collectFront(Node& node, std::vector<Node*>& front) {
    // Skips the whole subtree, since children of a hidden or fully transparent node don't show
    // either.
    if (!node.visible() || node.opacity() == 0) return;
    const auto* panel = dynamic_cast<const engine::Panel*>(&node);
    const bool backdrop =
        node.imagePath().ends_with(".jpg") && node.size().height >= node.director().windowSize().height;
    // Clears before the node itself is added, so the veil or backdrop stays in the list. Its own
    // ancestors were added earlier and are dropped as well.
    if (backdrop || (panel && panel->coversWindow())) front.clear();
    front.push_back(&node);
    for (const engine::NodePtr& child : node.children()) collectFront(*child, front);
}

// Gives null for kinds other than label and button. The casts are unchecked and rely on kind()
// matching the class.
const engine::TextBlock* blockOf(const Node& node) {
    if (node.kind() == "label") return &static_cast<const Label&>(node).block();
    return node.kind() == "button" ? &static_cast<const Button&>(node).title() : nullptr;
}

// An empty box stands for a node without text, which checkText() then passes over.
Rect inkOf(const Node& node) {
    if (const engine::TextBlock* block = blockOf(node)) return node.windowTransform().bounds(block->area());
    if (node.kind() != "rich-text") return {};
    const engine::Size size = static_cast<const RichText&>(node).textSize();
    return node.windowTransform().bounds({0, 0, size.width, size.height});
}

// Looks at the ancestors only; whether the node itself clips its children doesn't matter here.
bool isClipped(const Node& node) {
    return node.parent() && (node.parent()->clips() || isClipped(*node.parent()));
}

// Two opposite corners are enough because the boxes are upright rectangles.
bool liesWithin(const Rect& box, const Rect& area) {
    const Rect room = area.grown(kHarmlessOverhang);
    return room.contains({box.x, box.y}) && room.contains({box.right(), box.top()});
}

std::string quoted(const Node& node) {
    return describe(node) + " \"" + node.text().substr(0, 40) + "\"";
}

void checkControl(const Node& node, std::vector<std::string>& faults) {
    const bool isButton = node.kind() == "button";
    if (!node.touchable() || !node.enabled() || !(isButton || node.hasTapHandler() || node.kind() == "text-field"))
        return;
    // A control scrolled out of its clipping parent can't be tapped at the moment, which is no
    // fault. Its centre decides.
    if (isClipped(node) && !visibleArea(node).contains(node.windowBox().centre())) return;
    if (const auto obstacle = obstacleToTap(node)) faults.push_back(describe(node) + " is " + *obstacle);
    if (isButton && !node.hasTapHandler()) faults.push_back(describe(node) + " has no tap handler");
}

/// A card that is itself tapped, like a popup, lies on top of the texts below it on purpose.
void forgetCoveredTexts(const Node& node, std::vector<Ink>& earlier) {
    if (!node.hasTapHandler() || node.imagePath() != "res/ui/skin/card.png") return;
    // Only texts that lie wholly under the card, give or take the overhang, are forgotten. One
    // that sticks out further can still be reported as overlapping.
    std::erase_if(earlier, [&node](const Ink& ink) { return liesWithin(ink.box, node.windowBox()); });
}

void checkText(const Node& node, std::vector<Ink>& earlier, std::vector<std::string>& faults) {
    const Rect ink = inkOf(node);
    // A moving text is not remembered either, so later texts aren't compared with it.
    if (ink.empty() || node.hasActions()) return;
    // Relies on every text having a parent, so the scene passed in must not be a text itself.
    const Node& parent = *node.parent();
    const bool overflowsPanel = node.kind() == "rich-text" && parent.kind() == "panel" && !parent.clips() &&
                                !liesWithin(ink, parent.windowBox());
    if (overflowsPanel || (blockOf(node) && blockOf(node)->overflows())) faults.push_back(quoted(node) + " overflows");
    if (!isClipped(node) && !liesWithin(ink, visibleArea(node))) faults.push_back(quoted(node) + " leaves the window");

    const Rect seen = ink.intersection(visibleArea(node));
    for (const Ink& other : earlier) {
        const Rect shared = seen.intersection(other.box);
        // Both directions must exceed the limit: a shared strip 50 wide and 11 high passes, one 50
        // wide and 12 high is a fault.
        if (shared.width > kHarmlessOverlap.x && shared.height > kHarmlessOverlap.y) {
            faults.push_back(quoted(node) + " overlaps " + quoted(*other.node));
        }
    }
    earlier.push_back({&node, seen});
}

}  // namespace

std::vector<Node*> nodesInFront(Node& scene) {
    std::vector<Node*> front;
    collectFront(scene, front);
    return front;
}

std::vector<std::string> layoutFaults(Node& scene) {
    std::vector<std::string> faults;
    std::vector<Ink> texts;
    for (const Node* node : nodesInFront(scene)) {
        checkControl(*node, faults);
        // Has to run before checkText(): a card comes before its own texts in the list, so the
        // covered ones are gone by the time those are compared.
        forgetCoveredTexts(*node, texts);
        checkText(*node, texts, faults);
    }
    return faults;
}

}  // namespace game
