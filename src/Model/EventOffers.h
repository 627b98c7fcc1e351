#pragma once

#include <algorithm>
#include <array>

#include "Model/EventLadders.h"

/// The prices and allowances of the events that sell packs, take tokens or hold a festival.
namespace game {

inline constexpr Int kHeroPackPrice = 488;
inline constexpr Int kOneTimePackPrice = 1888;
inline constexpr Int kFestivePackVip = 5;
inline constexpr Int kVisitorPackPrice = 88;
inline constexpr Int kVisitorPackVip = 2;
inline constexpr Int kLoginRewards = 3;
inline constexpr Int kOutfitPieces = 3;
/// The pieces one by one, then the whole set.
inline constexpr std::array<Int, kOutfitPieces + 1> kOutfitPrices{588, 588, 288, 1188};
inline constexpr std::array<Int, 5> kDiscountPrices{40, 5000, 2000, 600, 200};

inline constexpr Int kWonderPackPrice = 288;
inline constexpr Int kWonderRefreshPrice = 10;
constexpr Int freeWonderRefreshes(Int vip) {
    constexpr Int kForEverybody = 3;
    constexpr std::array<Int, 5> kOneMoreFromVip{1, 5, 8, 11, 15};
    return kForEverybody + tiersReached(kOneMoreFromVip, vip);
}

/// The item ids that goblin tears buy.
inline constexpr std::array<Int, 4> kGoblinGoods{41, 42, 13, 6};
/// The lackeys and the chiefs that each pumpkin exchange takes.
inline constexpr std::array<std::array<Int, 2>, 3> kPumpkinCosts{{{10, 2}, {30, 3}, {80, 10}}};
inline constexpr std::array<Int, 2> kEggExchanges{15, 50};
inline constexpr Int kEggsPerPack = 10;
inline constexpr std::array<Int, 7> kRoseCosts{1314, 520, 188, 88, 58, 18, 6};
inline constexpr Int kCollectedKinds = 5;

inline constexpr Int kCountries = 12;
inline constexpr Int kCountriesPerMilestone = 3;
inline constexpr Int kMilestones = kCountries / kCountriesPerMilestone;
inline constexpr Int kTravelPrice = 100;
/// Two, and one more for every four VIP levels begun.
constexpr Int freeTravels(Int vip) {
    return 2 + (vip + 3) / 4;
}

inline constexpr Int kRicePerLaba = 10;
inline constexpr Int kLabaTopListSize = 9;
/// The Laba that each of `kFiveTiers` brings.
inline constexpr std::array<Int, 5> kLabaBonuses{1, 2, 3, 8, 10};
inline constexpr Int kLightPrice = 150;
inline constexpr Int kPrayerRewardPoints = 100;
/// The day code of the first of the seven red packets.
inline constexpr Int kNewYearsEve = 218;
inline constexpr Int kFullGrowth = 600;
inline constexpr Int kGrowthTiers = 3;

}  // namespace game
