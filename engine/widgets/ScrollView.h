#pragma once

#include "engine/widgets/Image.h"

namespace engine {

/// A window on a longer area, moved by dragging and by the wheel. Children stand in the coordinates of that area,
/// whose lower left corner is (0, 0).
class ScrollView : public Panel {
public:
    explicit ScrollView(Director& director);

    std::string_view kind() const override { return "scroll-view"; }
    bool horizontal() const { return horizontal_; }
    ScrollView& setHorizontal(bool horizontal);
    /// Whether a drag may pull the area past its ends, from where it springs back.
    ScrollView& setBounce(bool bounce);

    /// The area's height (its width when horizontal); never less than the view's.
    double contentLength() const;
    void setContentLength(double length);
    /// How far the view has moved from the top (the left), from 0 to `range`.
    double scrolled() const { return scrolled_; }
    double range() const { return contentLength() - viewLength(); }
    void scrollTo(double distance);
    void scrollToTop() { scrollTo(0); }
    void scrollToBottom() { scrollTo(range()); }
    /// Scrolls as little as brings a descendant into view.
    void reveal(const Node& node);
    /// Called whenever the view has moved.
    void setScrollHandler(std::function<void()> handler) { scrollHandler_ = std::move(handler); }

    // The pointer, through `Input`.
    void drag(Vec2 step);
    void letGo();

    Vec2 childOffset() const override;
    void drawOver(Graphics& graphics, const Paint& paint) const override;

protected:
    NodePtr copy() const override { return std::make_shared<ScrollView>(*this); }
    void resized() override { setContentLength(contentLength_); }

private:
    double viewLength() const { return horizontal_ ? size().width : size().height; }
    void moveTo(double distance);

    std::function<void()> scrollHandler_;
    bool horizontal_ = false;
    bool bounce_ = true;
    double contentLength_ = 0;
    double scrolled_ = 0;
    // The drag's speed in units a second, measured over the stretch since `sampleTime_`.
    double speed_ = 0;
    double sampleTime_ = 0;
    double sampleStart_ = 0;
};

/// A scroll view that lines its visible children up, in one column or several, or side by side. It follows their
/// sizes by itself.
class ListView : public ScrollView {
public:
    using ScrollView::ScrollView;

    std::string_view kind() const override { return "list-view"; }
    ListView& setGap(double gap);
    /// The width is shared equally; each child is centred in its column.
    ListView& setColumns(int columns);
    /// Room before the first and after the last child.
    ListView& setPadding(double padding);

    /// Children hang from the top, so that a new one moves no other.
    Vec2 childOffset() const override;

protected:
    NodePtr copy() const override { return std::make_shared<ListView>(*this); }
    void childAdded(Node& child) override;
    void childrenChanged() override;
    void resized() override { childrenChanged(); }

private:
    void place(Node& child);

    double gap_ = 0;
    double padding_ = 0;
    int columns_ = 1;
    int placed_ = 0;
    double lineStart_ = 0;
    double lineEnd_ = 0;
};

}  // namespace engine
