/*
 * Connects an edited text, held in `edited_` with its caret, selection and unfinished composition,
 * to the layout that shows it. Keys, touches and input text change `edited_`, then `arrange`
 * rebuilds `shown_`, the layout and the scroll distance, and after that an event is told where one
 * is due. Positions come in two kinds: those in the edited text, and those in the shown text,
 * which also contains the composition. `shownPosition` leads from the first to the second. Drawing
 * reads the state that `arrange` left, so a change that skips it would show stale text.
 */
#include "engine/widgets/TextField.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr Vec2 kPadding{12, 4};
constexpr double kMultilinePadding = 10;
constexpr double kCaretWidth = 2;
constexpr double kUnderlineHeight = 2;
constexpr double kUnderlineBelowBaseline = 3;
constexpr double kLargestPlaceholder = 24;
constexpr double kSmallestFont = 13;
constexpr char32_t kDelete = 0x7F;
constexpr double kDoubleTapSeconds = 0.5;
constexpr Color kSelectionColor{46, 94, 184};
/// Keeps a glyph that ends on the box's edge from being dropped for the rounding of its position.
constexpr double kEdgeSlack = 0.01;

// One dot for each character, so positions in the masked text equal those in the real one.
std::u32string masked(std::size_t length) {
    return std::u32string(length, U'•');
}

}  // namespace

TextField::TextField(Director& director) : Image(director) {
    setTouchable(true);
}

std::string TextField::text() const {
    return encodeUtf8(password_ ? masked(edited_.characters().size()) : edited_.characters());
}

std::string TextField::value() const {
    return encodeUtf8(edited_.characters());
}

std::string TextField::composition() const {
    return encodeUtf8(edited_.composition());
}

TextField& TextField::setValue(std::string_view value) {
    // Emptied first, so that `acceptedWithinLimit` counts no old characters against the limit.
    edited_.assign({});
    edited_.replaceSelection(acceptedWithinLimit(value));
    return arrange();
}

TextField& TextField::setMaxLength(std::size_t limit) {
    maxLength_ = limit;
    // Puts the present value through the filter again: "abcdef" with a limit of 4 becomes "abcd".
    // `value()` returns its own string, which outlives the clearing in `setValue`.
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
    // The wish is kept apart from `style_.size`, which `arrange` may lower to fit the box; a
    // taller box can then bring the full size back.
    requestedFontSize_ = size;
    placeholder_.style.size = std::min(size, kLargestPlaceholder);
    return arrange();
}

TextField& TextField::setTextColor(Color color) {
    style_.color = color;
    return arrange();
}

TextField& TextField::setEventHandler(std::function<void(Event)> handler) {
    eventHandler_ = std::move(handler);
    return *this;
}

void TextField::setFocused(bool focused) {
    // An unfinished composition is dropped with the focus and does not become part of the value.
    if (!focused) edited_.compose({});
    focused_ = focused;
    dragging_ = false;
    // Told last, so that a handler which reads or changes the field finds it laid out.
    arrange().tell(focused ? Event::Attached : Event::Detached);
}

void TextField::insert(std::string_view text) {
    // The composition gives way before the final text goes in; otherwise both would be shown.
    edited_.compose({});
    edited_.replaceSelection(acceptedWithinLimit(text));
    arrange().tell(Event::Inserted);
}

void TextField::compose(std::string_view text) {
    std::u32string composed = decodeUtf8(text);
    // Filtered like inserted text, but not held to the maximum length, which counts once the text
    // is inserted.
    std::erase_if(composed, [this](char32_t character) { return !accepts(character); });
    edited_.compose(std::move(composed));
    arrange();
}

void TextField::press(Key key, KeyModifiers modifiers) {
    switch (key) {
        case Key::Backspace:
        case Key::Delete: return deleteAt(key);
        case Key::Enter: return finishLine();
        case Key::SelectAll:
            edited_.select({0, edited_.characters().size()});
            arrange();
            return;
        case Key::Left:
        case Key::Right:
        case Key::Home:
        case Key::End: return moveCaret(key, modifiers);
        default: return;
    }
}

std::optional<std::string> TextField::copySelection() const {
    // A password is not handed out, and since `cutSelection` starts here, it is not cut either.
    if (password_ || !edited_.hasSelection()) return std::nullopt;
    return encodeUtf8(edited_.selected());
}

std::optional<std::string> TextField::cutSelection() {
    std::optional<std::string> text = copySelection();
    if (text && edited_.erase(edited_.selection())) arrange().tell(Event::Deleted);
    return text;
}

// The cases are tried in order: line ends first, then a plain arrow that collapses a selection to
// its near edge, then whole words, then one character. With a selection from 2 to 6, Left goes to
// 2 and Right to 6. Shift is passed on so that the selection is extended.
void TextField::moveCaret(Key key, KeyModifiers modifiers) {
    const std::size_t caret = edited_.caret();
    const bool back = key == Key::Left || key == Key::Home;
    std::size_t target = caret;
    if (key == Key::Home || key == Key::End) {
        const EditLayout::Line& line = layout_.lineOf(caret);
        target = back ? line.first : line.last;
    } else if (edited_.hasSelection() && !modifiers.shift && !modifiers.control) {
        target = back ? edited_.selection().from : edited_.selection().to;
    } else if (modifiers.control) {
        target = back ? edited_.wordStartBefore(caret, password_) : edited_.wordEndAfter(caret, password_);
    } else {
        // Positions are unsigned, so going back from 0 would wrap round.
        target = back ? caret - (caret > 0 ? 1 : 0) : caret + 1;
    }
    edited_.moveCaret(target, modifiers.shift);
    arrange();
}

void TextField::deleteAt(Key key) {
    const std::size_t caret = edited_.caret();
    Range range = edited_.selection();
    // Without a selection the range covers one neighbour: at caret 3, Backspace takes {2, 3} and
    // Delete {3, 4}. At the text's start or end the range stays empty.
    if (range.from == range.to)
        range = key == Key::Backspace ? Range{caret - (caret > 0 ? 1 : 0), caret}
                                      : Range{caret, std::min(caret + 1, edited_.characters().size())};
    if (edited_.erase(range)) arrange().tell(Event::Deleted);
}

void TextField::finishLine() {
    if (multiline_) return insert("\n");
    // The focus is given up before the event, so a handler may focus another field without losing
    // it again.
    director().input().focus(nullptr);
    tell(Event::Done);
}

void TextField::react(const Touch& touch) {
    switch (touch.phase) {
        case Touch::Phase::Began: return touchBegan(touch.point);
        case Touch::Phase::Moved: return touchMoved(touch.point);
        // Focus comes with the finger's release, so a cancelled touch does not bring it. The fall
        // through then ends the drag as well.
        case Touch::Phase::Ended: director().input().focus(this); [[fallthrough]];
        case Touch::Phase::Cancelled: dragging_ = false; return;
    }
}

void TextField::touchBegan(Vec2 point) {
    const double now = director().time();
    // A press that selected a word does not start another double tap: of quick taps at 10.0, 10.3
    // and 10.6 seconds on one spot, the second selects the word and the third sets the caret.
    const bool again = lastPress_ && !lastPress_->selectsWord && now - lastPress_->time <= kDoubleTapSeconds &&
                       (point - lastPress_->point).length() < Input::kDragDistance;
    const std::size_t position = positionAt(point);
    if (!again) {
        edited_.moveCaret(position, false);
    } else {
        // The character under the point, which lies before the nearest caret position when that is to its right.
        const Vec2 inLayout = fromWindow(point) - layoutOrigin();
        // A tap on the right half of "a" in "ab" is nearest to position 1, yet the character meant
        // is 0. At a line's first position there is no step back, as the character before it
        // belongs to the line above.
        const bool before = position > layout_.lineOf(position).first && layout_.x(position) > inLayout.x;
        edited_.select(edited_.wordAt(before ? position - 1 : position, password_));
    }
    lastPress_ = Press{point, now, again};
    dragging_ = false;
    arrange();
}

void TextField::touchMoved(Vec2 point) {
    // A finger that trembles on a tap, or a drag after a double tap, keeps the selection as it is.
    if (!lastPress_ || lastPress_->selectsWord) return;
    // Once begun, the drag goes on even if the finger comes back close to where it started.
    dragging_ = dragging_ || (point - lastPress_->point).length() >= Input::kDragDistance;
    if (!dragging_) return;
    edited_.moveCaret(positionAt(point), true);
    arrange();
}

std::size_t TextField::positionAt(Vec2 windowPoint) const {
    return layout_.nearest(fromWindow(windowPoint) - layoutOrigin());
}

bool TextField::accepts(char32_t character) const {
    if (keyboard_ == Keyboard::Phone) return (character >= '0' && character <= '9') || character == '+';
    return (character >= ' ' && character != kDelete) || (character == '\n' && multiline_);
}

std::u32string TextField::acceptedWithinLimit(std::string_view text) const {
    const Range replaced = edited_.selection();
    // The selection is about to be replaced, so it does not count: with a limit of 10, 8
    // characters and 3 of them selected, 5 are kept and 5 more may come.
    const std::size_t kept = edited_.characters().size() - (replaced.to - replaced.from);
    std::u32string accepted;
    for (const char32_t character : decodeUtf8(text)) {
        if (kept + accepted.size() < maxLength_ && accepts(character)) accepted += character;
    }
    return accepted;
}

void TextField::tell(Event event) const {
    // Calls a copy, so a handler may set another handler while it runs without destroying itself.
    if (const auto handler = eventHandler_) director().guarded([&] { handler(event); });
}

Rect TextField::room() const {
    const double paddingY = multiline_ ? kMultilinePadding : kPadding.y;
    // A one-line field of 200 by 30 leaves a room of 176 by 22, starting at (12, 4).
    return {kPadding.x, paddingY, size().width - 2 * kPadding.x, size().height - 2 * paddingY};
}

std::size_t TextField::shownPosition(std::size_t position) const {
    // The composition stands at the caret and pushes on what follows. With the caret at 3 and 2
    // composed characters, position 2 stays and 3 becomes 5, so the caret is drawn behind the
    // composition.
    return position < edited_.caret() ? position : position + edited_.composition().size();
}

// The order matters: the font size depends on the box, the layout on size and shown text, and the
// scroll distance on the layout. A room 22 high lowers a requested size of 30 to 22, but the box
// does not press it below 13.
TextField& TextField::arrange() {
    const Rect box = room();
    style_.size = std::min(requestedFontSize_, std::max(kSmallestFont, std::floor(box.height)));
    shown_ = password_ ? masked(edited_.shown().size()) : edited_.shown();
    layout_ = EditLayout(director().graphics(), shown_, style_, multiline_ ? box.width : 0);
    keepCaretInView();

    placeholder_.align = Align::Start;
    placeholder_.verticalAlign = multiline_ ? Align::Start : Align::Centre;
    placeholder_.fit(director().graphics(), box);
    invalidate();
    return *this;
}

void TextField::keepCaretInView() {
    const Rect box = room();
    const std::size_t caret = shownPosition(edited_.caret());
    // Distances into the text: to the right on one line, downward on several.
    double start = layout_.x(caret);
    double end = start;
    double room = box.width - kCaretWidth;
    double whole = layout_.lines().back().right;
    if (multiline_) {
        const EditLayout::Line& line = layout_.lineOf(caret);
        // Line tops go downward as negative numbers, so they are turned into distances from the
        // top.
        start = -line.top;
        end = start + line.height;
        room = box.height;
        whole = layout_.size().height;
    }
    // First pulls the text back if it has become shorter, so that no needless gap stays behind its
    // end.
    scrolled_ = std::min(scrolled_, std::max(0.0, whole - room));
    // Then moves just far enough to show the caret. With a room of 174, a text of 300 and the
    // caret at 250, a distance of 0 becomes 250 - 174 = 76. The final 0 keeps short text at the
    // start.
    scrolled_ = std::max({std::min(scrolled_, start), end - room, 0.0});
}

// The layout's top left corner in the field's coordinates. One line is centred in height and moves
// sideways; several hang from the top and move up as they scroll.
Vec2 TextField::layoutOrigin() const {
    const Rect box = room();
    if (multiline_) return {box.x, box.top() + scrolled_};
    return {box.x - scrolled_, box.top() - (box.height - layout_.size().height) / 2};
}

void TextField::draw(Graphics& graphics, const Paint& paint) const {
    Image::draw(graphics, paint);
    if (edited_.characters().empty() && !composing() && !focused_) return placeholder_.draw(graphics, paint);
    const Range selected = edited_.selection();
    // The selection is filled before the text so that it lies behind the letters; underline and
    // caret follow on top.
    if (focused_) drawSpan(graphics, paint, {shownPosition(selected.from), shownPosition(selected.to)}, false);
    drawLines(graphics, paint);
    if (!focused_) return;
    const std::size_t caret = shownPosition(edited_.caret());
    // From the caret to its shown position is exactly the composition; without one the span is
    // empty and nothing is drawn.
    drawSpan(graphics, paint, {edited_.caret(), caret}, true);
    drawCaret(graphics, paint, caret);
}

void TextField::drawLines(Graphics& graphics, const Paint& paint) const {
    const Rect box = room();
    const Vec2 origin = layoutOrigin();
    for (const EditLayout::Line& line : layout_.lines()) {
        const double top = origin.y + line.top;
        // A line that does not fit the room in full is left out, not cut.
        if (multiline_ && (top > box.top() + kEdgeSlack || top - line.height < box.y - kEdgeSlack)) continue;
        // The two loops narrow the line to the glyphs that lie wholly within the room: the first
        // skips those starting left of it, the second stops at one that ends beyond its right
        // edge.
        std::size_t first = line.first;
        while (first < line.end && origin.x + layout_.x(first) < box.x - kEdgeSlack) ++first;
        std::size_t end = first;
        while (end < line.end && origin.x + layout_.rightOf(end) <= box.right() + kEdgeSlack) ++end;
        if (end == first) continue;
        const std::string text = encodeUtf8(std::u32string_view(shown_).substr(first, end - first));
        graphics.drawText(text, style_, {origin.x + layout_.x(first), origin.y + line.baseline}, paint);
    }
}

void TextField::drawSpan(Graphics& graphics, const Paint& paint, Range shown, bool underline) const {
    if (shown.from >= shown.to) return;
    const Rect box = room();
    const Vec2 origin = layoutOrigin();
    for (const EditLayout::Line& line : layout_.lines()) {
        if (shown.to <= line.first || shown.from > line.last) continue;
        const double left = origin.x + layout_.x(std::max(shown.from, line.first));
        // A span that goes on past this line is filled up to the line's right edge, since
        // `shown.to` lies on a later line.
        const double right = origin.x + (shown.to > line.last ? line.right : layout_.x(shown.to));
        const double bottom = origin.y + line.top - line.height;
        const Rect span = underline ? Rect{left, origin.y + line.baseline - kUnderlineBelowBaseline - kUnderlineHeight,
                                           right - left, kUnderlineHeight}
                                    : Rect{left, bottom, right - left, line.height};
        const Rect shownPart = span.intersection(box);
        if (!shownPart.empty()) graphics.fill(shownPart, underline ? style_.color : kSelectionColor, paint);
    }
}

void TextField::drawCaret(Graphics& graphics, const Paint& paint, std::size_t caret) const {
    const Rect box = room();
    const Vec2 origin = layoutOrigin();
    const EditLayout::Line& line = layout_.lineOf(caret);
    // The upper bound is raised to `box.x` at least, because `std::clamp` needs ordered bounds
    // even in a field narrower than the caret.
    const double x = std::clamp(origin.x + layout_.x(caret), box.x, std::max(box.x, box.right() - kCaretWidth));
    // Centres the caret in a line higher than the font: a line of 30 with size 22 leaves 4 below
    // it.
    const double bottom = origin.y + line.top - line.height + (line.height - style_.size) / 2;
    const Rect caretBox = Rect{x, bottom, kCaretWidth, style_.size}.intersection(box);
    if (!caretBox.empty()) graphics.fill(caretBox, style_.color, paint);
}

}  // namespace engine
