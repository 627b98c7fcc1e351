#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// A text in one style, anchored at its centre. It is as large as its text until it is given a size; then the text
/// wraps in that box and shrinks to fit it.
class Label : public Node {
public:
    explicit Label(Director& director, std::string text = {}, double fontSize = 25);

    std::string_view kind() const override { return "label"; }
    std::string text() const override { return block_.text; }

    Label& setText(std::string text);
    Label& setFontSize(double size);
    Label& setBold(bool bold);
    /// A black outline of that width.
    Label& setOutline(double width);
    Label& setShadow(bool shadow);
    Label& setAlign(Align horizontal, Align vertical = Align::Centre);
    Label& setColor(Color color) override;
    Node& setSize(Size size) override;

    const TextBlock& block() const { return block_; }
    void draw(Graphics& graphics, const Paint& paint) const override { block_.draw(graphics, paint); }

protected:
    NodePtr copy() const override { return std::make_shared<Label>(*this); }
    /// Lays the text out anew and returns the size that it needs.
    virtual Size arrange();
    Label& refresh();

private:
    TextBlock block_;
    bool sized_ = false;
};

struct BitmapFont;

/// A one-line label drawn from the glyph images of a font file.
class BitmapLabel : public Label {
public:
    BitmapLabel(Director& director, const std::string& fontPath, std::string text = {});

    std::string_view kind() const override { return "bitmap-label"; }
    std::string imagePath() const override { return fontPath_; }
    void draw(Graphics& graphics, const Paint& paint) const override;

protected:
    NodePtr copy() const override { return std::make_shared<BitmapLabel>(*this); }
    Size arrange() override;

private:
    std::string fontPath_;
    const BitmapFont* font_;
    double width_ = 0;
};

}  // namespace engine
