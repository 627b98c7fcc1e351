#pragma once

#include "Model/EventLadders.h"
#include "standin/events/Deals.h"

/// The two ways in which ladders are claimed: step by step, or row by row in any order.
namespace standin {

/// Rewards that are claimed in order, one for each command.
struct Stairs {
    std::string key;
    std::vector<Goods> steps;
    bool daily = false;

    Int claimed(Call& call) const { return dealFor({}).taken(call); }
    /// The threshold of the last step claimed, or 0.
    Int claimedUpTo(Call& call, Tiers tiers) const;
    /// Refuses unless the next step is among the first `reached`.
    const Goods& next(Call& call, Int reached) const;
    Goods claimNext(Call& call, Int reached) const { return dealFor(next(call, reached)).take(call); }
    /// Counts the next step as claimed and grants nothing.
    Goods passOver(Call& call) const { return dealFor({}).take(call); }

private:
    Deal dealFor(const Goods& goods) const { return {key, goods, 0, {std::ssize(steps), daily}}; }
};

/// Rewards with a threshold each, claimed in any order. Rows count from 1.
struct Rows {
    std::string key;
    Tiers tiers;
    std::vector<Goods> rewards;
    Limit limit = kOnce;

    /// 1 for each row that is claimed, else 0.
    std::vector<Int> flags(Call& call) const;
    Goods claim(Call& call, Int row, Int total) const;

private:
    Deal dealOf(Int row) const { return {key + "." + std::to_string(row), numberedRow(rewards, row), 0, limit}; }
};

/// For each tier, gold in proportion to its threshold and more and more of two items.
std::vector<Goods> risingRewards(Tiers tiers, Int commonItem, Int rareItem);
/// For each amount, that many of the item.
std::vector<Goods> plainRewards(Int itemid, std::span<const Int> amounts);
/// The rewards under their thresholds as keys.
Value keyedBy(Tiers tiers, const std::vector<Goods>& rewards);

ItemStack promisedPiece(Int eid, Int quality);
ItemStack promisedSetPiece(Int eid, Int quality);
ItemStack promisedArtifact(Int eid, Int slot);

}  // namespace standin
