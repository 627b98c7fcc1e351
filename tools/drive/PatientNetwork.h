#pragma once

#include "engine/PosixNetwork.h"

namespace game {

/// Real TCP for a client on a virtual clock, which would otherwise run out a time limit before the peer has had a turn.
/// A poll waits a moment of real time for a new connection to open, and after a write for the answer.
class PatientNetwork final : public engine::Network {
public:
    std::unique_ptr<engine::Connection> connect(const std::string& host, int port) override;

private:
    engine::PosixNetwork network_;
};

}  // namespace game
