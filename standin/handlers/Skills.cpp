/*
 * Lists the skills of a class, saves the four skill selections of a character and raises a skill
 * with a rune. The state "skillGrades" holds only grades; the list of learned skills is worked out
 * from it and the skill table on each call. The selections store raised ids, so a change of grade
 * has to reach both places.
 */
#include "Model/Skills.h"

#include <algorithm>

#include "standin/Call.h"

namespace standin {
namespace {

/// The grade of each raised skill, under its base id.
Value& gradesOf(Call& call) {
    return call.state("skillGrades");
}

Int gradeOf(Call& call, Int base) {
    return gradesOf(call)[std::to_string(base)].whole();
}

/// Every skill of the class at the grade reached, also those that the level does not allow yet.
SkillSet classSkills(Call& call) {
    SkillSet skills;
    for (const auto& [sid, skill] : call.tables.cfg_skill) {
        // Only rows of grade 0 are taken, so each skill appears once, as the id of its current
        // grade.
        if (skill.sjob == call.me.ujob && skillGrade(sid) == 0) skills.push_back(raisedSkill(sid, gradeOf(call, sid)));
    }
    return skills;
}

Value allSkills(Call& call) {
    return ok(classSkills(call));
}

template <SkillSet Character::*kSet>
Value saveSet(Call& call) {
    const SkillSet chosen = parseSkillSet(call.text(1));
    const SkillSet learned = classSkills(call);
    require(std::ssize(chosen) <= skillSlotCount(call.me.ulv, call.me.senior), "So viele Plätze hast du nicht.");
    for (const Int sid : chosen) {
        // The learned list ignores the level, hence the separate check of slv. An id of another
        // grade than the current one is refused too.
        require(std::ranges::count(learned, sid) > 0 && call.tables.cfg_skill.at(sid).slv <= call.me.ulv,
                "Diese Fähigkeit beherrschst du nicht.");
        require(std::ranges::count(chosen, sid) == 1, "Jede Fähigkeit passt nur in einen Platz.");
    }
    call.me.*kSet = chosen;
    return ok(joinWholes(chosen), call.me.power());
}

Value upgradeSkill(Call& call) {
    const Int rune = call.whole(1);
    const Int base = baseSkill(rune);
    require(call.tables.cfg_item.orBlank(rune).type == kItemTypeRune, "Das ist keine Rune.");
    require(std::ranges::count(call.me.unlockedSkills(), base) > 0, "Diese Fähigkeit beherrschst du nicht.");
    // A rune may skip grades: at grade 1 a rune of grade 3 works, while one of grade 1 is refused
    // before it is paid.
    require(gradeOf(call, base) < runeGrade(rune), "Diese Fähigkeit ist bereits so stark.");
    call.pay(rune, 1);
    gradesOf(call).set(std::to_string(base), runeGrade(rune));

    Character& me = call.me;
    // A rune's id doubles as the id of the raised skill. Selections left with the old id would no
    // longer match the learned list when saved again.
    for (SkillSet* skills : {&me.skill, &me.pvpskill, &me.cvcskill, &me.bossskill}) {
        std::ranges::replace_if(
            *skills, [base](Int sid) { return baseSkill(sid) == base; }, rune);
    }
    return ok(me.skill, me.pvpskill, me.power(), me.cvcskill, me.bossskill);
}

}  // namespace

void addSkills(Router& router) {
    router.add("getUserAllSkill", allSkills);
    router.add("setSkill", saveSet<&Character::skill>);
    router.add("setPvpSkill", saveSet<&Character::pvpskill>);
    router.add("setCvcSkill", saveSet<&Character::cvcskill>);
    router.add("setBossSkill", saveSet<&Character::bossskill>);
    router.add("upgradeSkill", upgradeSkill);
}

}  // namespace standin
