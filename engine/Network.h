#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// One TCP connection, closed by its destruction. No call blocks.
class Connection {
public:
    enum class State { Connecting, Open, Ended };

    virtual ~Connection() = default;
    /// Moves the attempt on, writes what is queued, and gives the bytes that have arrived.
    virtual std::string poll() = 0;
    virtual State state() const = 0;
    /// What the system does not take at once is queued.
    virtual void send(std::string_view bytes) = 0;
};

class Network {
public:
    virtual ~Network() = default;
    /// Begins an attempt; one that fails shows as an ended connection.
    virtual std::unique_ptr<Connection> connect(const std::string& host, int port) = 0;
};

}  // namespace engine
