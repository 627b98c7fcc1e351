#pragma once

#include "UI/View.h"

/// Skills in a list. Layouts made of the piece "skillRow" have the widgets; rows are 564 wide.
namespace game {

struct SkillRow;

inline constexpr Color kUsableSkillCost{0, 204, 255};

/// Fills icon, name, description and cost, writes `number` on the icon and hides the lock.
void showSkill(const View& row, const SkillRow& skill, Int number);
/// Adds the row of a slot that is open and holds nothing.
View addEmptySkillSlot(ListView& list);
/// Adds the row of a slot that opens at that level.
void addLockedSkillSlot(ListView& list, Int level);

}  // namespace game
