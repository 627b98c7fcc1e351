/*
 * Carries a roll through its requests: roll leads from Ready to Rolling, confirmRoll to Settling,
 * and the derived dialog draws the phases and decides what follows a reply. Both note the
 * companion's id at sending, so the booking goes to that companion while the derived hooks run
 * just if it is still on show.
 */
#include "UI/Dialog/Partner/RollDialog.h"

#include "UI/Partner/PartnerUI.h"

namespace game {

void RollDialog::enter(Phase phase) {
    phase_ = phase;
    showPhase();
}

void RollDialog::warnOnce(const std::string& title, const std::string& warning, Callback proceed) {
    if (warned_) return proceed();
    confirm(title, warning, [this, proceed = std::move(proceed)] {
        // Set on agreement alone, so a declined warning comes again.
        warned_ = true;
        proceed();
    });
}

void RollDialog::roll(const std::string& command, Params params, Callback pay) {
    // A second tap while a roll is under way ends here, before anything is sent.
    if (phase_ != Phase::Ready || !requirePartner()) return;
    enter(Phase::Rolling);
    const auto onPaid = [this, partnerid = partnerid_, pay = std::move(pay)](const Payload& reply) {
        pay();
        if (partnerid == partnerid_) onRolled(reply.at(2));
    };
    const Callback onFailure = whileSamePartner([this] { enter(Phase::Ready); });
    // The id goes in front of the caller's parameters: 7 for companion 42 is sent as 42, 7.
    params.insert(params.begin(), partnerid_);
    sendCommand(command, onSuccess(onPaid, onFailure), std::move(params), {.onUnanswered = onFailure});
}

void RollDialog::confirmRoll(const std::string& command, std::function<void(PartnerRecord&)> keep, Callback onFailure) {
    enter(Phase::Settling);
    const auto onKept = [this, partnerid = partnerid_, keep = std::move(keep)](const Payload&) {
        if (PartnerRecord* record = get<PartnerUI>().find(partnerid)) keep(*record);
        get<PartnerUI>().refreshView();
        if (partnerid == partnerid_) onConfirmed();
    };
    onFailure = whileSamePartner(std::move(onFailure));
    sendCommand(command, onSuccess(onKept, onFailure), {partnerid_}, {.onUnanswered = onFailure});
}

Callback RollDialog::whileSamePartner(Callback callback) const {
    return [this, partnerid = partnerid_, callback = std::move(callback)] {
        if (callback && partnerid == partnerid_) callback();
    };
}

}  // namespace game
