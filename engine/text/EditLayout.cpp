/*
 * Finds the place of every caret position in a text. The constructor lets `TextLayout` break the
 * lines, then adds up character widths along each, one entry per position in `x_` and
 * `lineIndex_`. The queries only read these.
 */
#include "engine/text/EditLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/text/Utf8.h"

namespace engine {

EditLayout::EditLayout(Graphics& graphics, std::u32string_view text, const TextStyle& style, double wrapWidth) {
    // A closing space gives the position after the last character a line even when the text is empty or ends in
    // "\n", and it never wraps.
    const TextSpan span{encodeUtf8(std::u32string(text) + U' '), style};
    const TextLayout layout(graphics, {&span, 1}, wrapWidth, Align::Start);
    const std::vector<TextLayout::Line>& laidOut = layout.lines();
    size_ = layout.size();
    for (std::size_t number = 0; number < laidOut.size(); ++number) {
        const TextLayout::Line& line = laidOut[number];
        const bool last = number + 1 == laidOut.size();
        // For "ab\ncd" the lines start at 0 and 3, so they hold positions 0 to 2 and 3 to 5.
        const std::size_t lastPosition = last ? text.size() : laidOut[number + 1].first - 1;
        const bool wraps = !last && text[lastPosition] != '\n';
        double x = line.left;
        for (std::size_t index = line.first; index <= lastPosition; ++index) {
            x_.push_back(x);
            lineIndex_.push_back(number);
            // The last line ends at text.size(), where there is no character to measure.
            if (index < lastPosition || wraps) x += widthOf(graphics, text[index], style);
        }
        const std::size_t end = wraps ? lastPosition + 1 : lastPosition;
        lines_.push_back({line.first, lastPosition, end, x, line.top, line.height, line.baseline});
    }
}

double EditLayout::rightOf(std::size_t index) const {
    const Line& line = lineOf(index);
    // After a wrap the next `x_` belongs to the line below.
    return index < line.last ? x_[index + 1] : line.right;
}

std::size_t EditLayout::nearest(Vec2 point) const {
    // y falls going down: the first line whose bottom lies below the point wins, or else the last
    // line.
    const auto below = std::ranges::find_if(lines_, [&](const Line& line) { return point.y > line.top - line.height; });
    const Line& line = below == lines_.end() ? lines_.back() : *below;
    std::size_t best = line.first;
    for (std::size_t index = line.first; index <= line.last; ++index) {
        if (std::abs(x_[index] - point.x) < std::abs(x_[best] - point.x)) best = index;
    }
    return best;
}

}  // namespace engine
