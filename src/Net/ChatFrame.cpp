/*
 * Writes length-prefixed frames and cuts them out of a stream that may arrive in arbitrary pieces.
 * Chunks are appended to one buffer, then frames are drawn until none is complete; only then are
 * the consumed bytes discarded.
 */
#include "Net/ChatFrame.h"

namespace game {
namespace {

constexpr Int kIntBytes = 4;

std::string_view unreadOf(const ByteArray2& buffer) {
    // Positions count from 1, string offsets from 0.
    return std::string_view(buffer.getBuf()).substr(buffer.getPos() - 1);
}

ByteArray2 bufferOf(std::string_view bytes) {
    ByteArray2 buffer;
    buffer.appendData(bytes);
    return buffer;
}

}  // namespace

std::string ChatFrame::bytes() const {
    ByteArray2 frame;
    // The length covers the code but not itself: 6 bytes of fields give a length of 10 and 14
    // bytes in all.
    frame.writeInt(kIntBytes + std::ssize(fields.getBuf())).writeInt(code).appendData(fields.getBuf());
    return frame.getBuf();
}

void ChatFrameReader::append(std::string_view chunk) {
    if (!broken_) buffer_.appendData(chunk);
}

std::optional<ChatFrame> ChatFrameReader::next() {
    while (std::optional<ByteArray2> body = nextBody()) {
        if (body->getAvailable() < kIntBytes) continue;
        const Int code = body->readInt();
        return ChatFrame{code, bufferOf(unreadOf(*body))};
    }
    dropReadBytes();
    return std::nullopt;
}

std::optional<ByteArray2> ChatFrameReader::nextBody() {
    shortfall_.reset();
    const Int unread = buffer_.getAvailable();
    if (broken_ || unread <= kIntBytes) return std::nullopt;

    const Int length = buffer_.readInt();
    const bool incomplete = length > buffer_.getAvailable();
    broken_ = length < 0 || (incomplete && unread > kMostWaitingBytes);
    if (broken_) return std::nullopt;
    if (incomplete) {
        // Steps back over the length, so that the next attempt reads it again with more data
        // behind it.
        buffer_.offset(-kIntBytes);
        shortfall_ = {unread, length};
        return std::nullopt;
    }
    ByteArray2 body = bufferOf(unreadOf(buffer_).substr(0, length));
    buffer_.offset(length);
    return body;
}

void ChatFrameReader::dropReadBytes() {
    if (buffer_.getPos() > 1) buffer_ = bufferOf(broken_ ? "" : unreadOf(buffer_));
}

}  // namespace game
