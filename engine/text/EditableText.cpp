/*
 * Edits a text by changing its characters, caret and anchor together, so that both positions stay
 * within the text. The selection is the stretch between them, in either direction. What an input
 * method composes is kept apart and joins the characters only in the copy that `shown` returns.
 */
#include "engine/text/EditableText.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

struct Block {
    char32_t first;
    char32_t last;
};

/// Blanks and punctuation, which end a word; the game's texts also use the full-width forms.
constexpr Block kSeparators[] = {
    {0x00, 0x2F},     {0x3A, 0x40},     {0x5B, 0x60},     {0x7B, 0xBF},     {0xD7, 0xD7},     {0xF7, 0xF7},
    {0x2000, 0x206F}, {0x3000, 0x303F}, {0xFF01, 0xFF0F}, {0xFF1A, 0xFF20}, {0xFF3B, 0xFF40}, {0xFF5B, 0xFF65},
};

bool isWordCharacter(char32_t character) {
    return std::ranges::none_of(kSeparators,
                                [&](Block block) { return character >= block.first && character <= block.last; });
}

}  // namespace

std::u32string EditableText::selected() const {
    const Range range = selection();
    return characters_.substr(range.from, range.to - range.from);
}

void EditableText::assign(std::u32string characters) {
    characters_ = std::move(characters);
    caret_ = anchor_ = characters_.size();
    composition_.clear();
}

// "abcd" with 1 to 3 selected and "X" put in becomes "aXd", caret at 2. Without a selection this
// inserts.
void EditableText::replaceSelection(std::u32string_view text) {
    const Range range = selection();
    characters_.replace(range.from, range.to - range.from, text);
    caret_ = anchor_ = range.from + text.size();
}

bool EditableText::erase(Range range) {
    if (range.from >= range.to) return false;
    // `from` may not lie past the end, or the string throws; a `to` past the end is cut back.
    characters_.erase(range.from, range.to - range.from);
    caret_ = anchor_ = range.from;
    return true;
}

void EditableText::moveCaret(std::size_t position, bool extend) {
    caret_ = std::min(position, characters_.size());
    if (!extend) anchor_ = caret_;
}

void EditableText::select(Range range) {
    // The order is kept: with `from` above `to` the caret stands before the anchor.
    anchor_ = std::min(range.from, characters_.size());
    caret_ = std::min(range.to, characters_.size());
}

// Goes back over separators first, then over the word: in "ab, cd" position 4 leads to 0.
std::size_t EditableText::wordStartBefore(std::size_t position, bool opaque) const {
    if (opaque) return 0;
    while (position > 0 && !isWordCharacter(characters_[position - 1])) --position;
    while (position > 0 && isWordCharacter(characters_[position - 1])) --position;
    return position;
}

std::size_t EditableText::wordEndAfter(std::size_t position, bool opaque) const {
    const std::size_t end = characters_.size();
    if (opaque) return end;
    while (position < end && !isWordCharacter(characters_[position])) ++position;
    while (position < end && isWordCharacter(characters_[position])) ++position;
    return position;
}

EditableText::Range EditableText::wordAt(std::size_t position, bool opaque) const {
    if (opaque || characters_.empty()) return {0, characters_.size()};
    // Behind the last character the one before counts. In "ab, cd" position 6 gives 4 to 6, and 2
    // gives the separators from 2 to 4.
    const std::size_t inside = position > 0 && position == characters_.size() ? position - 1 : position;
    const bool kind = isWordCharacter(characters_[inside]);
    Range range{inside, inside + 1};
    while (range.from > 0 && isWordCharacter(characters_[range.from - 1]) == kind) --range.from;
    while (range.to < characters_.size() && isWordCharacter(characters_[range.to]) == kind) ++range.to;
    return range;
}

std::u32string EditableText::shown() const {
    if (composition_.empty()) return characters_;
    std::u32string text = characters_;
    // A selection is not replaced here, and positions after the caret shift by the composition's
    // length.
    return text.insert(caret_, composition_);
}

}  // namespace engine
