#pragma once

#include "Model/ClubRecords.h"
#include "UI/UiModule.h"

namespace game {

/// The least role that may do something, and what the others are told. Without a text everyone may.
struct RoleGate {
    Int leastRole = kRoleMember;
    std::string_view refusal;
};

inline constexpr RoleGate kLeaderOnly{kRoleLeader, "Nur Gildeanführer"};

/// A command of a club member. Without a question it is sent at once.
struct ClubAction {
    std::string_view command;
    RoleGate gate;
    std::string_view title;
    std::string_view question;
    /// The toast of a success, if it has one.
    std::string_view doneText;
};

struct ClubRequest {
    Params params;
    ReplyHandler onDone;
    /// With one, a success reloads the records and then runs it.
    Callback onReloaded;
};

/// The steps that club commands share. Without club records nothing is permitted, and nothing is said.
class ClubActions : public UiModule {
public:
    using UiModule::UiModule;

    bool permits(const RoleGate& gate) const;
    /// Tests the role, asks, sends, toasts and reloads.
    void perform(const ClubAction& action, ClubRequest request) const;

    /// Takes the records of a club just joined or founded, and goes there.
    void moveIn(const Payload& reply) const;
    /// Forgets the club just left, and goes to the hub.
    void moveOut() const;
};

}  // namespace game
