#pragma once

#include <functional>
#include <memory>
#include <string>

namespace standin {

class ChatRoom;

/// Carries TCP connections from loopback to a ChatRoom, on a thread of its own.
class ChatFront {
public:
    /// Runs work while nothing else touches the room or its world.
    using Exclusively = std::function<void(const std::function<void()>& work)>;

    /// Takes that port at once or, when it cannot be had, a free one.
    explicit ChatFront(int preferredPort);
    ~ChatFront();

    int port() const;
    /// "127.0.0.1:PORT"
    std::string address() const;

    /// The room must live until `stop`.
    void start(ChatRoom& room, Exclusively exclusively);
    /// Hangs up on everyone.
    void stop();

private:
    class Loop;

    std::unique_ptr<Loop> loop_;
};

}  // namespace standin
