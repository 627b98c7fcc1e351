/*
 * Turns drags, throws and direct calls into one number, `scrolled_`, from which `childOffset`
 * shifts the children and `drawOver` places the thumb. Changes of that number go through `moveTo`,
 * which also tells the scroll handler. `drag` samples the speed that `letGo` turns into a glide,
 * and a new drag or `scrollTo` stops that glide. `ListView` adds the placing of children and
 * derives the content length from where the last line ends.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"

namespace engine {
namespace {

// Lets `scrollTo` and `drag` stop the glide without touching other actions of the node.
constexpr int kGlideTag = -1;
constexpr double kResistancePastEnd = 0.35;
constexpr double kSpeedSampleSeconds = 0.04;
/// A finger that has rested this long throws nothing.
constexpr double kRestSeconds = 0.12;
constexpr double kGlideSeconds = 0.5;
constexpr double kSpringSeconds = 0.2;

constexpr Color kThumbColor{200, 160, 90};
constexpr double kThumbAlpha = 0.6;
constexpr double kThumbWidth = 4;
constexpr double kShortestThumb = 30;

}  // namespace

ScrollView::ScrollView(Director& director) : Panel(director) {
    setClips(true).setTouchable(true);
}

ScrollView& ScrollView::setHorizontal(bool horizontal) {
    horizontal_ = horizontal;
    // The view's length is now taken along the other axis, so the range has to be checked again; a
    // list also places its children anew.
    resized();
    return *this;
}

ScrollView& ScrollView::setBounce(bool bounce) {
    bounce_ = bounce;
    return *this;
}

double ScrollView::contentLength() const {
    return std::max(contentLength_, viewLength());
}

void ScrollView::setContentLength(double length) {
    // The length is stored as given, even if shorter than the view; `contentLength` raises it when
    // read, so it still holds after the view changes size.
    change(contentLength_, length);
    if (scrolled_ > range()) scrollToBottom();
}

void ScrollView::scrollTo(double distance) {
    stopAction(kGlideTag);
    moveTo(std::clamp(distance, 0.0, range()));
}

// Does not clamp, since a bouncing drag and its spring back pass through distances outside the
// range.
void ScrollView::moveTo(double distance) {
    if (distance == scrolled_) return;
    change(scrolled_, distance);
    if (scrollHandler_) scrollHandler_();
}

void ScrollView::reveal(const Node& node) {
    const Vec2 centre = fromWindow(node.windowBox().centre());
    const double middle = horizontal_ ? centre.x : size().height - centre.y;
    const double half = std::min(horizontal_ ? node.size().width : node.size().height, viewLength()) / 2;
    // In a view 400 long, a node 100 long with its middle at 430 is clamped to 350, so the view
    // scrolls by 80. A node already in full view gives 0. `half` is capped at half the view, which
    // keeps the clamp's bounds in order and centres a node that is too long.
    scrollTo(scrolled_ + middle - std::clamp(middle, half, viewLength() - half));
}

void ScrollView::drag(Vec2 step) {
    stopAction(kGlideTag);
    const double sinceSample = director().time() - sampleTime_;
    if (sinceSample >= kSpeedSampleSeconds) {
        // Measured before this step is applied, over at least 0.04 seconds, so that a single jerky
        // event does not decide the throw.
        speed_ = sinceSample > kRestSeconds ? 0 : (scrolled_ - sampleStart_) / sinceSample;
        sampleTime_ = director().time();
        sampleStart_ = scrolled_;
    }
    const double way = horizontal_ ? -step.x : step.y;
    const bool pastEnd = scrolled_ + way < 0 || scrolled_ + way > range();
    // The whole step is slowed if it would end outside: from 5, a step of -10 leads to 5 - 3.5 =
    // 1.5.
    const double next = scrolled_ + way * (pastEnd && bounce_ ? kResistancePastEnd : 1);
    moveTo(bounce_ ? next : std::clamp(next, 0.0, range()));
}

void ScrollView::letGo() {
    const double from = scrolled_;
    const bool pastEnd = from < 0 || from > range();
    // Half the way that the full speed would cover in the glide's time, as the glide slows down:
    // 800 units a second give 200. Past an end nothing is thrown, and the clamp below yields the
    // spring back.
    const double thrown = pastEnd || director().time() - sampleTime_ > kRestSeconds ? 0 : speed_ * kGlideSeconds / 2;
    const double to = std::clamp(from + thrown, 0.0, range());
    if (to == from) return;
    // The range is read at each step because the content may shrink during the glide.
    const auto glide = [this, from, to](Node&, double share) { moveTo(std::lerp(from, std::min(to, range()), share)); };
    run(action::tween(pastEnd ? kSpringSeconds : kGlideSeconds, ease::sineOut, glide), kGlideTag);
}

Vec2 ScrollView::childOffset() const {
    // With content of 1000 in a view of 400, the offset runs from -600 at the top to 0 at the
    // bottom.
    return horizontal_ ? Vec2{-scrolled_, 0} : Vec2{0, scrolled_ - range()};
}

void ScrollView::drawOver(Graphics& graphics, const Paint& paint) const {
    // Also keeps the division by the range below from meeting zero.
    if (range() < 1) return;
    const double length = std::max(kShortestThumb, viewLength() * viewLength() / contentLength());
    // A view of 400 on 1000 has a thumb of 160; scrolled 300 of 600, it starts at 240 * 0.5 = 120.
    // The clamp holds it in the view during a bounce.
    const double start = (viewLength() - length) * std::clamp(scrolled_ / range(), 0.0, 1.0);
    const Rect thumb = horizontal_
                           ? Rect{start, 0, length, kThumbWidth}
                           : Rect{size().width - kThumbWidth, size().height - start - length, kThumbWidth, length};
    graphics.fill(thumb, kThumbColor, {paint.transform, paint.alpha * kThumbAlpha});
}

ListView& ListView::setGap(double gap) {
    gap_ = gap;
    childrenChanged();
    return *this;
}

ListView& ListView::setColumns(int columns) {
    // `place` divides by the column count, so it must be at least 1.
    columns_ = std::max(1, columns);
    childrenChanged();
    return *this;
}

ListView& ListView::setPadding(double padding) {
    padding_ = padding;
    childrenChanged();
    return *this;
}

Vec2 ListView::childOffset() const {
    return horizontal() ? Vec2{-scrolled(), 0} : Vec2{0, size().height + scrolled()};
}

void ListView::childAdded(Node& child) {
    // Only a child added at the end can continue from the stored line; a first child or one put in
    // between needs the count from the start.
    if (children().size() == 1 || children().back().get() != &child) return childrenChanged();
    place(child);
    setContentLength(lineEnd_ + padding_);
}

void ListView::childrenChanged() {
    placed_ = 0;
    lineEnd_ = 0;
    for (const NodePtr& child : children()) place(*child);
    setContentLength(lineEnd_ + padding_);
}

// Depends on the counters left by the previous child, so children must come in order. Two columns,
// padding 10, gap 5 and heights 40, 60 and 30 put the first line at 10 and the third child at 75,
// after the taller neighbour; the content ends at 105 + 10 = 115. Hidden children take no place.
void ListView::place(Node& child) {
    if (!child.visible()) return;
    const int column = placed_ % columns_;
    if (column == 0) lineStart_ = placed_ == 0 ? padding_ : lineEnd_ + gap_;
    ++placed_;

    const Rect box = child.boxInParent();
    const Vec2 corner = horizontal()
                            ? Vec2{lineStart_, (size().height - box.height) / 2}
                            : Vec2{size().width * (column + 0.5) / columns_ - box.width / 2, -lineStart_ - box.height};
    // Shifts by the difference between the wanted and the present corner, which works for whatever
    // anchor the child has.
    child.setPosition(child.position() + corner - Vec2{box.x, box.y});
    lineEnd_ = std::max(lineEnd_, lineStart_ + (horizontal() ? box.width : box.height));
}

}  // namespace engine
