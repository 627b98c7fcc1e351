#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/Graphics.h"

namespace engine {

enum class Align { Start, Centre, End };

/// The share of spare room that lies before something so aligned.
constexpr double shareBefore(Align align) {
    return align == Align::Start ? 0 : align == Align::Centre ? 0.5 : 1;
}

/// Text in one style or, when `box` has a width, room for something else that flows with the text.
struct TextSpan {
    std::string text;
    TextStyle style;
    Size box;
};

/// How far the character moves the pen in that style; "\n" takes no room.
double widthOf(Graphics& graphics, char32_t character, const TextStyle& style);

/// Spans broken into lines. Coordinates start at the top left corner, so every y is negative.
class TextLayout {
public:
    struct Line {
        /// Counted in the characters that are laid out: those of the spans without control characters but "\n",
        /// and one for each box.
        std::size_t first;
        double left;
        double top;
        double height;
        double baseline;
    };
    struct Fragment {
        std::size_t span;
        std::string text;
        TextStyle style;
        /// Of text, the start of the baseline; of a box, its lower left corner.
        Vec2 pen;
        double width;
    };

    TextLayout() = default;
    /// Lines break at "\n" and, with a `wrapWidth` above 0, between words. A closing "\n" adds no empty line.
    TextLayout(Graphics& graphics, std::span<const TextSpan> spans, double wrapWidth, Align align);

    /// The widest line and the height of all lines.
    Size size() const { return size_; }
    /// Whether a word had to be cut because it is wider than a line.
    bool cutsAWord() const { return cutsAWord_; }
    const std::vector<Fragment>& fragments() const { return fragments_; }
    const std::vector<Line>& lines() const { return lines_; }
    void draw(Graphics& graphics, Vec2 topLeft, const Paint& paint) const;

private:
    struct Glyph;
    static std::vector<Glyph> measure(Graphics& graphics, std::span<const TextSpan> spans);
    std::size_t lengthOfLine(std::span<const Glyph> glyphs, double wrapWidth);
    double addLine(std::span<const Glyph> line, std::size_t firstGlyph, std::span<const TextSpan> spans);

    std::vector<Fragment> fragments_;
    std::vector<Line> lines_;
    Size size_;
    bool cutsAWord_ = false;
};

/// A text in one style that wraps in a box and shrinks until it fits there.
class TextBlock {
public:
    std::string text;
    TextStyle style;
    Align align = Align::Centre;
    Align verticalAlign = Align::Centre;

    /// Without a box the text takes the room it needs. Call after changing a field.
    void fit(Graphics& graphics, std::optional<Rect> box);
    /// Where the lines stand.
    Rect area() const;
    /// Where the next character would go, on the baseline.
    Vec2 end() const;
    bool overflows() const { return overflows_; }
    void draw(Graphics& graphics, const Paint& paint) const { layout_.draw(graphics, topLeft_, paint); }

private:
    TextLayout layout_;
    Vec2 topLeft_;
    double spareWidth_ = 0;
    bool overflows_ = false;
};

}  // namespace engine
