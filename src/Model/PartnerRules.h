#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Model/ItemStack.h"

/// Prices and limits of everything that improves a companion.
namespace game {

/// The player levels at which the three companions join.
inline constexpr std::array<Int, 3> kPartnerLevels{15, 20, 25};
/// Opens special cultivation and the skill refresh.
inline constexpr Int kPartnerMasteryLevel = 25;

struct CultivationTier {
    Int tier = 0;
    Int vip = 0;
    Int gems = 0;  ///< 0 for the tier that costs gold.

    ItemStack price(Int level) const;
};
inline constexpr std::array<CultivationTier, 4> kCultivationTiers{{{1, 0, 0}, {2, 2, 20}, {3, 5, 60}, {4, 8, 200}}};

inline constexpr Int kGemsPerGrowthLock = 20;
/// The highest growth value that special cultivation can reach.
double growthCap(Int level);
Int growthTrainingGold(Int level);

/// The gems for a skill refresh after so many earlier ones.
Int skillRefreshPrice(Int refreshesUsed, Int locks);

/// For each skill slot the locked skill, or 0.
using SkillLocks = std::array<Int, 4>;
/// Four fields of three digits. A skill's grade is left out, as only a field above 0 matters.
std::string skillLocksText(const SkillLocks& locks);
/// Nothing is locked when the text is no number.
SkillLocks readSkillLocks(std::string_view text);

}  // namespace game
