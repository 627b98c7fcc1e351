#pragma once

#include <string_view>
#include <vector>

#include "engine/text/TextLayout.h"

namespace engine {

/// A text being edited, laid out in one style, with the place of every caret position: before each character and
/// after the last. Coordinates start at the top left corner, as those of `TextLayout` do.
class EditLayout {
public:
    struct Line {
        /// The caret positions on the line run from `first` to `last`; a line that wraps hands its end to the next.
        std::size_t first;
        std::size_t last;
        /// Its characters run from `first` to before this; a "\n" is none.
        std::size_t end;
        /// Where its last character ends.
        double right;
        double top;
        double height;
        double baseline;
    };

    EditLayout() = default;
    /// The text has no control characters but "\n". Lines wrap at `wrapWidth` when it is above 0.
    EditLayout(Graphics& graphics, std::u32string_view text, const TextStyle& style, double wrapWidth);

    const std::vector<Line>& lines() const { return lines_; }
    const Line& lineOf(std::size_t index) const { return lines_[lineIndex_[index]]; }
    /// Where the caret stands before the character of that index.
    double x(std::size_t index) const { return x_[index]; }
    /// Where the character of that index ends.
    double rightOf(std::size_t index) const;
    /// The caret position nearest to the point.
    std::size_t nearest(Vec2 point) const;
    Size size() const { return size_; }

private:
    std::vector<Line> lines_;
    std::vector<double> x_;
    std::vector<std::size_t> lineIndex_;
    Size size_;
};

}  // namespace engine
