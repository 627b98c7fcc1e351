/*
 * Writes append at the end while reads advance a separate position. Each read passes a bounds
 * check before the position moves.
 */
#include "base/ByteArray2.h"

#include <climits>
#include <stdexcept>

namespace game {
namespace {

constexpr int kIntBytes = 4;
constexpr int kLengthBytes = 2;

std::uint32_t fromBigEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    // The unsigned type keeps bytes above 127 from being sign-extended. The bytes 1 and 2 give 1 *
    // 256 + 2 = 258.
    for (const unsigned char byte : bytes) number = number << CHAR_BIT | byte;
    return number;
}

}  // namespace

void ByteArray2::init() {
    bytes_.clear();
    position_ = 1;
}

Int ByteArray2::readInt() {
    const auto number = static_cast<std::int32_t>(fromBigEndian(peek(kIntBytes)));
    offset(kIntBytes);
    return number;
}

std::string ByteArray2::readStringUShort() {
    // Includes the prefix, so the second peek covers the whole record: a text of 5 bytes takes 7,
    // and a cut-off one throws before the position moves.
    const Int size = kLengthBytes + fromBigEndian(peek(kLengthBytes));
    std::string text(peek(size).substr(kLengthBytes));
    offset(size);
    return text;
}

ByteArray2& ByteArray2::writeInt(Int number) {
    writeBigEndian(static_cast<std::uint32_t>(number), kIntBytes);
    return *this;
}

ByteArray2& ByteArray2::writeStringUShort(std::string_view text) {
    if (text.size() > UINT16_MAX) throw std::length_error("the text is too long for a 16-bit length");
    writeBigEndian(static_cast<std::uint32_t>(text.size()), kLengthBytes);
    appendData(text);
    return *this;
}

std::string_view ByteArray2::peek(Int count) const {
    // With 3 bytes, position 1 leaves 3 to read and position 4 leaves 0. setPos accepts values
    // below 1, which would wrap the substr offset.
    if (position_ < 1 || count > getAvailable()) throw std::out_of_range("read past the end of the buffer");
    return std::string_view(bytes_).substr(position_ - 1, count);
}

void ByteArray2::writeBigEndian(std::uint32_t number, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) bytes_ += static_cast<char>(number >> (i * CHAR_BIT));
}

}  // namespace game
