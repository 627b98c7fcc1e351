#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

#include "engine/layout/Atlases.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Input.h"

namespace engine {
namespace {

/// How far a row's decorations may reach beyond its box.
constexpr double kOverhang = 40;

}  // namespace

Director::Director(Graphics& graphics, Resources& resources, Size windowSize)
    : graphics_(graphics),
      resources_(resources),
      windowSize_(windowSize),
      atlases_(std::make_unique<Atlases>(resources)),
      input_(std::make_unique<Input>(*this)),
      layouts_(std::make_unique<Layouts>(*this, resources)) {
    pushScene();
}

Director::~Director() = default;

Node& Director::pushScene() {
    scenes_.push_back(make());
    scene().setSize(windowSize_);
    invalidate();
    return scene();
}

void Director::popScene() {
    if (scenes_.size() == 1) return;
    retire(std::move(scenes_.back()));
    scenes_.pop_back();
    invalidate();
}

void Director::update(double seconds) {
    time_ += seconds;
    retired_.clear();

    DueActions due;
    collectActions(scenes_.back(), due);
    for (const auto& [node, running] : due) {
        if (running->stopped || !node->running()) continue;
        bool goesOn = false;
        guarded([&] { goesOn = !running->motion->advance(seconds, running->stopped); });
        if (!goesOn) std::erase(node->motions_, running);
    }
}

void Director::collectActions(const NodePtr& node, DueActions& due) {
    const std::size_t before = due.size();
    for (const auto& running : node->motions_) due.emplace_back(node, running);
    for (const NodePtr& child : node->children_) {
        if (child->animated_) collectActions(child, due);
    }
    node->animated_ = due.size() > before;
}

std::optional<double> Director::secondsToNextUpdate() const {
    const double quiet = quietFor(scene(), true);
    return std::isinf(quiet) ? std::nullopt : std::optional(std::max(0.0, quiet));
}

double Director::quietFor(const Node& node, bool shown) {
    shown = shown && node.visible();
    double quiet = HUGE_VAL;
    for (const auto& running : node.motions_) quiet = std::min(quiet, running->motion->quietFor(shown));
    for (const NodePtr& child : node.children_) {
        if (child->animated_) quiet = std::min(quiet, quietFor(*child, shown));
    }
    return quiet;
}

void Director::draw() {
    dirty_ = false;
    graphics_.beginFrame();
    graphics_.setClip(scene().ownBox());
    drawNode(scene(), {}, scene().ownBox(), false);
    graphics_.endFrame();
}

void Director::drawNode(const Node& node, const Paint& outer, const Rect& clip, bool cullable) {
    if (!node.visible() || node.opacity() == 0) return;
    const Paint paint{outer.transform * node.localTransform(), outer.alpha * node.opacity() / Node::kOpaque};
    const Rect box = paint.transform.bounds(node.ownBox());
    if (cullable && !box.empty() && box.grown(kOverhang).intersection(clip).empty()) return;

    const Paint inner{paint.transform.shifted(node.childOffset()), paint.alpha};
    const Rect innerClip = node.clips() ? clip.intersection(box) : clip;
    const auto drawChildren = [&](auto first, auto last) {
        if (first == last || innerClip.empty()) return;
        if (node.clips()) graphics_.setClip(innerClip);
        std::for_each(first, last, [&](const NodePtr& child) { drawNode(*child, inner, innerClip, node.clips()); });
        if (node.clips()) graphics_.setClip(clip);
    };
    const auto inFront = std::ranges::lower_bound(node.children(), 0, {}, &Node::zOrder);
    drawChildren(node.children().begin(), inFront);
    node.draw(graphics_, paint);
    drawChildren(inFront, node.children().end());
    node.drawOver(graphics_, paint);
}

}  // namespace engine
