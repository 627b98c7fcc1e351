#pragma once

#include <optional>
#include <vector>

#include "Model/ClubRecords.h"
#include "base/Module.h"

namespace game {

// The guild-skill lines that change a price.
inline constexpr Int kClubSkillGoldPurchase = 1;
inline constexpr Int kClubSkillTransfer = 2;
inline constexpr Int kClubSkillGemUpgrade = 3;
inline constexpr Int kClubSkillStrengthen = 7;

/// The player's club membership and the clubs on offer. Any reload replaces or clears the records: read them at each
/// use.
class ClubState : public Module {
public:
    using Module::Module;

    bool isMember() const { return myclub && sysclub; }
    /// 0 without a club.
    Int clubId() const { return sysclub ? sysclub->cid : 0; }
    /// Stores a membership record and a club record as a reply carries them.
    void setMembership(const Value& membership, const Value& club);
    void clearMembership();
    /// Forgets everything, as at logout.
    void clear();

    /// The bonus of a skill line in ten-thousandths; 0 without a club or the skill.
    double offsetByClubSkill(Int line) const;
    /// A gold cost after the discount of a skill line.
    Int discountedGold(double gold, Int line) const;

    std::optional<MembershipRecord> myclub;
    std::optional<ClubRecord> sysclub;
    std::vector<ClubBrief> clubs;
    bool chooseInfluence = false;
    Int defaultGid = 0;
};

}  // namespace game
