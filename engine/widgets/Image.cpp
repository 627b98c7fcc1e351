/*
 * Shows a picture or a part of one in a node's box. `setImage` and `setSourceRect` go through
 * `setPicture`, which also fits the node to the picture until `setSize` fixes the size for good.
 * `dressed` adds the node's look to the paint at drawing time. `Panel` puts a colour behind the
 * picture, and `animate` feeds frames to `setPicture`.
 */
#include "engine/widgets/Image.h"

#include "engine/Resources.h"
#include "engine/scene/Director.h"

namespace engine {

Image::Image(Director& director, const std::string& path) : Node(director) {
    setAnchor({0.5, 0.5});
    setImage(path);
}

Image& Image::setImage(const std::string& path) {
    // The source rectangle is dropped, so set it after the image.
    return setPicture({path, {}, picture_.slice});
}

bool Image::trySetImage(const std::string& path) {
    const bool exists = director().resources().find(path).has_value();
    if (exists) setImage(path);
    return exists;
}

Image& Image::setPicture(const Picture& picture) {
    if (picture == picture_) return *this;
    const bool otherFile = picture.path != picture_.path && !picture.path.empty();
    change(picture_, picture);
    if (sized_) {
        // The file is not read before it is drawn, but a missing one is noted at once.
        if (otherFile) director().resources().find(picture.path);
        return *this;
    }
    const bool whole = picture.source.empty() && !picture.path.empty();
    // `Node::setSize` leaves `sized_` false, so the next picture can set the size again. A missing
    // file gives an empty size.
    Node::setSize(whole ? director().graphics().imageSize(picture.path).value_or(Size{})
                        : Size{picture.source.width, picture.source.height});
    resized();
    return *this;
}

Image& Image::setSourceRect(const Rect& source) {
    return setPicture({picture_.path, source, picture_.slice});
}

Image& Image::setSlice(const Insets& slice) {
    change(picture_.slice, slice);
    return *this;
}

Image& Image::setAdditive(bool additive) {
    change(additive_, additive);
    return *this;
}

Node& Image::setSize(Size size) {
    sized_ = true;
    Node::setSize(size);
    // Comes last, as overrides such as `Button` read the new size.
    resized();
    return *this;
}

Paint Image::dressed(Paint paint) const {
    paint.tint = color();
    paint.additive = additive_;
    paint.grey = !enabled();
    return paint;
}

void Image::draw(Graphics& graphics, const Paint& paint) const {
    graphics.drawPicture(picture_, ownBox(), dressed(paint), 1);
}

Panel::Panel(Director& director, Size size) : Image(director) {
    setAnchor({0, 0});
    // Marks the size as given, so a background picture does not change it.
    Image::setSize(size);
}

Panel& Panel::setFill(Color color, double opacity) {
    change(fill_, color);
    change(fillOpacity_, opacity);
    return *this;
}

Panel& Panel::setCoversWindow(bool covers) {
    change(coversWindow_, covers);
    return *this;
}

void Panel::draw(Graphics& graphics, const Paint& paint) const {
    if (fillOpacity_ > 0) {
        // A window-wide fill ignores the panel's transform but keeps its alpha. Half of `kOpaque`
        // under an alpha of 0.5 gives 0.25.
        const Paint faint{coversWindow_ ? Transform{} : paint.transform, paint.alpha * fillOpacity_ / kOpaque};
        graphics.fill(coversWindow_ ? director().scene().ownBox() : ownBox(), fill_, faint);
    }
    Image::draw(graphics, paint);
}

Action action::animate(std::vector<Picture> frames, double framesPerSecond) {
    // Read before the move empties the vector.
    const auto count = static_cast<int>(frames.size());
    const auto shared = std::make_shared<const std::vector<Picture>>(std::move(frames));
    // 10 frames a second make steps of 0.1. On a node that is not an `Image` the cast throws.
    return steps(count, 1 / framesPerSecond,
                 [shared](Node& node, int index) { dynamic_cast<Image&>(node).setPicture(shared->at(index)); });
}

}  // namespace engine
