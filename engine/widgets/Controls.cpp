/*
 * Adds a title, an on/off state or a fill level to `Image`. Touches come in through `react`, which
 * changes the state, and `draw` shows it. A button's title must be fitted again after each change
 * of text, style or size, which goes through `resized`.
 */
#include "engine/widgets/Controls.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr Color kPressedTint{190, 190, 190};
constexpr Color kDisabledTitleTint{185, 185, 185};
constexpr Vec2 kPressedShift{0, -2};
constexpr Vec2 kTitlePadding{11, 5};

}  // namespace

// While `Image` is being constructed its own empty `resized` runs, so the title is first fitted by
// a setter or a later change of size.
Button::Button(Director& director, const std::string& path) : Image(director, path) {
    setTouchable(true);
}

Button& Button::setTitle(std::string title) {
    if (title == title_.text) return *this;
    title_.text = std::move(title);
    resized();
    return *this;
}

Button& Button::setTitleColor(Color color) {
    // The laid out fragments hold copies of the style, so even a new colour needs a new fit.
    TextStyle style = title_.style;
    style.color = color;
    return setTitleStyle(style);
}

Button& Button::setTitleStyle(const TextStyle& style) {
    title_.style = style;
    resized();
    return *this;
}

void Button::resized() {
    title_.fit(director().graphics(), Rect{kTitlePadding.x, kTitlePadding.y, size().width - 2 * kTitlePadding.x,
                                           size().height - 2 * kTitlePadding.y});
    invalidate();
}

void Button::react(const Touch& touch) {
    const bool held = touch.phase == Touch::Phase::Began || touch.phase == Touch::Phase::Moved;
    // Sliding off the button releases it, and sliding back presses it again.
    change(pressed_, held && covers(fromWindow(touch.point)));
}

void Button::draw(Graphics& graphics, const Paint& paint) const {
    Paint face = dressed(paint);
    if (pressed_) {
        // Replaces the node's own tint; the title shares the shift but not this tint.
        face.tint = kPressedTint;
        face.transform = face.transform.shifted(kPressedShift);
    }
    graphics.drawPicture(picture(), ownBox(), face, 1);
    title_.draw(graphics, {face.transform, face.alpha, enabled() ? kWhite : kDisabledTitleTint});
}

// The base is built before `offPath` is moved into the member, so it still sees the path.
CheckBox::CheckBox(Director& director, std::string offPath, std::string onPath)
    : Image(director, offPath), offPath_(std::move(offPath)), onPath_(std::move(onPath)) {
    setTouchable(true);
}

CheckBox& CheckBox::setSelected(bool selected) {
    selected_ = selected;
    setImage(selected ? onPath_ : offPath_);
    return *this;
}

void CheckBox::react(const Touch& touch) {
    if (touch.phase == Touch::Phase::Ended) setSelected(!selected_);
}

LoadingBar& LoadingBar::setPercent(double percent) {
    change(percent_, percent > 0 ? std::min(percent, 100.0) : 0);
    return *this;
}

LoadingBar& LoadingBar::setTrack(const std::string& path) {
    change(track_, path);
    return *this;
}

void LoadingBar::draw(Graphics& graphics, const Paint& paint) const {
    // Plain `paint` keeps the bar's own tint and grey off the track.
    graphics.drawPicture({track_, {}, picture().slice}, ownBox(), paint, 1);
    graphics.drawPicture(picture(), ownBox(), dressed(paint), percent_ / 100);
}

}  // namespace engine
