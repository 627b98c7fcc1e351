#pragma once

#include <map>

#include "Model/EquipRecord.h"

/// The arithmetic of equipment.
namespace game {

struct ConfigData;

/// A level cut down to a multiple of 5; 0 for the first four.
Int levelDownToStep(Int level);
/// The same, but at least 1: the level that names, slots and costs use.
Int levelStep(Int level);
/// The level step of the piece's template.
Int levelStep(const ConfigData& config, const EquipRecord& piece);

/// A main property after strengthening.
Int getRealPvalue(double value, Int star, Int uplv);

struct EquipUpInfo {
    Int essence = 0;
    Int gainPercent = 0;
};

/// What the next strengthening costs and brings.
EquipUpInfo getEquipUpInfo(Int star, Int uplv, Int templateLevel, Int etype);

/// Works out the piece's property tables and scores.
void updateEquipInfo(const ConfigData& config, EquipRecord& piece);
/// Whether `a` is the better piece. A strict weak order, fit for sorting.
bool equipCompare(const ConfigData& config, const EquipRecord& a, const EquipRecord& b);

/// The lowest strengthening level of gear given by slot; 0 when a slot is empty.
Int getEquipMinUpLvPvp(const std::map<Int, EquipRecord>& gear);

/// A cost lowered by a guild skill's bonus, which is in ten-thousandths.
Int discounted(double cost, double bonus);

}  // namespace game
