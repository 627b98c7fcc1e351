#pragma once

#include <array>

#include "base/Numbers.h"

/// The numbers whose meaning client and server have agreed on.
namespace game {

inline constexpr Int kItemGold = 1;
inline constexpr Int kItemGems = 2;  ///< The paid currency, not the stones for sockets.
inline constexpr Int kItemEssence = 3;
inline constexpr Int kItemMaterial = 4;
inline constexpr Int kItemExperience = 5;
inline constexpr Int kItemEquipment = 6;
inline constexpr Int kItemHonor = 7;
inline constexpr Int kItemReputation = 8;
inline constexpr Int kItemRuneShard = 9;
inline constexpr Int kItemDust = 10;
inline constexpr Int kItemBossTicket = 11;
inline constexpr Int kItemSmallGemBag = 12;
inline constexpr Int kItemLargeGemBag = 13;
inline constexpr Int kItemSmeltingPoints = 18;
inline constexpr Int kItemFirstDrill = 41;  ///< The three drills open sockets 2, 3 and 4.
inline constexpr Int kItemLastDrill = 43;
inline constexpr Int kItemFirstShard = 51;  ///< One kind of shard for each element.
inline constexpr Int kItemLastShard = 54;
inline constexpr Int kItemFirstMedal = 61;
inline constexpr Int kItemLastMedal = 63;

// `type` of an item row; any other value is an ordinary item.
inline constexpr Int kItemTypeGem = 2;
inline constexpr Int kItemTypeRune = 3;
inline constexpr Int kItemTypeTimed = 4;

inline constexpr Int kMaxGemLevel = 15;
/// A gem's kind, 1 to 4, is also the attribute that it raises.
constexpr Int gemKind(Int gemId) {
    return gemId % 1000 / 100;
}
constexpr Int gemLevel(Int gemId) {
    return gemId % 100;
}
constexpr Int gemId(Int kind, Int level) {
    return kind * 100 + level;
}

// A rune and the skill that it teaches have the same four digits.
constexpr Int runeJob(Int runeId) {
    return runeId / 1000;
}
constexpr Int runeGrade(Int runeId) {
    return runeId % 10;
}

inline constexpr Int kSlotWeapon = 1;
inline constexpr Int kSlotOffHand = 2;
inline constexpr Int kSlotHelmet = 3;
inline constexpr Int kSlotChest = 5;
inline constexpr Int kSlotBelt = 6;
inline constexpr Int kSlotLegs = 7;
inline constexpr Int kSlotBoots = 8;
inline constexpr Int kSlotGloves = 10;
inline constexpr Int kSlotAmulet = 12;
inline constexpr Int kSlotRing = 14;
inline constexpr std::array kSlots{kSlotWeapon, kSlotOffHand, kSlotHelmet, kSlotChest,  kSlotBelt,
                                   kSlotLegs,   kSlotBoots,   kSlotGloves, kSlotAmulet, kSlotRing};
inline constexpr std::array kPartnerSlots{kSlotWeapon, kSlotOffHand, kSlotChest, kSlotLegs};

inline constexpr Int kQualityWhite = 0;
inline constexpr Int kQualityGreen = 1;
inline constexpr Int kQualityBlue = 2;
inline constexpr Int kQualityPurple = 3;
inline constexpr Int kQualityOrange = 4;
inline constexpr Int kQualityArtifact = 5;  ///< No piece has it; its colour announces an artifact.

inline constexpr Int kJobAny = 0;
inline constexpr Int kJobWarrior = 1;
inline constexpr Int kJobHunter = 2;
inline constexpr Int kJobMage = 3;
inline constexpr Int kMaxSeniorStar = 5;

inline constexpr Int kElementFire = 1;
inline constexpr Int kElementEarth = 2;
inline constexpr Int kElementWind = 3;
inline constexpr Int kElementWater = 4;
inline constexpr std::array kElements{kElementFire, kElementEarth, kElementWind, kElementWater};
inline constexpr Int kElementKeyStep = 10000;
/// The key of an element's level in `cfg_element`.
constexpr Int elementKey(Int element, Int level) {
    return element * kElementKeyStep + level;
}

inline constexpr std::array<Int, 3> kLeagues{1001, 1002, 1003};

inline constexpr Int kSaleEnchanting = 20003;
inline constexpr std::array<Int, 2> kSalesShopRefresh{20002, 10018};

/// Percentages travel in hundredths of a percent; this is 100 %.
inline constexpr double kHundredPercent = 10000;

}  // namespace game
