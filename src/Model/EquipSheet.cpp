/*
 * Reads the fight record of a player, in which skills and elements are comma lists inside text
 * fields. The two parsers turn these lists into ids and levels, and from applies them to each
 * field.
 */
#include "Model/EquipSheet.h"

#include "Model/Ids.h"
#include "base/Value.h"

namespace game {

SkillSet parseSkillSet(std::string_view ids) {
    SkillSet skills = splitWholes(ids);
    // Drops empty slots and closes the gap: "5,0,9" becomes 5, 9, so an index in the result need
    // not be the original slot.
    std::erase_if(skills, [](Int sid) { return sid <= 0; });
    return skills;
}

ElementLevels parseElementLevels(std::string_view keys) {
    ElementLevels levels;
    // Gives every element an entry, so one missing from the list has level 0.
    for (const Int element : kElements) levels[element] = 0;
    for (const Int key : splitWholes(keys)) {
        const auto known = levels.find(key / kElementKeyStep);
        // The remainder is the level. A key of an unknown element is ignored, and a later key of
        // the same element replaces an earlier one.
        if (known != levels.end()) known->second = key % kElementKeyStep;
    }
    return levels;
}

EquipSheet EquipSheet::from(const Value& record) {
    return {
        .ep = PropTable::parse(record["ep"].text()),
        .skill = parseSkillSet(record["skill"].text()),
        .pvpskill = parseSkillSet(record["pvpskill"].text()),
        .cvcskill = parseSkillSet(record["cvcskill"].text()),
        .bossskill = parseSkillSet(record["bossskill"].text()),
        .seniorskill = parseSkillSet(record["seniorskill"].text()),
        .element = parseElementLevels(record["element"].text()),
        .partnerid = record["partnerid"].whole(),
    };
}

}  // namespace game
