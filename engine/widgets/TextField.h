#pragma once

#include <optional>

#include "engine/scene/Input.h"
#include "engine/text/EditLayout.h"
#include "engine/text/EditableText.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/Image.h"

namespace engine {

/// A box to type into; a tap gives it the keyboard and puts the caret there. Text that is longer than the box scrolls
/// to keep the caret in view. Positions count characters.
class TextField : public Image {
public:
    enum class Event { Attached, Detached, Inserted, Deleted, Done };
    enum class Keyboard { Text, Phone };
    using Range = EditableText::Range;

    explicit TextField(Director& director);

    std::string_view kind() const override { return "text-field"; }
    /// What is shown: a password appears as dots.
    std::string text() const override;

    /// What was typed, always valid UTF-8. A composition is no part of it.
    std::string value() const;
    /// Cut to the limit, as typed text is; the caret goes to the end.
    TextField& setValue(std::string_view value);
    /// In characters.
    TextField& setMaxLength(std::size_t limit);
    TextField& setPassword(bool password);
    /// Starts at the top, and the enter key breaks the line.
    TextField& setMultiline(bool multiline);
    TextField& setKeyboard(Keyboard keyboard);
    TextField& setPlaceholder(std::string text);
    TextField& setPlaceholderColor(Color color);
    TextField& setFontSize(double size);
    TextField& setTextColor(Color color);
    TextField& setEventHandler(std::function<void(Event)> handler);

    std::size_t caret() const { return edited_.caret(); }
    Range selection() const { return edited_.selection(); }
    std::string composition() const;

    // The keyboard, through `Input`.
    void setFocused(bool focused);
    /// Typed, pasted or committed text, in place of the selection.
    void insert(std::string_view text);
    /// What an input method is composing, shown at the caret; empty when it has ended.
    void compose(std::string_view text);
    bool composing() const { return !edited_.composition().empty(); }
    /// The keys that move the caret, select and delete, and the enter key. Home and End go to the ends of the caret's
    /// line.
    void press(Key key, KeyModifiers modifiers);
    /// The selection for the clipboard; nothing when there is none or the field is a password.
    std::optional<std::string> copySelection() const;
    /// Also deletes what it gives.
    std::optional<std::string> cutSelection();

    void draw(Graphics& graphics, const Paint& paint) const override;

protected:
    NodePtr copy() const override { return std::make_shared<TextField>(*this); }
    void react(const Touch& touch) override;
    void resized() override { arrange(); }

private:
    struct Press {
        Vec2 point;
        double time;
        bool selectsWord = false;
    };

    TextField& arrange();
    void keepCaretInView();
    void moveCaret(Key key, KeyModifiers modifiers);
    void deleteAt(Key key);
    void finishLine();
    void touchBegan(Vec2 point);
    void touchMoved(Vec2 point);
    std::u32string acceptedWithinLimit(std::string_view text) const;
    bool accepts(char32_t character) const;
    void tell(Event event) const;

    Rect room() const;
    /// Where the layout's top left corner stands in the field.
    Vec2 layoutOrigin() const;
    /// Where a position of the value stands in the text as shown, which holds the composition before the caret.
    std::size_t shownPosition(std::size_t position) const;
    std::size_t positionAt(Vec2 windowPoint) const;
    void drawLines(Graphics& graphics, const Paint& paint) const;
    /// Marks the selection, or underlines the composition; the range counts the characters as shown.
    void drawSpan(Graphics& graphics, const Paint& paint, Range shown, bool underline) const;
    void drawCaret(Graphics& graphics, const Paint& paint, std::size_t caret) const;

    EditableText edited_;
    std::size_t maxLength_ = 1000;
    bool password_ = false;
    bool multiline_ = false;
    bool focused_ = false;
    Keyboard keyboard_ = Keyboard::Text;
    TextStyle style_;
    double requestedFontSize_ = 25;
    std::u32string shown_;
    EditLayout layout_;
    /// How far the text has moved left, or up, to keep the caret in view.
    double scrolled_ = 0;
    std::optional<Press> lastPress_;
    bool dragging_ = false;
    TextBlock placeholder_;
    std::function<void(Event)> eventHandler_;
};

}  // namespace engine
