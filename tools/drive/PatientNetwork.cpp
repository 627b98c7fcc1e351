/*
 * Wraps each connection in one whose poll may sleep in real time, so that a peer can answer before
 * the virtual clock moves on.
 */
#include "tools/drive/PatientNetwork.h"

#include <chrono>
#include <thread>

namespace game {
namespace {

using RealClock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kGrace{500};
constexpr std::chrono::milliseconds kNap{1};

class PatientConnection final : public engine::Connection {
public:
    explicit PatientConnection(std::unique_ptr<Connection> line) : line_(std::move(line)) {}

    State state() const override { return line_->state(); }

    void send(std::string_view bytes) override {
        line_->send(bytes);
        patientUntil_ = RealClock::now() + kGrace;
    }

    std::string poll() override {
        const State before = state();
        std::string received = line_->poll();
        // Bytes, a change of state or the end of the grace stops the waiting; an ended connection
        // does not wait at all.
        while (received.empty() && state() == before && before != State::Ended && RealClock::now() < patientUntil_) {
            std::this_thread::sleep_for(kNap);
            received = line_->poll();
        }
        // One poll uses up the grace. Later ones return at once until the next send, so a quiet
        // connection does not hold up each frame by half a second.
        patientUntil_ = {};
        return received;
    }

private:
    std::unique_ptr<Connection> line_;
    RealClock::time_point patientUntil_ = RealClock::now() + kGrace;
};

}  // namespace

std::unique_ptr<engine::Connection> PatientNetwork::connect(const std::string& host, int port) {
    return std::make_unique<PatientConnection>(network_.connect(host, port));
}

}  // namespace game
