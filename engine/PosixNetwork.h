/*
 * Hands out TCP connections made on the system's POSIX sockets.
 */
#pragma once

#include "engine/Network.h"

namespace engine {

class PosixNetwork final : public Network {
public:
    std::unique_ptr<Connection> connect(const std::string& host, int port) override;
};

}  // namespace engine
