#pragma once

#include "Model/PartnerRecord.h"

namespace game {

/// What a growth value of 1 adds for each point of its attribute; the last kind counts the player's levels instead.
inline constexpr GrowthValues kGrowthYield{1, 1.5, 1, 10, 20};

/// A companion's values at a level of the player.
class PartnerSheet {
public:
    PartnerSheet(const PartnerRecord& partner, Int level);

    /// With growth and percentages. Whole for every property that has a booster, which a companion's MP has not.
    double value(Int property) const { return finish(property, sum(property), &PartnerSheet::value); }
    /// The same, but with every sum cut to its whole part first.
    double headline(Int property) const;
    /// The power.
    Int zhanli() const;

private:
    using Rule = double (PartnerSheet::*)(Int) const;

    double sum(Int property) const;
    double growth(Int property, Rule attribute) const;
    double finish(Int property, double sum, Rule attribute) const;

    double level_;
    PropTable own_;
    PropTable gear_;
    GrowthValues growth_;
};

}  // namespace game
