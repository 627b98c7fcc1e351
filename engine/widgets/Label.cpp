/*
 * Keeps a text block and the node's size in step. The setters change the block and end in
 * `refresh`, which asks the virtual `arrange` for the size the text needs and applies it unless a
 * size was set from outside. `BitmapLabel` reuses that path but measures and draws glyph images,
 * ignoring the block's own layout.
 */
#include "engine/widgets/Label.h"

#include <algorithm>

#include "engine/layout/Atlases.h"
#include "engine/scene/Director.h"
#include "engine/text/Utf8.h"

namespace engine {

Label::Label(Director& director, std::string text, double fontSize) : Node(director) {
    setAnchor({0.5, 0.5});
    block_.text = std::move(text);
    block_.style.size = fontSize;
    // Both calls are qualified on purpose: a virtual call would not reach a subclass during
    // construction, and `Label::setSize` would mark the label as sized, so it would no longer
    // follow its text.
    Node::setSize(Label::arrange());
}

Label& Label::setText(std::string text) {
    if (text == block_.text) return *this;
    block_.text = std::move(text);
    return refresh();
}

Label& Label::setFontSize(double size) {
    block_.style.size = size;
    return refresh();
}

Label& Label::setBold(bool bold) {
    block_.style.bold = bold;
    return refresh();
}

Label& Label::setOutline(double width) {
    block_.style.outline = width;
    return refresh();
}

Label& Label::setShadow(bool shadow) {
    block_.style.shadow = shadow;
    return refresh();
}

Label& Label::setAlign(Align horizontal, Align vertical) {
    block_.align = horizontal;
    block_.verticalAlign = vertical;
    return refresh();
}

Label& Label::setColor(Color color) {
    if (color == this->color()) return *this;
    Node::setColor(color);
    block_.style.color = color;
    return refresh();
}

Node& Label::setSize(Size size) {
    // Must be set before `refresh`, because `arrange` then fits the text to the box instead of
    // measuring it freely.
    sized_ = true;
    Node::setSize(size);
    return refresh();
}

Size Label::arrange() {
    block_.fit(director().graphics(), sized_ ? std::optional(ownBox()) : std::nullopt);
    return {block_.area().width, block_.area().height};
}

Label& Label::refresh() {
    const Size needed = arrange();
    if (!sized_) Node::setSize(needed);
    invalidate();
    return *this;
}

BitmapLabel::BitmapLabel(Director& director, const std::string& fontPath, std::string text)
    : Label(director, std::move(text)), fontPath_(fontPath), font_(&director.atlases().font(fontPath)) {
    // The base constructor measured with `Label::arrange`, as `font_` was not set yet. From here
    // on the override is reached.
    refresh();
}

Size BitmapLabel::arrange() {
    width_ = 0;
    for (const char32_t character : decodeUtf8(text())) width_ += font_->glyph(character).advance;
    return {width_, font_->height};
}

void BitmapLabel::draw(Graphics& graphics, const Paint& paint) const {
    if (width_ <= 0) return;
    // Shrinks but does not enlarge: text 200 wide and 20 high in a 100 by 30 box gets min(1, 0.5,
    // 1.5) = 0.5, and so starts at a height of (30 - 10) / 2 = 10.
    const double fit = std::min({1.0, size().width / width_, size().height / font_->height});
    Vec2 pen{(size().width - width_ * fit) * shareBefore(block().align), (size().height - font_->height * fit) / 2};
    const Paint tinted{paint.transform, paint.alpha, color()};
    for (const char32_t character : decodeUtf8(text())) {
        const BitmapFont::Glyph glyph = font_->glyph(character);
        const Rect area{pen.x, pen.y, glyph.source.width * fit, glyph.source.height * fit};
        graphics.drawPicture({font_->image, glyph.source}, area, tinted, 1);
        pen.x += glyph.advance * fit;
    }
}

}  // namespace engine
