/*
 * Holds the checks behind ladder claims and builds the reward lists they use. Stairs takes its
 * number of claims as the position of the next step, while Rows keeps a separate deal for each row
 * and so needs no order.
 */
#include "standin/events/Stairs.h"

namespace standin {
namespace {

constexpr Int kGoldPerGem = 100;
constexpr Int kCommonItemsPerTier = 3;

}  // namespace

Int Stairs::claimedUpTo(Call& call, Tiers tiers) const {
    // The claim count doubles as a row number counted from 1, so 2 claims give the second
    // threshold; 0 has no row and is answered separately.
    return claimed(call) == 0 ? 0 : numberedRow(tiers, claimed(call));
}

const Goods& Stairs::next(Call& call, Int reached) const {
    require(claimed(call) < std::ssize(steps), "Du hast schon alle Belohnungen erhalten.");
    // The count is also the zero-based index of the next step: after 2 claims, steps[2] is the
    // third step and needs at least 3 tiers reached. The check above keeps that index in range.
    require(claimed(call) < reached, "Die nächste Stufe hast du noch nicht erreicht.");
    return steps[claimed(call)];
}

std::vector<Int> Rows::flags(Call& call) const {
    std::vector<Int> taken;
    for (Int row = 1; row <= std::ssize(rewards); ++row) taken.push_back(dealOf(row).taken(call));
    return taken;
}

Goods Rows::claim(Call& call, Int row, Int total) const {
    // With three tiers reached, rows 1 to 3 are open in any order.
    require(row <= tiersReached(tiers, total), "Diese Stufe hast du noch nicht erreicht.");
    return dealOf(row).take(call);
}

std::vector<Goods> risingRewards(Tiers tiers, Int commonItem, Int rareItem) {
    std::vector<Goods> rewards;
    for (const Int threshold : tiers) {
        // Tier 3 with a threshold of 500 would give 9 common items, 3 rare ones and 50,000 gold.
        const Int tier = tierOf(tiers, threshold);
        rewards.push_back(
            {{commonItem, tier * kCommonItemsPerTier}, {rareItem, tier}, {kItemGold, threshold * kGoldPerGem}});
    }
    return rewards;
}

std::vector<Goods> plainRewards(Int itemid, std::span<const Int> amounts) {
    std::vector<Goods> rewards;
    for (const Int amount : amounts) rewards.push_back({ItemStack{itemid, amount}});
    return rewards;
}

Value keyedBy(Tiers tiers, const std::vector<Goods>& rewards) {
    Value table = Value::object();
    // The tiers set the length; at() throws if there are fewer rewards than tiers.
    for (std::size_t at = 0; at < tiers.size(); ++at) table.set(std::to_string(tiers[at]), toValue(rewards.at(at)));
    return table;
}

ItemStack promisedPiece(Int eid, Int quality) {
    // The preview carries the quality in pcount, not a number of pieces.
    return ItemStack::of(EquipPreview{.eid = eid, .pcount = quality});
}

ItemStack promisedSetPiece(Int eid, Int quality) {
    return ItemStack::of(EquipPreview{.eid = eid, .pcount = quality, .is_suit = 1});
}

ItemStack promisedArtifact(Int eid, Int slot) {
    return ItemStack::of(
        EquipPreview{.eid = eid, .pcount = kQualityOrange, .advp = artifactCode(slot, Artifact::Single)});
}

}  // namespace standin
