#pragma once

#include "engine/text/TextLayout.h"
#include "engine/widgets/Image.h"

namespace engine {

/// A box to type into; a tap gives it the keyboard. Typing goes on at the end of the text.
class TextField : public Image {
public:
    enum class Event { Attached, Detached, Inserted, Deleted, Done };
    enum class Keyboard { Text, Phone };

    explicit TextField(Director& director);

    std::string_view kind() const override { return "text-field"; }
    /// What is shown: a password appears as dots.
    std::string text() const override;

    /// What was typed, always valid UTF-8.
    std::string value() const;
    /// Cut to the limit, as typed text is.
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

    // The keyboard, through `Input`.
    void setFocused(bool focused);
    void insert(std::string_view text);
    void deleteBackward();
    void finishLine();

    void draw(Graphics& graphics, const Paint& paint) const override;

protected:
    NodePtr copy() const override { return std::make_shared<TextField>(*this); }
    void react(const Touch& touch) override;
    void resized() override { arrange(); }

private:
    TextField& arrange();
    void appendWithinLimit(std::string_view text);
    bool accepts(char32_t character) const;
    void tell(Event event) const;

    std::u32string value_;
    std::size_t maxLength_ = 1000;
    bool password_ = false;
    bool multiline_ = false;
    bool focused_ = false;
    Keyboard keyboard_ = Keyboard::Text;
    TextBlock content_;
    TextBlock placeholder_;
    std::function<void(Event)> eventHandler_;
};

}  // namespace engine
