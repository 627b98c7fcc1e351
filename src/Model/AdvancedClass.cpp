/*
 * Gives the texts, images, skills and progress that belong to an advanced class and its medal.
 * Class numbers index the fixed table of descriptions, while skills and property names come from
 * `ConfigData`. Nothing here keeps state, so each result follows from the arguments and the
 * constant tables.
 */
#include "Model/AdvancedClass.h"

#include <fmt/core.h>

#include <algorithm>

#include "Model/ConfigData.h"
#include "Model/Skills.h"
#include "base/Value.h"

namespace game {
namespace {

struct Description {
    Int image = 0;
    std::string_view motto;
    std::string_view medal;
};

constexpr FixedTable<Description, 6> kDescriptions{{
    {4, {367, "Wilde Ästhetik für Krieger", "Berserkers Wut"}},
    {5, {368, "Ich stelle sicher, dass sich die Feinde auf mich fokusieren.", "Paladins Richtspruch"}},
    {6, {369, "Spüre die Rage des Tiergeistes.", "Tiermeisters Wille"}},
    {7, {370, "Truppen versammeln sich.", "Rangers Stolz"}},
    {8, {372, "Der unstillbare Hunger nach Magie...", "Arkanistenmarke"}},
    {9, {373, "Die Kampffee ist hier.", "Beschwörungsmeister"}},
}};

// Running totals, not the cost of each star: going from star 1 to star 2 takes 1500 - 500 = 1000.
constexpr std::array<Int, kMaxSeniorStar + 1> kExperienceAtStar{0, 500, 1500, 3000, 5000, 8000};

}  // namespace

std::string seniorImage(Int senior) {
    const Int image = kDescriptions[senior].image;
    return image != 0 ? fmt::format("res/ui/images/img_{}.png", image) : "";
}

std::string seniorMotto(Int senior) {
    return std::string(kDescriptions[senior].motto);
}

std::string medalTitle(Int senior) {
    return std::string(kDescriptions[senior].medal);
}

SeniorTaskRecord SeniorTaskRecord::from(const Value& record) {
    return {record["senior"].whole(), {record["task1"].whole(), record["task2"].whole(), record["task3"].whole()}};
}

// Uses the keys that `from` reads, so the two must change together.
Value SeniorTaskRecord::toValue() const {
    return Value::object({{"senior", senior}, {"task1", tasks[0]}, {"task2", tasks[1]}, {"task3", tasks[2]}});
}

// Empty for a `senior` up to `kJobMage`. Ids from `kFirstRaisedSkill` on are left out.
SkillSet medalSkills(const ConfigData& config, Int senior) {
    SkillSet skills;
    for (const auto& [sid, skill] : config.cfg_skill) {
        if (senior > kJobMage && skill.sjob == senior && sid < kFirstRaisedSkill) skills.push_back(sid);
    }
    return skills;
}

// Shows only the first property of the effect. Its value is in hundredths of a percent, so 1500
// reads as +15%.
std::string medalEffectText(const ConfigData& config, const SkillRow& skill) {
    const PropTable effect = PropTable::parse(skill.seniorvalue);
    if (effect.empty()) return {};
    const auto [property, hundredths] = *effect.begin();
    return fmt::format("{}+{}%", config.cfg_equip_prop.orBlank(property).name, toint(toint(hundredths) / 100.0));
}

// Counts within the current star: 2 stars and 2000 experience give 500 of 1500. The clamp keeps
// `from + 1` inside the table, and at the highest star the progress shows as full.
MedalProgress MedalProgress::of(Int stars, Int experience) {
    const Int from = std::clamp<Int>(stars, 0, kMaxSeniorStar - 1);
    const Int needed = kExperienceAtStar[from + 1] - kExperienceAtStar[from];
    return {stars >= kMaxSeniorStar ? needed : experience - kExperienceAtStar[from], needed};
}

}  // namespace game
