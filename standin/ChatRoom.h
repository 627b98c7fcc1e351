#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "Net/ChatMessages.h"
#include "standin/Vocabulary.h"

namespace engine {
class Clock;
}

namespace standin {

class World;

/// The chat server without any transport: bytes in, bytes out, one seat for each connection. Names, titles and clubs
/// are the ledger's, whatever a client claims. For one thread at a time, and not while the world changes.
class ChatRoom {
public:
    ChatRoom(const World& world, const engine::Clock& clock, Int clientConstant = 0);

    /// Returns the id of the new seat.
    Int join();
    void leave(Int seat);
    /// False when the client is none of ours and should be hung up on.
    [[nodiscard]] bool receive(Int seat, std::string_view bytes);
    /// What is still to be sent; the transport takes away what it has sent.
    std::string& outbox(Int seat) { return seats_.at(seat).outbox; }

private:
    struct Seat {
        ChatFrameReader reader;
        std::string outbox;
        Int uid = 0;  ///< 0 before the login.
    };
    struct Line {
        Int uid;
        chat::Post post;
    };

    void logIn(Seat& seat, ByteArray2& fields);
    void publish(const Seat& seat, ByteArray2& fields);
    void sendToAll(const ChatFrame& frame, Int cid);
    /// Whether a line of that club, or with 0 of the world, is for the seat.
    bool hears(const Seat& seat, Int cid) const;
    ChatFrame frameOf(const Line& line) const;
    Int now() const;

    const World& world_;
    const engine::Clock& clock_;
    Int clientConstant_;
    std::map<Int, Seat> seats_;
    Int lastSeat_ = 0;
    std::deque<Line> history_;
    std::set<Int> greeted_;
};

}  // namespace standin
