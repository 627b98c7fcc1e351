#include "engine/widgets/TextField.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Input.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr Vec2 kPadding{12, 4};
constexpr double kMultilinePadding = 10;
constexpr double kCaretWidth = 2;
constexpr double kLargestPlaceholder = 24;
constexpr char32_t kDelete = 0x7F;

}  // namespace

TextField::TextField(Director& director) : Image(director) {
    setTouchable(true);
}

std::string TextField::text() const {
    return encodeUtf8(password_ ? std::u32string(value_.size(), U'•') : value_);
}

std::string TextField::value() const {
    return encodeUtf8(value_);
}

TextField& TextField::setValue(std::string_view value) {
    value_.clear();
    appendWithinLimit(value);
    return arrange();
}

TextField& TextField::setMaxLength(std::size_t limit) {
    maxLength_ = limit;
    return setValue(value());
}

TextField& TextField::setPassword(bool password) {
    password_ = password;
    return arrange();
}

TextField& TextField::setMultiline(bool multiline) {
    multiline_ = multiline;
    return arrange();
}

TextField& TextField::setKeyboard(Keyboard keyboard) {
    keyboard_ = keyboard;
    return *this;
}

TextField& TextField::setPlaceholder(std::string text) {
    placeholder_.text = std::move(text);
    return arrange();
}

TextField& TextField::setPlaceholderColor(Color color) {
    placeholder_.style.color = color;
    return arrange();
}

TextField& TextField::setFontSize(double size) {
    content_.style.size = size;
    placeholder_.style.size = std::min(size, kLargestPlaceholder);
    return arrange();
}

TextField& TextField::setTextColor(Color color) {
    content_.style.color = color;
    return arrange();
}

TextField& TextField::setEventHandler(std::function<void(Event)> handler) {
    eventHandler_ = std::move(handler);
    return *this;
}

void TextField::setFocused(bool focused) {
    change(focused_, focused);
    tell(focused ? Event::Attached : Event::Detached);
}

void TextField::insert(std::string_view text) {
    appendWithinLimit(text);
    arrange().tell(Event::Inserted);
}

void TextField::deleteBackward() {
    if (value_.empty()) return;
    value_.pop_back();
    arrange().tell(Event::Deleted);
}

void TextField::finishLine() {
    if (multiline_) return insert("\n");
    director().input().focus(nullptr);
    tell(Event::Done);
}

void TextField::react(const Touch& touch) {
    if (touch.phase == Touch::Phase::Ended) director().input().focus(this);
}

bool TextField::accepts(char32_t character) const {
    if (keyboard_ == Keyboard::Phone) return (character >= '0' && character <= '9') || character == '+';
    return (character >= ' ' && character != kDelete) || (character == '\n' && multiline_);
}

void TextField::appendWithinLimit(std::string_view text) {
    for (const char32_t character : decodeUtf8(text)) {
        if (value_.size() < maxLength_ && accepts(character)) value_ += character;
    }
}

void TextField::tell(Event event) const {
    if (const auto handler = eventHandler_) director().guarded([&] { handler(event); });
}

TextField& TextField::arrange() {
    content_.text = text();
    const double paddingY = multiline_ ? kMultilinePadding : kPadding.y;
    const Rect room{kPadding.x, paddingY, size().width - 2 * kPadding.x, size().height - 2 * paddingY};
    for (TextBlock* block : {&content_, &placeholder_}) {
        block->align = Align::Start;
        block->verticalAlign = multiline_ ? Align::Start : Align::Centre;
        block->fit(director().graphics(), room);
    }
    invalidate();
    return *this;
}

void TextField::draw(Graphics& graphics, const Paint& paint) const {
    Image::draw(graphics, paint);
    (value_.empty() && !focused_ ? placeholder_ : content_).draw(graphics, paint);
    if (!focused_) return;
    const double height = std::min(content_.style.size, size().height - 4 * kPadding.y);
    const Vec2 pen = content_.end();
    const double foot = !multiline_ ? (size().height - height) / 2 : pen.y - (value_.empty() ? height : height / 5);
    graphics.fill({pen.x + 1, foot, kCaretWidth, height}, content_.style.color, paint);
}

}  // namespace engine
