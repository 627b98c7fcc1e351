/*
 * Breaks styled spans into lines and places them. Spans become glyphs; `lengthOfLine` cuts one
 * line at a time off the front, and `addLine` turns it into a `Line` and its fragments. Alignment
 * comes last, when the widest line is known. `TextBlock` repeats the whole layout with a smaller
 * font until the text fits, and its other methods rely on what `fit` stored.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Of the game's font, as shares of the font size.
constexpr double kLineHeight = 1.22;
constexpr double kDescent = 0.27;

constexpr double kLargestFont = 200;
constexpr double kSmallestFittedFont = 13;
/// Capitals and descenders take less than a line's height, so a box may be that much lower than its one line.
constexpr double kSpareLeading = 0.22;

constexpr char32_t kBox = 0xFFFC;
constexpr char32_t kFirstIdeograph = 0x2E80;

// `kBox` lies above `kFirstIdeograph`, so a line can also break after a box.
bool allowsBreakAfter(char32_t character) {
    return character == ' ' || character == '-' || character >= kFirstIdeograph;
}

double fontSizeOf(const TextStyle& style) {
    return std::clamp(style.size, 1.0, kLargestFont);
}

}  // namespace

double widthOf(Graphics& graphics, char32_t character, const TextStyle& style) {
    if (character == '\n') return 0;
    return graphics.advance(character == '\t' ? ' ' : character, style.bold) * fontSizeOf(style);
}

struct TextLayout::Glyph {
    char32_t character;
    std::size_t span;
    double advance;
    double fontSize;
};

TextLayout::TextLayout(Graphics& graphics, std::span<const TextSpan> spans, double wrapWidth, Align align) {
    const std::vector<Glyph> glyphs = measure(graphics, spans);
    std::vector<double> lineWidthOfFragment;
    std::vector<double> lineWidths;
    for (std::span<const Glyph> rest = glyphs; !rest.empty();) {
        // At least 1 while glyphs are left, or this loop would not end.
        const std::size_t length = lengthOfLine(rest, wrapWidth);
        const double width = addLine(rest.first(length), glyphs.size() - rest.size(), spans);
        lineWidthOfFragment.resize(fragments_.size(), width);
        lineWidths.push_back(width);
        size_.width = std::max(size_.width, width);
        rest = rest.subspan(length);
    }
    const double room = wrapWidth > 0 ? wrapWidth : size_.width;
    for (std::size_t i = 0; i < fragments_.size(); ++i) {
        fragments_[i].pen.x += (room - lineWidthOfFragment[i]) * shareBefore(align);
    }
    for (std::size_t i = 0; i < lines_.size(); ++i) lines_[i].left = (room - lineWidths[i]) * shareBefore(align);
}

std::vector<TextLayout::Glyph> TextLayout::measure(Graphics& graphics, std::span<const TextSpan> spans) {
    std::vector<Glyph> glyphs;
    for (std::size_t index = 0; index < spans.size(); ++index) {
        const TextSpan& span = spans[index];
        if (span.box.width > 0) glyphs.push_back({kBox, index, span.box.width, span.box.height / kLineHeight});
        for (char32_t character : decodeUtf8(span.text)) {
            if (character == '\t') character = ' ';
            if (character < ' ' && character != '\n') continue;
            glyphs.push_back({character, index, widthOf(graphics, character, span.style), fontSizeOf(span.style)});
        }
    }
    return glyphs;
}

// With a width of 50 and characters 10 wide, "ab cdefg" passes the edge at "e" and is cut after
// the blank, at 3. "abcdefg" has no break before "f", so it is cut at 5 and counts as a cut word.
std::size_t TextLayout::lengthOfLine(std::span<const Glyph> glyphs, double wrapWidth) {
    double width = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const char32_t character = glyphs[i].character;
        if (character == '\n') return i + 1;
        width += glyphs[i].advance;
        // Blanks may hang over the edge, and `i > 0` lets a glyph wider than the line stand alone.
        if (wrapWidth > 0 && width > wrapWidth && character != ' ' && i > 0) {
            if (character == kBox) return i;
            cutsAWord_ |= lastBreak == 0;
            return lastBreak > 0 ? lastBreak : i;
        }
        if (allowsBreakAfter(character)) lastBreak = i + 1;
    }
    return glyphs.size();
}

double TextLayout::addLine(std::span<const Glyph> line, std::size_t firstGlyph, std::span<const TextSpan> spans) {
    // A closing "\n" adds no height, but an empty line keeps it as the only glyph to take a height
    // from.
    if (line.size() > 1 && line.back().character == '\n') line = line.first(line.size() - 1);
    const double fontSize = std::ranges::max(line, {}, &Glyph::fontSize).fontSize;
    const double top = -size_.height;
    size_.height += std::round(fontSize * kLineHeight);
    // Size 20 on the first line gives a height of 24, a top of 0 and a baseline of 5.4 - 24 =
    // -18.6.
    lines_.push_back({firstGlyph, 0, top, size_.height + top, fontSize * kDescent - size_.height});

    const std::size_t first = fragments_.size();
    double x = 0;
    double inkEnd = 0;
    for (const Glyph& glyph : line) {
        if (glyph.character == '\n') continue;
        const bool isBox = spans[glyph.span].box.width > 0;
        if (fragments_.size() == first || fragments_.back().span != glyph.span) {
            TextStyle style = spans[glyph.span].style;
            style.size = glyph.fontSize;
            fragments_.push_back({glyph.span, "", style, {x, (isBox ? 0 : fontSize * kDescent) - size_.height}, 0});
        }
        if (!isBox) fragments_.back().text += encodeUtf8({&glyph.character, 1});
        fragments_.back().width += glyph.advance;
        x += glyph.advance;
        if (glyph.character != ' ') inkEnd = x;
    }
    // Blanks at the end do not count, so they do not shift a centred or right-aligned line.
    return inkEnd;
}

void TextLayout::draw(Graphics& graphics, Vec2 topLeft, const Paint& paint) const {
    for (const Fragment& fragment : fragments_) {
        if (!fragment.text.empty()) graphics.drawText(fragment.text, fragment.style, topLeft + fragment.pen, paint);
    }
}

// Shrinks a copy in steps of 1, so `style` keeps the wanted size. A box 20 high holds one line of
// size 20, as 24 less 4.4 is 19.6. At 13 or below it stops, and `overflows_` tells whether the
// text is still too high.
void TextBlock::fit(Graphics& graphics, std::optional<Rect> box) {
    for (TextSpan span{text, style};; span.style.size -= 1) {
        layout_ = TextLayout(graphics, {&span, 1}, box ? box->width : 0, align);
        overflows_ = box && layout_.size().height - span.style.size * kSpareLeading > box->height;
        if (!(overflows_ || layout_.cutsAWord()) || span.style.size <= kSmallestFittedFont) break;
    }
    const Size size = layout_.size();
    const Rect room = box.value_or(Rect{0, 0, size.width, size.height});
    // The layout has already shifted each line within the width, so only the height is aligned
    // here; `area` adds the horizontal share itself.
    topLeft_ = {room.x, room.top() - (room.height - size.height) * shareBefore(verticalAlign)};
    spareWidth_ = room.width - size.width;
}

Rect TextBlock::area() const {
    const Size size = layout_.size();
    return {topLeft_.x + spareWidth_ * shareBefore(align), topLeft_.y - size.height, size.width, size.height};
}

Vec2 TextBlock::end() const {
    if (layout_.fragments().empty()) return {area().x, topLeft_.y};
    const TextLayout::Fragment& last = layout_.fragments().back();
    return topLeft_ + last.pen + Vec2{last.width, 0};
}

}  // namespace engine
