#pragma once

#include "engine/TextRun.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// Runs of text and small widgets that flow together, anchored at the top left corner. It is always laid out: its
/// height is that of its lines, and its width is the wrap width or, without one, that of the widest line.
class RichText : public Node {
public:
    explicit RichText(Director& director, double wrapWidth = 0, const TextRuns& runs = {});

    std::string_view kind() const override { return "rich-text"; }
    std::string text() const override;
    TextRuns runs() const;
    /// The room that the lines really take.
    Size textSize() const { return layout_.size(); }

    RichText& setRuns(const TextRuns& runs);
    RichText& append(const TextRuns& runs);
    /// The widget becomes a child and takes its place in the line.
    RichText& appendWidget(NodePtr widget);
    /// Counted from 0 over runs and widgets.
    RichText& replaceRun(std::size_t index, const TextRun& run);
    RichText& setAlign(Align align);
    /// Only the width counts; it becomes the wrap width.
    Node& setSize(Size size) override;

    void draw(Graphics& graphics, const Paint& paint) const override;

protected:
    NodePtr copy() const override { return std::make_shared<RichText>(*this); }

private:
    RichText& arrange();

    std::vector<TextSpan> spans_;
    /// The widgets of the spans that are boxes, in their order.
    std::vector<Handle<>> widgets_;
    double wrapWidth_;
    Align align_ = Align::Start;
    TextLayout layout_;
};

}  // namespace engine
