#pragma once

#include "Model/EquipSheet.h"
#include "Model/PropTable.h"

namespace game {

struct BuffRow;
struct ConfigData;

/// The property whose value raises this one by a percentage; 0 when there is none.
Int boosterOf(Int property);
/// A value raised by hundredths of a percent, to the nearest whole number.
Int boosted(double value, double boost);
/// The attribute that adds to a class's damage; 0 for an unknown class.
Int mainAttributeOf(Int job);

/// The four attributes and the bare damage range of a class at a level.
PropTable getBaseProps(Int job, Int level);
/// Adds what follows from the table's four attributes. A companion passes its main attribute as the class.
void updateSecondProps(PropTable& table, Int job, Int level);

/// The value at a position, counted from 1, of the buff's list for the skill's grade.
Int getBuffValueBySid(Int sid, const BuffRow& buff, Int position);
/// A property's value at the element level with that key.
double getSvalue(const ConfigData& config, Int key, Int property);

PropTable skillProps(const ConfigData& config, const SkillSet& skills);
PropTable elementProps(const ConfigData& config, const ElementLevels& levels);
PropTable seniorProps(const ConfigData& config, const SkillSet& medalSkills, Int seniorstar);

/// A character's values by their source, and how they combine.
struct AttributeSheet {
    PropTable base;
    PropTable gear;
    PropTable elements;
    PropTable skills;
    PropTable senior;

    /// The complete sheet of any player.
    static AttributeSheet of(const ConfigData& config, const EquipSheet& equipment, Int job, Int level, Int seniorstar);
    /// Rebuilds `base` for a class and level, with what follows from the boosted attributes.
    void deriveBase(Int job, Int level);

    /// Over all sources, before any percentage.
    double sum(Int property) const;
    /// The percentage that raises the property, in hundredths.
    double boost(Int property) const;
    /// The value that screens show; whole for every property that has a booster.
    double value(Int property) const;
};

}  // namespace game
