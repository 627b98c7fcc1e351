/*
 * Sets and resets the membership and the club record together, and derives discounts from the
 * membership at each call.
 */
#include "Model/ClubState.h"

#include "Model/ConfigData.h"
#include "Model/Formulas.h"

namespace game {

void ClubState::setMembership(const Value& membership, const Value& club) {
    myclub = MembershipRecord::from(membership);
    sysclub = ClubRecord::from(club);
}

void ClubState::clearMembership() {
    myclub.reset();
    sysclub.reset();
}

void ClubState::clear() {
    clearMembership();
    clubs.clear();
    chooseInfluence = false;
    defaultGid = 0;
}

double ClubState::offsetByClubSkill(Int line) const {
    // The path runs from the skill line to the learned row's key, then to that row's `svalue`.
    return myclub ? get<ConfigData>().cfg_club_skill.orBlank(myclub->skillOf(line)).svalue : 0;
}

Int ClubState::discountedGold(double gold, Int line) const {
    return discounted(gold, offsetByClubSkill(line));
}

}  // namespace game
