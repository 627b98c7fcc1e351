/*
 * Lists the runes of a class and grade, builds their picture paths and tells whether learned
 * skills already cover a rune.
 */
#include "Model/Runes.h"

#include <fmt/core.h>

#include <algorithm>

#include "Model/ConfigData.h"
#include "Model/Skills.h"

namespace game {

std::string runePicture(Int job, Int grade) {
    return fmt::format("res/skill/1{}0{}.png", job, grade);
}

std::vector<Int> runesOfGrade(const ConfigData& config, Int job, Int grade) {
    std::vector<Int> runes;
    for (const auto& [sid, skill] : config.cfg_skill) {
        if (skill.sjob == job && skillGrade(sid) == grade) runes.push_back(sid);
    }
    sortByLevel(config, runes);
    return runes;
}

// Grades of one base skill cover the lower ones: a learned grade 4 answers for the runes of grades
// 2 and 3.
bool isRuneLearned(Int rune, const SkillSet& learned) {
    return std::ranges::any_of(
        learned, [rune](Int sid) { return baseSkill(sid) == baseSkill(rune) && skillGrade(sid) >= skillGrade(rune); });
}

}  // namespace game
