#pragma once

#include <string>

#include "Model/EquipSheet.h"
#include "engine/Color.h"

/// Skill ids and skill slots. A raised skill's id is its base id followed by the grade.
namespace game {

struct ConfigData;

inline constexpr Int kFirstRaisedSkill = 1000;
inline constexpr Int kTopGrade = 5;
/// The levels that open a character's slots; an advanced class adds one to the last.
inline constexpr Int kSkillSlotLevels[] = {5, 15, 25, 35};

constexpr Int baseSkill(Int sid) {
    return sid >= kFirstRaisedSkill ? sid / 10 : sid;
}
/// 0 for a skill that no rune has raised.
constexpr Int skillGrade(Int sid) {
    return sid >= kFirstRaisedSkill ? sid % 10 : 0;
}
constexpr Int raisedSkill(Int base, Int grade) {
    return grade > 0 ? base * 10 + grade : base;
}

std::string skillIcon(Int sid);
/// The colour of its grade; white without one.
engine::Color skillColor(Int sid);
Int skillSlotCount(Int level, Int senior);
/// Orders the skills by the level that they need.
void sortByLevel(const ConfigData& config, SkillSet& skills);

}  // namespace game
