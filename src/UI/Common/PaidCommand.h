#pragma once

#include "UI/UiModule.h"

namespace game {

/// A command with the gems that it costs. Prices that rise step by step are tables of Model/Thresholds.h.
struct PaidCommand {
    std::string name;
    Params params;
    /// Taken on success; 0 leaves the count to the next reload of the player info.
    Int gems = 0;
};

/// Sends the command and, on success, takes its gems before `onPaid` runs. A refusal is toasted and costs nothing.
void sendPaid(const UiModule& owner, const PaidCommand& command, ReplyHandler onPaid);
/// The same after a yes.
void confirmAndSend(const UiModule& owner, const std::string& title, const Message& question, PaidCommand command,
                    ReplyHandler onPaid);

}  // namespace game
