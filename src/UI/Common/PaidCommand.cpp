/*
 * Ties a command to its price, so that gems are deducted in one place, after the server has
 * agreed.
 */
#include "UI/Common/PaidCommand.h"

#include "UI/GameUI.h"

namespace game {

void sendPaid(const UiModule& owner, const PaidCommand& command, ReplyHandler onPaid) {
    // The reply comes later, so price and handler are held by value; owner is held by reference
    // and must still exist then.
    const auto pay = [&owner, gems = command.gems, onPaid = std::move(onPaid)](const Payload& reply) {
        owner.get<GameUI>().addUserUg(-gems);
        onPaid(reply);
    };
    owner.sendCommand(command.name, owner.onSuccess(pay), command.params);
}

void confirmAndSend(const UiModule& owner, const std::string& title, const Message& question, PaidCommand command,
                    ReplyHandler onPaid) {
    owner.confirm(title, question, [&owner, command = std::move(command), onPaid = std::move(onPaid)] {
        sendPaid(owner, command, onPaid);
    });
}

}  // namespace game
