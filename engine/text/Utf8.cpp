/*
 * Turns UTF-8 into code points, taking a valid sequence or else a single byte at a time, and turns
 * code points back into UTF-8.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Indexed by length. A value below it was spelt too long: 0xC0 0x80 would give 0, so it is
// refused.
constexpr std::array<char32_t, 5> kSmallestOfLength{0, 0, 0x80, 0x800, 0x10000};

/// Takes a sequence of two to four bytes off the front of the text, when a valid one stands there.
std::optional<char32_t> takeSequence(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The ones at the top of the lead byte count the bytes: 0xE2 gives 3. ASCII gives 0 and a
    // following byte 1, and both are turned down.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length < 2 || length > 4 || length > text.size()) return std::nullopt;
    char32_t character = lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        character = character << 6 | (byte & 0x3F);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < kSmallestOfLength[length] || character > 0x10FFFF || surrogate) return std::nullopt;
    text.remove_prefix(length);
    return character;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        if (const auto character = takeSequence(text)) {
            characters += *character;
            continue;
        }
        const auto byte = static_cast<unsigned char>(text.front());
        characters += byte < 0x80 ? byte : kReplacement;
        // Only one byte goes, so that a sequence right behind it is still found: 0xE2 0x82 0x41
        // gives two U+FFFD and an "A".
        text.remove_prefix(1);
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // The cast keeps the low byte: 0xFF80 >> 2 is 0x3FE0, which leaves 0xE0. U+20AC becomes
        // 0xE2 0x82 0xAC.
        const unsigned lead = following == 0 ? 0 : 0xFF80 >> following;
        text += static_cast<char>(lead | character >> 6 * following);
        while (following-- > 0) text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
    }
    return text;
}

}  // namespace engine
