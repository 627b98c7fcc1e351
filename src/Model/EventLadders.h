#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "base/Numbers.h"

/// The thresholds and prices of the events that reward levels, purchases and spending.
namespace game {

/// Ascending thresholds, in gems unless said otherwise. Tiers count from 1.
using Tiers = std::span<const Int>;

inline constexpr std::array<Int, 5> kFiveTiers{100, 500, 1000, 3000, 5000};
inline constexpr std::array<Int, 7> kSevenTiers{100, 500, 1000, 3000, 5000, 10000, 20000};
inline constexpr std::array<Int, 5> kDailyChargeTiers{80, 240, 600, 1400, 3000};
inline constexpr std::array<Int, 6> kRebateTiers{500, 1000, 3000, 5000, 10000, 20000};
inline constexpr std::array<Int, 6> kRebates{100, 200, 600, 1000, 2000, 4000};
inline constexpr std::array<Int, 5> kRedPacketTiers{888, 1888, 3888, 5888, 8888};
inline constexpr std::array<Int, 5> kRedPackets{1, 3, 7, 12, 20};
inline constexpr Int kRedPacketPrice = 158;

/// Some replies count in charge units.
inline constexpr Int kGemsPerChargeUnit = 10;
inline constexpr std::array<Int, 5> kFiveTiersInUnits{10, 50, 100, 300, 500};
inline constexpr std::array<Int, 5> kSupremeTiersInUnits{50, 100, 300, 500, 1000};

constexpr Int tiersReached(Tiers tiers, Int amount) {
    return std::ranges::upper_bound(tiers, amount) - tiers.begin();
}

/// The tier that has exactly this threshold, or 0.
constexpr Int tierOf(Tiers tiers, Int threshold) {
    return std::ranges::binary_search(tiers, threshold) ? tiersReached(tiers, threshold) : 0;
}

/// Level rewards lie five levels apart: the hero's from level 10 on, the growth fund's from 15 on.
inline constexpr Int kLevelsPerReward = 5;
inline constexpr Int kHeroSteps = 6;
constexpr Int heroStepsUpTo(Int level) {
    return std::max(level / kLevelsPerReward - 1, Int{0});
}

inline constexpr Int kGrowthFundPrice = 999;
constexpr Int fundRowLevel(Int row) {
    return (row + 2) * kLevelsPerReward;
}

/// Who lags further than this behind the world level collects extra experience.
inline constexpr Int kWorldLevelGap = 15;
inline constexpr Int kCatchUpGoldPerHour = 20000;
inline constexpr Int kCatchUpGemsPerHour = 15;
enum CatchUpKind : Int { kCatchUpFree, kCatchUpForGold, kCatchUpForGems };

}  // namespace game
