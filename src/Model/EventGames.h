#pragma once

#include <array>
#include <vector>

#include "Model/ItemStack.h"

/// Records, prices and formulas of the events that are games of chance.
namespace game {

inline constexpr Int kFreeSpins = 2;
inline constexpr Int kDeluxeSpins = 10;
inline constexpr Int kDeluxeSpinGems = 100;
/// The prizes of the roulette's sectors, from the top and against the clock.
inline constexpr std::array kRoulettePrizes{kItemGold,        kItemSmallGemBag, kItemBossTicket,
                                            kItemLargeGemBag, kItemMaterial,    kItemReputation};
inline constexpr std::array<Int, 4> kMedalPrices{10, 30, 50, 100};

inline constexpr Int kPickCards = 3;
/// Also the number of free refreshes of the gem bags.
constexpr Int freeCardDraws(Int vip) {
    return 3 + vip;
}
/// The gems that the refresh of that number costs.
constexpr Int gemBagRefreshPrice(Int refresh, Int vip) {
    return refresh > freeCardDraws(vip) ? 50 : 0;
}

/// An item and its count, or the template of an artifact and its slot.
struct CardGoods {
    Int id = 0;
    Int count = 0;

    bool isArtifact() const { return id >= kFirstTemplate; }

    static constexpr Int kFirstTemplate = 1000;
};

/// The three cards of a card pick, which each of its events sends in a form of its own.
struct CardTable {
    Int counter = 0;  ///< Of draws, or of refreshes.
    bool open = false;
    Int card = 0;
    CardGoods goods;
    CardGoods secondGoods;
    Int price = 0;
    bool costsGold = false;
    std::array<bool, 2> rewardWaits{};

    static CardTable fromMidAutumnRecord(const Value& record);
    static CardTable fromDrawCardRecord(const Value& record);
    static CardTable fromGemBagRecord(const Value& record);
    Value toMidAutumnRecord() const;
    Value toDrawCardRecord() const;
    Value toGemBagRecord() const;
};

inline constexpr Int kLuckyCards = 6;
inline constexpr Int kLuckyPickGems = 50;
inline constexpr Int kBasicLuckyPicks = 3;
Int freeLuckyPicks(Int vip);

/// The counts at which the three phase rewards wait. The last is also the length of a cycle.
using LuckyThresholds = std::array<Int, 3>;

struct LuckyRecord {
    Int freeUsed = 0;
    Int count = 0;
    Int phase = 0;  ///< How many rewards of this cycle have been claimed.
    Int attempts = 0;

    /// The count within the current cycle.
    Int position(const LuckyThresholds& thresholds) const;
    Int target(const LuckyThresholds& thresholds) const;
    bool claimable(const LuckyThresholds& thresholds) const;

    static LuckyRecord from(const Value& record);
    Value toValue() const;
};

inline constexpr Int kFullDateIndex = 10000;
/// It is 100 only for a full index.
Int datePercent(Int index);

inline constexpr Int kDemonHitPoints = 10000;

}  // namespace game
