#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows a picture, anchored at its centre. It takes the picture's size until it is given one.
class Image : public Node {
public:
    explicit Image(Director& director, const std::string& path = {});

    std::string_view kind() const override { return "image"; }
    std::string imagePath() const override { return picture_.path; }

    /// A missing file shows nothing. The slice stays.
    Image& setImage(const std::string& path);
    /// Leaves the image as it is, and says so, when the file is missing.
    bool trySetImage(const std::string& path);
    Image& setPicture(const Picture& picture);
    /// Shows only that part of the file, in pixels from its top left corner.
    Image& setSourceRect(const Rect& source);
    Image& setSlice(const Insets& slice);
    Image& setAdditive(bool additive);
    Node& setSize(Size size) override;

    void draw(Graphics& graphics, const Paint& paint) const override;

protected:
    NodePtr copy() const override { return std::make_shared<Image>(*this); }
    const Picture& picture() const { return picture_; }
    /// The paint with the node's tint, blending and disabled look.
    Paint dressed(Paint paint) const;
    virtual void resized() {}

private:
    Picture picture_;
    bool sized_ = false;
    bool additive_ = false;
};

/// A box for other widgets, anchored at its lower left corner, with a background picture or colour if wanted.
class Panel : public Image {
public:
    explicit Panel(Director& director, Size size = {});

    std::string_view kind() const override { return "panel"; }
    Panel& setFill(Color color, double opacity = kOpaque);
    /// Makes the colour and the touchable area reach over the whole window, as a dialog's veil does.
    Panel& setCoversWindow(bool covers);
    bool coversWindow() const { return coversWindow_; }

    void draw(Graphics& graphics, const Paint& paint) const override;
    bool covers(Vec2 ownPoint) const override { return coversWindow_ || Image::covers(ownPoint); }

protected:
    NodePtr copy() const override { return std::make_shared<Panel>(*this); }

private:
    Color fill_;
    double fillOpacity_ = 0;
    bool coversWindow_ = false;
};

namespace action {
/// Shows the frames one after the other on an `Image`.
Action animate(std::vector<Picture> frames, double framesPerSecond);
}  // namespace action

}  // namespace engine
