#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/ByteArray2.h"

namespace game {

/// One message of the chat. On the wire it is the length of its body, then the body: the code and the fields.
struct ChatFrame {
    Int code = 0;
    /// Holds this frame's fields and no more, so a read past the frame's end throws.
    ByteArray2 fields;

    std::string bytes() const;
};

/// Cuts a byte stream into frames, wherever its chunks end. It holds only bytes that have arrived and are not yet
/// handed out; a declared length reserves nothing.
class ChatFrameReader {
public:
    /// A stream is given up when it piles up this much without completing a frame.
    static constexpr Int kMostWaitingBytes = 16 << 20;

    /// A frame whose length is known and whose body is incomplete.
    struct Shortfall {
        Int unread;  ///< With the length field.
        Int bodyLength;
    };

    void append(std::string_view chunk);
    /// The next complete frame. One that is too short for a code is skipped.
    std::optional<ChatFrame> next();

    /// Why the last `next` gave nothing, if a frame has begun.
    std::optional<Shortfall> shortfall() const { return shortfall_; }
    /// After a negative length no frame's start can be found any more.
    bool broken() const { return broken_; }

private:
    std::optional<ByteArray2> nextBody();
    void dropReadBytes();

    ByteArray2 buffer_;
    std::optional<Shortfall> shortfall_;
    bool broken_ = false;
};

}  // namespace game
