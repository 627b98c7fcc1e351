/*
 * Raises a character's elements with shards and gold, and supplies the shards through research or
 * exchange. Free and paid research have separate daily counters, which research advances and
 * researchCounts reports.
 */
#include "Model/Elements.h"

#include "Model/Unlocks.h"
#include "standin/Call.h"

namespace standin {
namespace {

constexpr const char* kFreeMade = "freeResearches";
constexpr const char* kPaidMade = "gemResearches";
constexpr Int kFreeYield = 30;
constexpr Int kPaidYield = 150;
constexpr double kGreatSuccessChance = 0.2;
constexpr Int kGreatSuccessFactor = 3;

Value researchCounts(Call& call) {
    return ok(call.daily(kFreeMade), call.daily(kPaidMade));
}

Value raise(Call& call) {
    const Int element = call.whole(1);
    require(element >= kElementFire && element <= kElementWater, "Dieses Element gibt es nicht.");
    // The level to be reached, which selects the cost row: going from 4 to 5 pays the row of level
    // 5.
    const Int level = ++call.me.element[element];
    require(level <= getTopPile(element, call.me.ulv), "Max Level erreicht.");
    const ElementRow& step = call.tables.cfg_element.at(elementKey(element, level));
    call.pay(shardItem(element), step.count);
    call.pay(kItemGold, step.coin);
    return ok(level, call.me.power());
}

Value research(Call& call) {
    require(call.me.ulv >= unlock::kElements, "Freischaltung bei Lv20");
    const bool paid = call.whole(1) == kGemResearch;
    if (paid) {
        // The price gets the count before this research, so the first of the day is priced at 0
        // earlier ones.
        call.pay(kItemGems, getResCost(call.daily(kPaidMade)++));
    } else {
        // With three free chances the counts 0, 1 and 2 pass and 3 is refused.
        require(call.daily(kFreeMade)++ < getTopResTimes(call.me.vip), "Keine weiteren Chancen");
    }
    // Free research never draws for the great success.
    const bool great = paid && call.random.chance(kGreatSuccessChance);
    // The yield lies between this and its double: 30 to 60 when free, 150 to 300 when paid, 450 to
    // 900 on a great success.
    const Int least = (paid ? kPaidYield : kFreeYield) * (great ? kGreatSuccessFactor : 1);
    const Int shard = shardItem(call.random.pick(kElements));
    return ok(listOf(call.grant(shard, call.random.between(least, 2 * least))), great ? 1 : 0);
}

Value exchange(Call& call) {
    const auto isShard = [](Int itemid) { return itemid >= kItemFirstShard && itemid <= kItemLastShard; };
    require(isShard(call.whole(1)) && isShard(call.whole(2)), "Nur Scherben lassen sich umwandeln.");
    call.pay(call.whole(1), kShardsGiven);
    call.grant(call.whole(2), kShardsReceived);
    return ok("Umwandlung gelungen!");
}

}  // namespace

void addElements(Router& router) {
    router.add("getMyElement", researchCounts);
    router.add("upgradeElement", raise);
    router.add("researchElement", research);
    router.add("changeElement", exchange);
}

}  // namespace standin
