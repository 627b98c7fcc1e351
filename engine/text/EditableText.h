#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The characters of a text being edited, a caret between two of them, the other end of a selection, and what an
/// input method is composing at the caret. Positions count characters.
class EditableText {
public:
    struct Range {
        std::size_t from;
        std::size_t to;
    };

    const std::u32string& characters() const { return characters_; }
    std::size_t caret() const { return caret_; }
    /// Empty when nothing is selected.
    Range selection() const { return {std::min(caret_, anchor_), std::max(caret_, anchor_)}; }
    bool hasSelection() const { return caret_ != anchor_; }
    std::u32string selected() const;

    /// With the caret at the end.
    void assign(std::u32string characters);
    /// Puts the text in place of the selection, with the caret behind it.
    void replaceSelection(std::u32string_view text);
    /// Whether anything was there to erase.
    bool erase(Range range);
    /// With `extend` the selection reaches from where it began to there.
    void moveCaret(std::size_t position, bool extend);
    void select(Range range);

    /// Where the word before the caret begins, or where the word after it ends. With `opaque`, as in a password,
    /// the whole text counts as one word.
    std::size_t wordStartBefore(std::size_t position, bool opaque) const;
    std::size_t wordEndAfter(std::size_t position, bool opaque) const;
    /// The run of word characters, or of others, that holds the character at the position, or the last one.
    Range wordAt(std::size_t position, bool opaque) const;

    const std::u32string& composition() const { return composition_; }
    void compose(std::u32string text) { composition_ = std::move(text); }
    /// The characters with the composition at the caret.
    std::u32string shown() const;

private:
    std::u32string characters_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    std::u32string composition_;
};

}  // namespace engine
