/*
 * Runs one TCP connection as a state machine that `poll` drives: Connecting leads to Connected or
 * Resting, Connected to Resting when the connection ends, and Resting back to Connecting. Each
 * change goes through `enter`, so `phaseStart_` dates the current phase for both time limits.
 * `connection_` is null while Resting or Closed. Nothing leads out of Closed, which is what ends
 * the retries.
 */
#include "engine/Socket.h"

#include "engine/Clock.h"

namespace engine {
namespace {
using Kind = SocketEvent::Kind;
// Times lose a little to rounding; this lets 2.9999999 seconds count as the 3 of a limit.
constexpr double kRoundingSeconds = 1e-6;
}  // namespace

Socket::Socket(Network& network, const Clock& clock, std::string host, int port)
    : network_(network), clock_(clock), host_(std::move(host)), port_(port) {
    beginAttempt();
}

std::vector<SocketEvent> Socket::poll() {
    if (phase_ == Phase::Resting && hasLasted(kRetrySeconds)) beginAttempt();
    if (!connection_) return {};

    std::vector<SocketEvent> events;
    std::string received = connection_->poll();
    const Connection::State state = connection_->state();
    if (!connected() && state == Connection::State::Open) {
        enter(Phase::Connected);
        events.push_back({Kind::Connected});
    }
    // Comes before the check for the end, so the last bytes are handed out ahead of `Closed`.
    if (!received.empty()) events.push_back({Kind::Data, std::move(received)});

    // A refused attempt also runs out its time, which keeps the pace of retries the same whatever the cause.
    if (connected() ? state == Connection::State::Ended : hasLasted(kAttemptSeconds)) {
        events.push_back({Kind::Closed});
        // `connected()` still tells the old phase here, so the cause must be picked before `enter`
        // changes it.
        events.push_back({connected() ? Kind::ConnectionLost : Kind::ConnectFailure});
        connection_.reset();
        enter(Phase::Resting);
    }
    return events;
}

void Socket::send(std::string_view bytes) {
    if (connected()) connection_->send(bytes);
}

std::vector<SocketEvent> Socket::drop() {
    if (!connected()) return {};
    connection_.reset();
    enter(Phase::Resting);
    return {{Kind::Closed}, {Kind::ConnectionLost}};
}

std::vector<SocketEvent> Socket::close() {
    if (phase_ == Phase::Closed) return {};
    connection_.reset();
    enter(Phase::Closed);
    return {{Kind::Closed}};
}

void Socket::beginAttempt() {
    connection_ = network_.connect(host_, port_);
    enter(Phase::Connecting);
}

void Socket::enter(Phase phase) {
    phase_ = phase;
    phaseStart_ = clock_.steadyTime();
}

bool Socket::hasLasted(double seconds) const {
    return clock_.steadyTime() - phaseStart_ + kRoundingSeconds >= seconds;
}

}  // namespace engine
