/*
 * Works out how a skill is shown, how many slots a character has, and the order of a skill set.
 */
#include "Model/Skills.h"

#include <fmt/core.h>

#include <algorithm>

#include "Model/Colors.h"
#include "Model/ConfigData.h"

namespace game {

std::string skillIcon(Int sid) {
    return fmt::format("res/skill/{}.png", baseSkill(sid));
}

engine::Color skillColor(Int sid) {
    return UICommon::colorByName(ConfigData::cfg_skillUpgrade_color[skillGrade(sid)]);
}

Int skillSlotCount(Int level, Int senior) {
    // Level 35 reaches all four entries, so an advanced class there has 5 slots; at level 34 it
    // still has 3.
    const Int slots = std::ranges::count_if(kSkillSlotLevels, [level](Int needed) { return level >= needed; });
    return slots == std::ssize(kSkillSlotLevels) && senior > 0 ? slots + 1 : slots;
}

void sortByLevel(const ConfigData& config, SkillSet& skills) {
    // Equal levels keep their order; an id without a row counts as level 0.
    std::ranges::stable_sort(skills, {}, [&config](Int sid) { return config.cfg_skill.orBlank(sid).slv; });
}

}  // namespace game
