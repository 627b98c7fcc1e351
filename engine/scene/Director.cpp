/*
 * Keeps a stack of scenes, runs the actions of the top one and draws it, repainting as little of
 * the window as it can. `update` first collects the running actions and then advances them. `draw`
 * surveys the tree, compares each node with the record of its last drawing and gathers the areas
 * that changed. These are merged into a few rectangles, and `redraw` repaints the nodes that meet
 * them from the same records. When too much has changed, or the graphics do not keep the last
 * frame, everything is drawn.
 */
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
/// A frame that would draw more than this share of the window draws all of it.
constexpr double kMostShareDrawn = 0.5;
/// Beyond this many windows of damage, counted with their overlaps, no merging can keep the share.
constexpr double kMostDamageCounted = 4;
/// Beyond this many rectangles, a frame merges those that cost least to merge.
constexpr std::size_t kMostAreas = 6;
/// Two rectangles merge when the box around both wastes less than this, in square units.
constexpr double kMergeWaste = 64 * 64;

// The overlap is added back because it was subtracted with both areas. Two 10 by 10 boxes with a
// gap of 10 between them lie in a box of 300, so 100 is wasted.
double wasteOfMerging(const Rect& a, const Rect& b) {
    return a.united(b).area() - a.area() - b.area() + a.intersection(b).area();
}

}  // namespace

/// Passes a node's drawing on, or not, and notes the window area that it covers.
class Director::Tracer final : public Graphics {
public:
    explicit Tracer(Graphics& out) : out_(out) {}

    // Without `drawing`, nodes are measured and nothing reaches the output.
    void start(bool drawing) { drawing_ = drawing; }
    /// The area that the node's drawing goes to, whether any of it is stretched, the clip under which it draws, and
    /// the area whose pixels it replaces, if that is asked.
    void record(Rect& into, bool& stretched, const Rect& clip, Cover* cover) {
        // The pointers lead into the record of the node that is about to draw, so this must be
        // called before each draw or drawOver.
        into_ = &into;
        stretched_ = &stretched;
        cover_ = cover;
        // The clip in pixels is kept, since many nodes in a row share one clip.
        if (clip != clip_) {
            clip_ = clip;
            clipPixels_ = out_.clipArea(clip);
        }
    }

    std::optional<Size> imageSize(const std::string& path) override { return out_.imageSize(path); }
    double advance(char32_t character, bool bold) override { return out_.advance(character, bold); }
    void forgetImages() override { out_.forgetImages(); }
    bool keepsFrame() const override { return out_.keepsFrame(); }
    Rect pixelArea(const Rect& windowArea) const override { return out_.pixelArea(windowArea); }
    Rect clipArea(const Rect& clip) const override { return out_.clipArea(clip); }
    void beginFrame(std::span<const Rect> areas) override { out_.beginFrame(areas); }
    void endFrame() override { out_.endFrame(); }
    void confine(const Rect& area) override { out_.confine(area); }
    void setClip(const Rect& windowArea) override {
        if (drawing_) out_.setClip(windowArea);
    }

    // A fill adds to the noted area, but neither counts as stretched nor gives a cover.
    void fill(const Rect& area, Color color, const Paint& paint) override {
        note(paint.transform.bounds(area));
        if (drawing_) out_.fill(area, color, paint);
    }
    void drawPicture(const Picture& picture, const Rect& area, const Paint& paint, double share) override {
        // A picture without a path or with no share shown adds nothing to the area.
        if (!picture.path.empty() && share > 0) {
            note(out_.paintedArea(picture, area, paint, share));
            *stretched_ = *stretched_ || out_.stretches(area, paint);
        }
        if (drawing_) out_.drawPicture(picture, area, paint, share);
        // Only a picture shown in full can hide what lies behind it.
        if (cover_ && share >= 1) keepLarger(out_.coverOf(picture, area, paint, clip_));
    }
    void drawText(std::string_view text, const TextStyle& style, Vec2 pen, const Paint& paint) override {
        // As the renderer does, a line that cannot reach the clip is not typeset.
        const Rect longestLine{pen.x, pen.y - style.size, style.size * static_cast<double>(text.size()),
                               2 * style.size};
        // The box is a generous guess, one font size wide for each byte of the text, so that the
        // costlier measuring is left out for lines far from the clip.
        if (!out_.pixelArea(paint.transform.bounds(longestLine)).meets(clipPixels_)) return;
        const Rect area = out_.textArea(text, style, pen, paint);
        note(paint.transform.bounds(area));
        *stretched_ = *stretched_ || out_.stretches(area, paint);
        if (drawing_) out_.drawText(text, style, pen, paint);
    }
    Rect textArea(std::string_view text, const TextStyle& style, Vec2 pen, const Paint& paint) override {
        return out_.textArea(text, style, pen, paint);
    }
    Rect paintedArea(const Picture& picture, const Rect& area, const Paint& paint, double share) override {
        return out_.paintedArea(picture, area, paint, share);
    }
    bool stretches(const Rect& area, const Paint& paint) const override { return out_.stretches(area, paint); }
    Cover coverOf(const Picture& picture, const Rect& area, const Paint& paint, const Rect& clip) override {
        return out_.coverOf(picture, area, paint, clip);
    }
    void hideUnder(const Cover* later) override {
        if (drawing_) out_.hideUnder(later);
    }

private:
    /// Of the covers of a node's pictures, the largest whole area and the most pixels.
    void keepLarger(Cover cover) {
        // The two halves are chosen separately and may come from different pictures.
        if (cover.whole.area() > cover_->whole.area()) cover_->whole = cover.whole;
        if (cover.pixels && cover.around.area() > cover_->around.area()) {
            cover_->around = cover.around;
            cover_->pixels = std::move(cover.pixels);
        }
    }

    // What lies outside the clip is cut off, so that unseen parts do not cause repainting.
    void note(const Rect& box) {
        if (box.empty()) return;
        *into_ = into_->united(out_.pixelArea(box).intersection(clipPixels_));
    }

    Graphics& out_;
    bool drawing_ = false;
    Rect* into_ = nullptr;
    bool* stretched_ = nullptr;
    Cover* cover_ = nullptr;
    Rect clip_;
    Rect clipPixels_;
};

Director::Director(Graphics& graphics, Resources& resources, Size windowSize)
    : graphics_(graphics),
      resources_(resources),
      windowSize_(windowSize),
      atlases_(std::make_unique<Atlases>(resources)),
      input_(std::make_unique<Input>(*this)),
      layouts_(std::make_unique<Layouts>(*this, resources)),
      tracer_(std::make_unique<Tracer>(graphics)) {
    // From here on there is at least one scene, as popScene keeps the last.
    pushScene();
}

// Defined here, where the classes behind the unique pointers are complete.
Director::~Director() = default;

Node& Director::pushScene() {
    scenes_.push_back(make());
    scene().setSize(windowSize_);
    // The records of a new scene say nothing about what the window shows, so the whole window has
    // to be drawn.
    invalidate();
    return scene();
}

void Director::popScene() {
    if (scenes_.size() == 1) return;
    retire(std::move(scenes_.back()));
    scenes_.pop_back();
    invalidate();
}

// Collecting comes first because callbacks may add or remove nodes and actions, which would
// disturb a walk over the live lists. An action started by a callback waits for the next update.
// Scenes below the top one stand still.
void Director::update(double seconds) {
    time_ += seconds;
    retired_.clear();

    DueActions due;
    collectActions(scenes_.back(), due);
    for (const auto& [node, running] : due) {
        // An action that ran earlier in this loop may have stopped this one or taken its node out.
        if (running->stopped || !node->running()) continue;
        // Stays false if the guarded call ends early, and then the action is dropped.
        bool goesOn = false;
        guarded([&] { goesOn = !running->motion->advance(seconds, running->stopped); });
        if (!goesOn) std::erase(node->motions_, running);
    }
}

// Skips children without the `animated_` mark and renews the mark on the way back: it stays where
// the node or something below it has an action. An action under an unmarked node is not found, so
// the mark must reach up through all ancestors when one starts.
void Director::collectActions(const NodePtr& node, DueActions& due) {
    const std::size_t before = due.size();
    for (const auto& running : node->motions_) due.emplace_back(node, running);
    for (const NodePtr& child : node->children_) {
        if (child->animated_) collectActions(child, due);
    }
    node->animated_ = due.size() > before;
}

// Nothing means that no action is waiting, so time alone calls for no update.
std::optional<double> Director::secondsToNextUpdate() const {
    const double quiet = quietFor(scene(), true);
    return std::isinf(quiet) ? std::nullopt : std::optional(std::max(0.0, quiet));
}

// A hidden node hides its children too. Their actions still run, but need attention only when they
// end or move on.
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
    Node& root = scene();
    // Damage can be repaired only on top of the last frame, so the graphics must still hold it.
    if (!whole_ && graphics_.keepsFrame()) {
        tracer_->start(false);
        survey(root, {}, root.ownBox(), false);
        const std::vector<Rect> areas = mergedDamage();
        if (!areas.empty()) {
            ++partialFrames_;
            graphics_.beginFrame(areas);
            for (const Rect& area : areas) {
                graphics_.confine(area);
                // Makes the first node in each area set its clip again after `confine`.
                clipSet_.reset();
                redraw(area);
            }
            graphics_.confine({});
            graphics_.endFrame();
        }
        // The survey or the merging may have found too much damage and called for a whole frame,
        // which then follows in the same call.
        if (!whole_) return;
    }
    ++wholeFrames_;
    // While this is set, `damage` returns at once, since the frame repaints everything anyway.
    whole_ = true;
    graphics_.beginFrame({});
    graphics_.setClip(root.ownBox());
    tracer_->start(true);
    drawingAll_ = true;
    survey(root, {}, root.ownBox(), false);
    drawingAll_ = false;
    whole_ = false;
    // Whatever was noted before or during this frame is now on the window and must not count for
    // the next one.
    damage_.clear();
    stretched_.clear();
    damagedArea_ = 0;
    graphics_.endFrame();
}

// Walks the tree in drawing order and renews each node's record. `outer` carries the transform and
// opacity of the parent, and `cullable` says that the parent clips. In a whole frame the same walk
// also draws.
void Director::survey(Node& node, const Paint& outer, const Rect& clip, bool cullable) {
    Node::Drawn& drawn = node.drawn_;
    if (!node.visible() || node.opacity() == 0) return vanish(node);
    const Paint paint{outer.transform * node.localTransform(), outer.alpha * node.opacity() / Node::kOpaque};
    const Rect box = paint.transform.bounds(node.ownBox());
    // A box without size is not culled, since its children may still be seen. A row 30 away from
    // the clip is kept because of the overhang, and one 50 away vanishes.
    if (cullable && !box.empty() && box.grown(kOverhang).intersection(clip).empty()) return vanish(node);

    // Any of these changes the node's pixels. Without them, the measurements from the last frame
    // are kept and the node is not asked to draw.
    const bool moved = node.changed_ || !drawn.shown || drawn.transform != paint.transform ||
                       drawn.alpha != paint.alpha || drawn.clip != clip;
    // A whole frame measures everything that it draws.
    const bool measure = moved || drawingAll_;
    node.changed_ = false;
    // Must be read before the record is overwritten, as this is the area to clean.
    const Rect before = drawn.shown ? drawn.own : Rect{};
    const Rect keptOwn = measure ? Rect{} : drawn.own;
    Cover keptCover = measure ? Cover{} : std::move(drawn.cover);
    drawn = {paint.transform, paint.alpha, clip, keptOwn, {}, true, !measure && drawn.stretched, std::move(keptCover)};

    const Paint inner{paint.transform.shifted(node.childOffset()), paint.alpha};
    const Rect innerClip = node.clips() ? clip.intersection(box) : clip;
    Rect below;
    const auto surveyChildren = [&](auto first, auto last) {
        if (first == last) return;
        // Nothing below can be seen, but what was seen before must still be erased.
        if (innerClip.empty()) {
            std::for_each(first, last, [&](const NodePtr& child) { vanish(*child); });
            return;
        }
        // The clip is set only when the walk really draws, and put back for the node's own
        // drawing.
        if (drawingAll_ && node.clips()) graphics_.setClip(innerClip);
        std::for_each(first, last, [&](const NodePtr& child) {
            survey(*child, inner, innerClip, node.clips());
            below = below.united(child->drawn_.all);
        });
        if (drawingAll_ && node.clips()) graphics_.setClip(clip);
    };
    // Relies on the children being sorted by z order. Those below 0 are drawn behind the node, the
    // others in front of it.
    const auto inFront = std::ranges::lower_bound(node.children(), 0, {}, &Node::zOrder);
    surveyChildren(node.children().begin(), inFront);
    if (measure) {
        tracer_->record(drawn.own, drawn.stretched, clip, &drawn.cover);
        node.draw(*tracer_, paint);
    }
    surveyChildren(inFront, node.children().end());
    if (measure) {
        // No cover is asked for here: the one in the record belongs to `draw`, and `redraw` treats
        // it so.
        tracer_->record(drawn.own, drawn.stretched, clip, nullptr);
        node.drawOver(*tracer_, paint);
    }
    drawn.all = drawn.own.united(below);
    if (drawn.stretched && !drawn.own.empty()) stretched_.push_back(&node);
    // The old place has to be cleared and the new one painted.
    if (moved) {
        damage(before);
        damage(drawn.own);
    }
}

// The area of the whole subtree is damaged at once. The children add their own areas, which mostly
// lie inside it and then merge without waste. A node that is not shown has nothing to erase, so a
// second call does nothing.
void Director::vanish(Node& node) {
    if (!node.drawn_.shown) return;
    damage(node.drawn_.all);
    node.drawn_.shown = false;
    for (const NodePtr& child : node.children()) vanish(*child);
}

void Director::erase(Node& node) {
    if (!node.drawn_.shown) return;
    vanish(node);
    // The damage waits for the next draw, and without a request there might not be one soon.
    requestFrame();
}

// Areas count in full even if they overlap. For a window of 1000 by 500, a sum above 2,000,000
// gives up on single areas and draws everything.
void Director::damage(const Rect& area) {
    if (whole_ || area.empty()) return;
    damagedArea_ += area.area();
    if (damagedArea_ > kMostDamageCounted * scene().ownBox().area()) {
        invalidate();
        damage_.clear();
        return;
    }
    for (Rect& known : damage_) {
        // Joins the first rectangle that is near enough. Two 50 by 50 boxes side by side with a
        // gap of 20 waste 1000 of the 4096 allowed, so they become one.
        if (wasteOfMerging(known, area) < kMergeWaste) {
            known = known.united(area);
            return;
        }
    }
    damage_.push_back(area);
}

std::vector<Rect> Director::mergedDamage() {
    // Both lists are emptied first, so that the early returns leave nothing behind for the next
    // frame.
    std::vector<Rect> areas = std::exchange(damage_, {});
    const std::vector<const Node*> stretched = std::exchange(stretched_, {});
    damagedArea_ = 0;
    if (whole_) return {};
    const Rect window = graphics_.pixelArea(scene().ownBox());
    // Until no two overlap, since each is cleared before anything is drawn, and no more than a few.
    const auto merge = [&areas] {
        // Each round joins the cheapest pair. Overlapping pairs count as -1 and go first; separate
        // ones are joined only while there are too many rectangles.
        for (bool merged = true; merged;) {
            merged = false;
            std::size_t first = 0;
            std::size_t second = 0;
            double least = HUGE_VAL;
            for (std::size_t i = 0; i < areas.size(); ++i) {
                for (std::size_t j = i + 1; j < areas.size(); ++j) {
                    const double waste = areas[i].meets(areas[j]) ? -1 : wasteOfMerging(areas[i], areas[j]);
                    if (waste < least) {
                        least = waste;
                        first = i;
                        second = j;
                    }
                }
            }
            if (least < 0 || (areas.size() > kMostAreas && least < HUGE_VAL)) {
                areas[first] = areas[first].united(areas[second]);
                areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
                merged = true;
            }
        }
    };
    // A stretched drawing that an area would cut joins it whole.
    for (bool grown = true; grown;) {
        // Has to be repeated, because an area that has grown may now overlap another or cut a
        // further stretched drawing.
        merge();
        grown = false;
        for (const Node* node : stretched) {
            for (Rect& area : areas) {
                const Rect own = node->drawn_.own.intersection(window);
                // Nothing to do if the drawing does not touch the area or already lies inside it.
                if (!own.meets(area) || area.united(own) == area) continue;
                area = area.united(own);
                grown = true;
            }
        }
    }
    double area = 0;
    for (Rect& each : areas) {
        each = each.intersection(window);
        area += each.area();
    }
    std::erase_if(areas, [](const Rect& each) { return each.empty(); });
    // The rectangles no longer overlap, so their sum is the true area. In a window of 1000 by 500,
    // more than 250,000 leads to a whole frame.
    if (area > kMostShareDrawn * window.area()) {
        invalidate();
        return {};
    }
    return areas;
}

// Saves setting the same clip again for neighbouring nodes. It holds only as long as clips in a
// partial frame go through here.
void Director::clipTo(const Rect& area) {
    if (clipSet_ == area) return;
    clipSet_ = area;
    graphics_.setClip(area);
}

// Visits what meets the area in the order of drawing: children behind, the node, children in
// front, then what it draws over them. It reads the records, so the survey must have run before.
template <class Visit>
void Director::eachDrawing(const Node& node, const Rect& area, Visit& visit) {
    const Node::Drawn& drawn = node.drawn_;
    if (!drawn.shown || !drawn.all.meets(area)) return;
    const bool own = drawn.own.meets(area);
    const auto throughChildren = [&](auto first, auto last) {
        std::for_each(first, last, [&](const NodePtr& child) { eachDrawing(*child, area, visit); });
    };
    const auto inFront = std::ranges::lower_bound(node.children(), 0, {}, &Node::zOrder);
    throughChildren(node.children().begin(), inFront);
    if (own) visit(node, false);
    throughChildren(inFront, node.children().end());
    if (own) visit(node, true);
}

// Walks the same drawings twice. The first walk numbers them and finds what hides others, and the
// second draws. If 3 of 5 covers the area and 4 hides part of it with its pixels, then 1 and 2 are
// left out, 3 is drawn just where 4 does not hide it, and 4 and 5 follow normally.
void Director::redraw(const Rect& area) {
    int drawings = 0;
    int lastCovering = 0;
    // The drawing whose pixels hide most of the area from those before it.
    int hiding = 0;
    Cover hider;
    const auto findCovers = [&](const Node& node, bool over) {
        // Counts both kinds of visit, as the second walk does, or the numbers would not match.
        ++drawings;
        const Cover& cover = node.drawn_.cover;
        if (over) return;
        if (!cover.whole.empty() && cover.whole.intersection(area) == area) {
            lastCovering = drawings;
            // An earlier hider is of no use now, as the drawings that it would hide are left out
            // altogether.
            hiding = 0;
            hider = {};
        } else if (cover.pixels && cover.around.intersection(area).area() > hider.around.intersection(area).area()) {
            hiding = drawings;
            hider = cover;
        }
    };
    eachDrawing(scene(), area, findCovers);
    if (hiding) graphics_.hideUnder(&hider);
    int drawing = 0;
    const auto draw = [&](const Node& node, bool over) {
        if (++drawing < lastCovering) return;
        // The hiding drawing itself and all after it must be drawn without the restriction.
        if (drawing == hiding) graphics_.hideUnder(nullptr);
        const Node::Drawn& drawn = node.drawn_;
        const Paint paint{drawn.transform, drawn.alpha};
        clipTo(drawn.clip);
        over ? node.drawOver(graphics_, paint) : node.draw(graphics_, paint);
    };
    eachDrawing(scene(), area, draw);
}

// Draws the scene to another output and leaves the records and the damage alone, so the next
// partial frame is not affected.
void Director::drawWhole(Graphics& graphics) const {
    graphics.beginFrame({});
    graphics.setClip(scene().ownBox());
    drawNode(graphics, scene(), {}, scene().ownBox(), false);
    graphics.endFrame();
}

// Uses the areas from the last survey. A node comes before its children in the list, even before
// those that are drawn behind it.
std::vector<std::pair<const Node*, Rect>> Director::drawnAt(Vec2 point) const {
    std::vector<std::pair<const Node*, Rect>> found;
    const auto visit = [&](const auto& self, const Node& node) -> void {
        if (!node.drawn_.shown || !node.drawn_.all.contains(point)) return;
        if (node.drawn_.own.contains(point)) found.emplace_back(&node, node.drawn_.own);
        for (const NodePtr& child : node.children()) self(self, *child);
    };
    visit(visit, scene());
    return found;
}

// Follows the same order, clips and culling as `survey`, but keeps no records. A change to these
// rules in one of them is needed in the other too, or their pictures differ.
void Director::drawNode(Graphics& graphics, const Node& node, const Paint& outer, const Rect& clip,
                        bool cullable) const {
    if (!node.visible() || node.opacity() == 0) return;
    const Paint paint{outer.transform * node.localTransform(), outer.alpha * node.opacity() / Node::kOpaque};
    const Rect box = paint.transform.bounds(node.ownBox());
    if (cullable && !box.empty() && box.grown(kOverhang).intersection(clip).empty()) return;

    const Paint inner{paint.transform.shifted(node.childOffset()), paint.alpha};
    const Rect innerClip = node.clips() ? clip.intersection(box) : clip;
    const auto drawChildren = [&](auto first, auto last) {
        if (first == last || innerClip.empty()) return;
        if (node.clips()) graphics.setClip(innerClip);
        std::for_each(first, last,
                      [&](const NodePtr& child) { drawNode(graphics, *child, inner, innerClip, node.clips()); });
        if (node.clips()) graphics.setClip(clip);
    };
    const auto inFront = std::ranges::lower_bound(node.children(), 0, {}, &Node::zOrder);
    drawChildren(node.children().begin(), inFront);
    node.draw(graphics, paint);
    drawChildren(inFront, node.children().end());
    node.drawOver(graphics, paint);
}

}  // namespace engine
