#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Network.h"

namespace engine {

class Clock;

struct SocketEvent {
    /// `ConnectFailure` and `ConnectionLost` each follow a `Closed`.
    enum class Kind { Connected, Data, Closed, ConnectFailure, ConnectionLost };

    Kind kind;
    std::string data;

    friend bool operator==(const SocketEvent&, const SocketEvent&) = default;
};

/// A TCP client that keeps connecting again until it is closed. Events are handed out rather than called back, so
/// their handler may destroy the socket.
class Socket {
public:
    static constexpr double kPollSeconds = 0.05;
    static constexpr double kAttemptSeconds = 3;
    static constexpr double kRetrySeconds = 5;

    /// Begins the first attempt.
    Socket(Network& network, const Clock& clock, std::string host, int port);

    /// What happened since the last call. The owner calls it every `kPollSeconds`.
    std::vector<SocketEvent> poll();
    /// Dropped while there is no connection.
    void send(std::string_view bytes);
    /// Treats the connection, if there is one, as lost; for a peer that no longer makes sense.
    std::vector<SocketEvent> drop();
    /// Ends the connection and all further attempts; gives the event `Closed` the first time.
    std::vector<SocketEvent> close();

    bool connected() const { return phase_ == Phase::Connected; }

private:
    enum class Phase { Connecting, Connected, Resting, Closed };

    void beginAttempt();
    void enter(Phase phase);
    bool hasLasted(double seconds) const;

    Network& network_;
    const Clock& clock_;
    std::string host_;
    int port_;
    std::unique_ptr<Connection> connection_;
    Phase phase_ = Phase::Connecting;
    double phaseStart_ = 0;
};

}  // namespace engine
