#pragma once

#include <utility>
#include <vector>

#include "engine/Network.h"

namespace game {

/// TCP connections whose far end is the test.
class ScriptedNetwork final : public engine::Network {
public:
    struct Peer {
        std::string host;
        int port = 0;
        engine::Connection::State state = engine::Connection::State::Connecting;
        /// What the client has sent.
        std::string received;
        /// What the client's next poll will read.
        std::string unread;
        bool closedByClient = false;

        void accept() { state = engine::Connection::State::Open; }
        void send(std::string_view bytes) { unread += bytes; }
        void hangUp() { state = engine::Connection::State::Ended; }
    };

    std::unique_ptr<engine::Connection> connect(const std::string& host, int port) override {
        peers.push_back(std::make_shared<Peer>(Peer{.host = host, .port = port}));
        if (accepting) last().accept();
        return std::make_unique<Line>(peers.back());
    }

    /// The far end of the newest attempt; throws when there was none.
    Peer& last() { return *peers.at(peers.size() - 1); }

    /// When false, an attempt hangs until the test accepts it.
    bool accepting = true;
    std::vector<std::shared_ptr<Peer>> peers;

private:
    class Line final : public engine::Connection {
    public:
        explicit Line(std::shared_ptr<Peer> peer) : peer_(std::move(peer)) {}
        ~Line() override { peer_->closedByClient = true; }
        std::string poll() override { return std::exchange(peer_->unread, {}); }
        State state() const override { return peer_->state; }
        void send(std::string_view bytes) override { peer_->received += bytes; }

    private:
        std::shared_ptr<Peer> peer_;
    };
};

}  // namespace game
