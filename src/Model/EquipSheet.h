#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "Model/PropTable.h"

namespace game {

class Value;

/// Skill ids in slot order, without gaps.
using SkillSet = std::vector<Int>;
/// Element to level.
using ElementLevels = std::map<Int, Int>;

/// The ids above 0 of a comma list, so that later skills move up into empty slots.
SkillSet parseSkillSet(std::string_view ids);
/// Reads a comma list of element keys. The result holds all four elements.
ElementLevels parseElementLevels(std::string_view keys);

/// The `uequip` record: what a player, this one or another, takes into a fight.
struct EquipSheet {
    PropTable ep;  ///< The sum over the worn gear.
    SkillSet skill;
    SkillSet pvpskill;
    SkillSet cvcskill;
    SkillSet bossskill;
    SkillSet seniorskill;
    ElementLevels element;
    Int partnerid = 0;

    static EquipSheet from(const Value& record);
};

}  // namespace game
