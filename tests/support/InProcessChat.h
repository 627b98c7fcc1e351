#pragma once

#include <memory>

#include "engine/Clock.h"
#include "engine/Network.h"

namespace standin {
class ChatRoom;
class World;
}  // namespace standin

namespace game {

/// Leads every connection into the stand-in's chat room, without sockets.
class InProcessChat final : public engine::Network {
public:
    /// Opens a new room; the connections to an earlier one end.
    void start(const standin::World& world, const engine::Clock& clock);
    std::unique_ptr<engine::Connection> connect(const std::string& host, int port) override;

private:
    std::shared_ptr<standin::ChatRoom> room_;
};

}  // namespace game
