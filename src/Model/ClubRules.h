#pragma once

#include <string>

#include "base/Numbers.h"
#include "engine/Color.h"

/// The prices and limits of a club.
namespace game {

inline constexpr Int kMaxAcademyLevel = 20;
inline constexpr Int kMaxClubShopLevel = 10;
inline constexpr Int kMaxClubSkillLevel = 5;

inline constexpr Int kMaxInspirations = 10;
inline constexpr Int kInspirationPrice = 20;
inline constexpr Int kInspirationPercent = 20;

// The rows of the guild-war line-up.
inline constexpr Int kFrontRow = 1;
inline constexpr Int kBackRow = 2;

/// The gems for opening the monster when no free opening is left.
Int clubBossPrice(Int buyboss);
/// The experience and contribution that a monster is worth.
Int clubBossReward(Int bosslv);
/// `part` of `whole` in whole percent, rounded down; 0 of nothing.
Int percentOf(Int part, Int whole);

/// The capital that raises the club shop to that level.
Int clubShopLevelCost(Int level);
/// In percent.
Int clubShopDiscount(Int shoplv);
/// The contribution that a good costs after so many purchases of it in this week.
Int clubGoodPrice(Int basePrice, Int purchases, Int shoplv);

/// 0 for a line that is not learned.
Int clubSkillLevel(Int sid);
/// The id of the level that follows `sid` in its line.
Int nextClubSkill(Int line, Int sid);

struct LastSeen {
    std::string text;
    engine::Color color;
};

LastSeen lastSeen(Int secondsAgo);

}  // namespace game
