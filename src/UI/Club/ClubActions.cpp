/*
 * Carries a club command from the role check through an optional question to the reply, and
 * switches records, screen and chat when the player enters or leaves a club. Both moves update the
 * records first, as the later steps build on them.
 */
#include "UI/Club/ClubActions.h"

#include "Model/ClubState.h"
#include "UI/Chat/Chat.h"
#include "UI/Club/ClubFetch.h"
#include "UI/Club/ClubMember.h"

namespace game {

bool ClubActions::permits(const RoleGate& gate) const {
    const ClubState& club = get<ClubState>();
    if (!club.isMember()) return false;
    // An empty refusal opens the gate whatever its least role says.
    if (gate.refusal.empty() || club.myclub->state >= gate.leastRole) return true;
    toast(std::string(gate.refusal));
    return false;
}

void ClubActions::perform(const ClubAction& action, ClubRequest request) const {
    if (!permits(action.gate)) return;
    // The texts are copied into strings because the question and the reply are answered after this
    // call has returned, when the views may no longer hold.
    const auto finish = [this, doneText = std::string(action.doneText), request](const Payload& reply) {
        if (!doneText.empty()) toast(doneText);
        if (request.onDone) request.onDone(reply);
        if (request.onReloaded) get<ClubFetch>().reloadInfo(request.onReloaded);
    };
    const auto send = [this, command = std::string(action.command), params = std::move(request.params), finish] {
        // Asked again, since the membership can end while the question is open.
        if (get<ClubState>().isMember()) sendCommand(command, onSuccess(finish), params);
    };
    if (action.question.empty()) return send();
    confirm(std::string(action.title), std::string(action.question), send);
}

void ClubActions::moveIn(const Payload& reply) const {
    get<ClubState>().setMembership(reply.at(2), reply.at(3));
    switchTo<ClubMember>();
    // Reads the id from the records stored above, so it cannot move ahead of them.
    get<Chat>().updateClub(get<ClubState>().myclub->cid);
}

void ClubActions::moveOut() const {
    get<ClubState>().clearMembership();
    get<ClubMember>().forgetMonster();
    switchTo("mainUI");
    get<Chat>().updateClub(0);
}

}  // namespace game
