/*
 * Keeps a polled socket to the chat server and turns what arrives into listener calls. Opening
 * schedules a poll, whose events go through the handler; data passes on to the frame reader, the
 * decoder and the listener. Closing stops the poll before the socket it uses is destroyed.
 */
#include "Net/ChatConnection.h"

#include <charconv>
#include <cstdint>

#include "base/ErrorTrap.h"
#include "base/Log.h"
#include "engine/Clock.h"

namespace game {
namespace {

struct Endpoint {
    std::string host;
    std::uint16_t port = 0;
};

/// A malformed address gives port 0, which nothing can connect to.
Endpoint endpointOf(std::string_view address) {
    const std::vector<std::string> parts = split(address, ':');
    if (parts.size() != 2 || parts[0].empty()) return {};
    Endpoint endpoint{parts[0]};
    const char* end = parts[1].data() + parts[1].size();
    // The number must fill the whole part: "host:80x" stops early and gives a blank endpoint. An
    // overflowing "host:70000" is consumed but not stored, so the port stays 0.
    return std::from_chars(parts[1].data(), end, endpoint.port).ptr == end ? endpoint : Endpoint{};
}

}  // namespace

void ChatConnection::open(std::string_view address, Listener& listener) {
    // Ends an earlier connection first, so that its poll does not run on beside the new one.
    close();
    const Endpoint endpoint = endpointOf(address);
    listener_ = &listener;
    socket_.emplace(get<engine::Network>(), get<engine::Clock>(), endpoint.host, endpoint.port);
    poll_ = get<Scheduler>().scheduleGlobal([this] { handle(socket_->poll()); }, engine::Socket::kPollSeconds);
}

void ChatConnection::close() {
    get<Scheduler>().unscheduleGlobal(poll_);
    socket_.reset();
    reader_ = {};
}

void ChatConnection::sendData(const ChatFrame& frame) {
    if (socket_) socket_->send(frame.bytes());
}

void ChatConnection::handle(const std::vector<engine::SocketEvent>& events) {
    using enum engine::SocketEvent::Kind;
    for (const engine::SocketEvent& event : events) {
        switch (event.kind) {
            case Connected:
                // A partial frame or broken state from the previous connection must not spill into
                // the new stream.
                reader_ = {};
                listener_->onConnected();
                break;
            case Data: read(event.data); break;
            case Closed: listener_->onClosed(); break;
            case ConnectFailure:
            case ConnectionLost: listener_->onFailure(); break;
        }
    }
}

void ChatConnection::read(std::string_view chunk) {
    reader_.append(chunk);
    while (std::optional<ChatFrame> frame = reader_.next()) {
        const auto deliver = [this, &frame] {
            if (const auto message = chat::decode(std::move(*frame))) listener_->onMessage(*message);
        };
        // Each message gets its own trap, so a throw in decoding or in the listener does not stop
        // the loop.
        get<ErrorTrap>().run(deliver, /*showCrash=*/false);
    }
    if (const auto lack = reader_.shortfall()) cclog("packet lack:{}/{}", lack->unread, lack->bodyLength);
    // Dropping yields events of its own, which take the usual way to the listener.
    if (reader_.broken()) handle(socket_->drop());
}

}  // namespace game
