/*
 * Gives a character its companions as its level rises and keeps their records in `partners`.
 * Lookups by `partnerid` refuse a companion the character does not have. What depends on gear is
 * added when a record is sent, and the attributes are worked out from that sent form.
 */
#include "standin/Companions.h"

#include <algorithm>

#include "Model/PartnerRules.h"
#include "Model/PartnerSheet.h"
#include "standin/Reply.h"

namespace standin {
namespace {

struct Recruit {
    Int level;
    Int partnerid;
    const char* name;
    Int job;
    const char* base;
    const char* growth;
};

// The order matters: the number of companions a character has is the index of the next row. Moving
// or inserting rows would give existing characters the wrong companion, and a level lower than the
// one before it would be held back.
constexpr Recruit kRecruits[] = {
    {kPartnerLevels[0], 101, "Borin", kJobWarrior, "1|10,2|6,3|5,4|10", "1|2,2|1,3|1,4|2"},
    {kPartnerLevels[1], 102, "Lyra", kJobHunter, "1|6,2|12,3|6,4|8", "1|1,2|3,3|1,4|1"},
    {kPartnerLevels[2], 103, "Elara", kJobMage, "1|5,2|6,3|13,4|8", "1|1,2|1,3|3,4|1"},
};

Value recordOf(const Recruit& recruit, const ConfigData& tables) {
    // A throwaway character of the recruit's job and level, there to find out which skills are
    // unlocked. The first of them is kept.
    Character peer(tables, 0);
    peer.ujob = recruit.job;
    peer.ulv = recruit.level;
    SkillSet skills = peer.unlockedSkills();
    skills.resize(1);
    return Value::object({{"partnerid", recruit.partnerid},
                          {"name", recruit.name},
                          {"mainp", recruit.job},
                          {"picindex", recruit.job},
                          {"partnerbase", recruit.base},
                          {"upep", recruit.growth},
                          {"oldep", ""},
                          {"oldzhuanjing", ""},
                          {"newzhuanjing", ""},
                          {"skill", joinWholes(skills)}});
}

auto& recordIn(auto& partners, Int partnerid) {
    const auto found =
        std::ranges::find(partners, partnerid, [](const Value& record) { return record["partnerid"].whole(); });
    require(found != partners.end(), "Dieser Held begleitet dich nicht.");
    return *found;
}

}  // namespace

void recruitCompanions(Character& character) {
    // With one companion the search starts at the second row. A jump over several levels brings
    // several companions at once, and calling again at the same level adds nothing.
    for (std::size_t next = character.partners.size(); next < std::size(kRecruits); ++next) {
        if (character.ulv < kRecruits[next].level) return;
        character.partners.push_back(recordOf(kRecruits[next], *character.tables));
    }
}

Value& companion(Character& character, Int partnerid) {
    return recordIn(character.partners, partnerid);
}

const Value& companion(const Character& character, Int partnerid) {
    return recordIn(character.partners, partnerid);
}

Value sentCompanion(const Character& character, Int partnerid) {
    // The gear sum is computed for the reply and not written into `partners`, so it follows each
    // change of equipment.
    return with(companion(character, partnerid), {{"partnerep", character.gearProps(partnerid).text()}});
}

AttributeSheet companionAttributes(const Character& character, Int partnerid) {
    // Goes through `sentCompanion` so that gear is included. The level used is the character's
    // own.
    const PartnerSheet values(PartnerRecord::from(sentCompanion(character, partnerid)), character.ulv);
    AttributeSheet sheet;
    for (const auto& [property, row] : character.tables->cfg_equip_prop)
        sheet.base.set(property, values.value(property));
    return sheet;
}

}  // namespace standin
