#pragma once

#include <array>
#include <string>
#include <vector>

#include "Model/PropTable.h"

namespace game {

class Value;

/// What special cultivation raises, in the order in which the values travel.
enum GrowthKind { kGrowthPower, kGrowthAgility, kGrowthIntelligence, kGrowthEndurance, kGrowthMagic, kGrowthKinds };
using GrowthValues = std::array<double, kGrowthKinds>;

/// Reads a list, or numbers joined by commas; what is missing is 0.
GrowthValues readGrowthValues(const Value& values);

/// One companion.
struct PartnerRecord {
    Int partnerid = 0;
    std::string name;
    Int mainp = 0;  ///< The main attribute, which is also the class.
    Int picindex = 0;
    PropTable baseProps;
    PropTable upProps;     ///< The gain for each level of the player.
    PropTable oldProps;    ///< The confirmed cultivation bonus.
    PropTable equipProps;  ///< The sum over the worn gear.
    GrowthValues oldzhuanjingProps{};
    std::vector<Int> skill;  ///< By slot; 0 is an empty one.

    /// 0 for an empty slot. Slots count from 1.
    Int skillIn(Int slot) const { return slot >= 1 && slot <= std::ssize(skill) ? skill[slot - 1] : 0; }
    /// An attribute without gear, under a cultivation bonus.
    double total(Int attribute, Int level, const PropTable& bonus) const;

    static PartnerRecord from(const Value& record);
};

}  // namespace game
