#pragma once

#include <string>

#include "Model/Ids.h"

/// Limits, prices and texts of the four elements.
namespace game {

struct ConfigData;

inline constexpr Int kMaxElementLevel = 20;
/// Every so many levels bring a further bonus.
inline constexpr Int kElementBand = 5;
inline constexpr Int kTopResearchPrice = 1200;
inline constexpr Int kShardsGiven = 5000;
inline constexpr Int kShardsReceived = 2500;

// The parameter of "researchElement".
inline constexpr Int kFreeResearch = 1;
inline constexpr Int kGemResearch = 2;

// The further bonus of fire, wind, earth and water.
inline constexpr Int kPropArmorBreak = 16;
inline constexpr Int kPropDebuffGuard = 21;
inline constexpr Int kPropStunChance = 50;
inline constexpr Int kPropDebuffStrength = 51;

constexpr Int shardItem(Int element) {
    return kItemFirstShard + element - kElementFire;
}

/// The level up to which a player may raise the element.
Int getTopPile(Int element, Int playerLevel);
/// Free researches a day.
Int getTopResTimes(Int vip);
/// The gems for the next research.
Int getResCost(Int madeToday);

std::string shardName(Int element);
std::string elementEffectText(const ConfigData& config, Int element, Int level);
enum class Band { Reached, Next };
std::string elementBandText(const ConfigData& config, Int element, Int level, Band band);

}  // namespace game
