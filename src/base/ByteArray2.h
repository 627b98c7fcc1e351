#pragma once

#include <string>
#include <string_view>

#include "base/Numbers.h"

namespace game {

/// The buffer of the chat's frames: big-endian, with a read position counted from 1. A read past the end throws and
/// leaves the position where it was.
class ByteArray2 {
public:
    /// Empties the buffer.
    void init();

    Int getPos() const { return position_; }
    void setPos(Int position) { position_ = position; }
    void offset(Int bytes) { position_ += bytes; }
    Int getAvailable() const { return static_cast<Int>(bytes_.size()) - position_ + 1; }

    const std::string& getBuf() const { return bytes_; }
    void appendData(std::string_view bytes) { bytes_ += bytes; }

    Int readInt();
    std::string readStringUShort();
    /// Writes the low 32 bits.
    ByteArray2& writeInt(Int number);
    /// Throws when the text has more than 65,535 bytes.
    ByteArray2& writeStringUShort(std::string_view text);

private:
    std::string_view peek(Int count) const;
    void writeBigEndian(std::uint32_t number, int bytes);

    std::string bytes_;
    Int position_ = 1;
};

}  // namespace game
