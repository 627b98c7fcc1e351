/*
 * Holds one list of spans in which a widget is a span with a box and no text. Changes to the
 * spans, the alignment or the width end in `arrange`, which rebuilds the layout, takes the node's
 * size from it and then moves the child widgets to the places the layout gave them.
 */
#include "engine/widgets/RichText.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace engine {
namespace {

TextSpan spanOf(const TextRun& run) {
    return {run.text, {run.size, run.color}};
}

}  // namespace

RichText::RichText(Director& director, double wrapWidth, const TextRuns& runs) : Node(director), wrapWidth_(wrapWidth) {
    setAnchor({0, 1});
    append(runs);
}

std::string RichText::text() const {
    std::string joined;
    for (const TextSpan& span : spans_) joined += span.text;
    return joined;
}

// Widgets come back as runs with empty text, so the indices agree with those of `replaceRun`.
TextRuns RichText::runs() const {
    TextRuns runs;
    for (const TextSpan& span : spans_) runs.push_back({span.text, span.style.size, span.style.color});
    return runs;
}

RichText& RichText::setRuns(const TextRuns& runs) {
    spans_.clear();
    // The list is emptied before the first widget is removed, so nothing that runs during a
    // removal finds the old handles. A handle may already be empty if its widget has gone.
    for (const Handle<>& widget : std::exchange(widgets_, {})) {
        if (widget) widget->remove();
    }
    return append(runs);
}

RichText& RichText::append(const TextRuns& runs) {
    for (const TextRun& run : runs) spans_.push_back(spanOf(run));
    return arrange();
}

RichText& RichText::appendWidget(NodePtr widget) {
    const Rect box = widget->boxInParent();
    // A box width of 0 marks a text span in `arrange`, so even a widget without width gets 1.
    spans_.push_back({"", {}, {std::max(1.0, box.width), box.height}});
    widgets_.emplace_back(addChild(std::move(widget)).setAnchor({0, 0}));
    return arrange();
}

RichText& RichText::replaceRun(std::size_t index, const TextRun& run) {
    spans_.at(index) = spanOf(run);
    return arrange();
}

RichText& RichText::setAlign(Align align) {
    align_ = align;
    return arrange();
}

Node& RichText::setSize(Size size) {
    wrapWidth_ = size.width;
    return arrange();
}

RichText& RichText::arrange() {
    layout_ = TextLayout(director().graphics(), spans_, wrapWidth_, align_);
    // Has to come before the loop: the layout counts from the top, and the widgets' positions are
    // raised by the new height.
    Node::setSize({wrapWidth_ > 0 ? wrapWidth_ : textSize().width, textSize().height});
    auto widget = widgets_.begin();
    for (const TextLayout::Fragment& fragment : layout_.fragments()) {
        if (spans_[fragment.span].box.width == 0 || widget == widgets_.end()) continue;
        // The iterator moves on even when the widget has gone, so that later widgets still meet
        // their own fragments.
        if (Node* node = widget++->get()) node->setPosition(fragment.pen + Vec2{0, size().height});
    }
    invalidate();
    return *this;
}

void RichText::draw(Graphics& graphics, const Paint& paint) const {
    layout_.draw(graphics, {0, size().height}, paint);
}

}  // namespace engine
