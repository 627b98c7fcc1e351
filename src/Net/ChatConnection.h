#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Net/ChatMessages.h"
#include "base/Scheduler.h"
#include "engine/Socket.h"

namespace game {

/// The line to the chat server. From `open` until `close` it connects again whenever it fails.
class ChatConnection : public Module {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void onConnected() = 0;
        virtual void onClosed() = 0;
        /// An attempt has failed or the connection was lost; follows `onClosed`.
        virtual void onFailure() = 0;
        /// An error in here is reported, and the next message still comes.
        virtual void onMessage(const chat::Message& message) = 0;
    };

    using Module::Module;

    /// The address is "host:port"; with any other, every attempt fails.
    void open(std::string_view address, Listener& listener);
    /// The listener hears nothing of it.
    void close();
    bool isOpen() const { return socket_.has_value(); }
    bool connected() const { return socket_ && socket_->connected(); }

    /// The frame is dropped while there is no connection.
    void sendData(const ChatFrame& frame);

private:
    void handle(const std::vector<engine::SocketEvent>& events);
    void read(std::string_view chunk);

    Listener* listener_ = nullptr;
    std::optional<engine::Socket> socket_;
    ChatFrameReader reader_;
    TimerHandle poll_;
};

}  // namespace game
