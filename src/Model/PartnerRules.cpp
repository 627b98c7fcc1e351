/*
 * Computes what improving a companion costs and how far it can go, and converts skill locks to and
 * from a digit text. The prices are pure functions of level, use count or locks; skillLocksText
 * and readSkillLocks must agree on the field width and the slot order.
 */
#include "Model/PartnerRules.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "Model/Skills.h"

namespace game {
namespace {

constexpr double kCultivationGoldPerLevel = 500;
constexpr double kLevelsPerGrowthStep = 5;
constexpr double kGrowthStep = 0.1;
constexpr double kTrainingGoldPerStep = 5000;
/// A refresh is free until more than this many have been used.
constexpr Int kLastFreeRefresh = 3;
constexpr Int kGemsPerRefreshStep = 10;
constexpr Int kLockFieldRange = 1000;

}  // namespace

ItemStack CultivationTier::price(Int level) const {
    // A price in gems ignores the level; only the gold price grows with it, so level 30 costs
    // 15000 gold.
    if (gems > 0) return {kItemGems, gems};
    return {kItemGold, toint(static_cast<double>(level) * kCultivationGoldPerLevel)};
}

double growthCap(Int level) {
    // The cap rises by 0.1 at every fifth level: level 24 gives 4 * 0.1 + 0.1 = 0.5, level 25
    // gives 0.6.
    return std::floor(static_cast<double>(level) / kLevelsPerGrowthStep) * kGrowthStep + kGrowthStep;
}

Int growthTrainingGold(Int level) {
    // Level 25 makes 5 steps and so costs 25000 gold.
    const Int steps = toint(static_cast<double>(level) / kLevelsPerGrowthStep);
    return toint(static_cast<double>(steps) * kTrainingGoldPerStep);
}

Int skillRefreshPrice(Int refreshesUsed, Int locks) {
    // This also keeps the number under the root below above 0.
    if (refreshesUsed <= kLastFreeRefresh) return 0;
    // The price follows the root of the paid refreshes: after 7 used with 1 lock it is 2 * 10 * 2
    // = 40 gems.
    return floorOf(std::sqrt(refreshesUsed - kLastFreeRefresh)) * kGemsPerRefreshStep * (1 + locks);
}

std::string skillLocksText(const SkillLocks& locks) {
    std::string text;
    // The padding to three digits keeps each slot at a fixed place, and a negative id is written
    // like an empty slot.
    for (const Int sid : locks) text += fmt::format("{:03}", baseSkill(std::max<Int>(sid, 0)) % kLockFieldRange);
    return text;
}

SkillLocks readSkillLocks(std::string_view text) {
    // Read as one number, the text loses its leading zeros, which is why the fields are taken from
    // the end. Twelve digits still fit a double exactly.
    Int fields = std::max<Int>(floorOf(tonum(text)), 0);
    SkillLocks locks{};
    // The remainder is the last slot, so the array fills backwards: 12000345007 gives 7, 345, 0
    // and 12, stored as {12, 0, 345, 7}.
    for (auto lock = locks.rbegin(); lock != locks.rend(); ++lock) {
        *lock = fields % kLockFieldRange;
        fields /= kLockFieldRange;
    }
    return locks;
}

}  // namespace game
