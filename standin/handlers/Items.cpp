/*
 * Handles the items a player uses up: medals, gem bags, gems to break down, and timed items. Each
 * handler checks what the item is, takes it from the bag or the timed list, and then credits the
 * yield. Batches go through useUpTo, timed items through takeTimedItem.
 */
#include <algorithm>

#include "standin/Call.h"
#include "standin/TimedItems.h"

namespace standin {
namespace {

constexpr const char* kNotUsable = "Dieser Gegenstand lässt sich so nicht verwenden.";
constexpr FixedTable<Int, 3> kMedalExperience{{{61, 10}, {62, 50}, {63, 200}}};
constexpr Int kGemKinds = 4;
constexpr Int kLargestBatch = 10;

/// Takes as many of the item as were asked for, or the few that are left.
Int useUpTo(Call& call, Int itemid, Int wanted) {
    // With 7 owned and 25 wanted this gives 7; with 30 owned it gives 10. The lower bound of 1
    // means that an empty stock still reaches pay with a real demand instead of a free zero.
    const Int count = std::clamp<Int>(std::min(wanted, call.me.count(itemid)), 1, kLargestBatch);
    call.pay(itemid, count);
    return count;
}

Value useMedals(Call& call) {
    // The table lookup doubles as the test for a medal. Three of item 62 yield 150 experience.
    const Int experienceEach = kMedalExperience[call.whole(1)];
    require(experienceEach > 0 && call.me.senior != 0, kNotUsable);
    const Int count = useUpTo(call, call.whole(1), call.whole(2));
    call.me.seniorexp += count * experienceEach;
    return ok(count * experienceEach, count);
}

Value openGem(Call& call) {
    const Int bag = call.whole(1);
    require(bag == kItemSmallGemBag || bag == kItemLargeGemBag, kNotUsable);
    // The coin toss below adds 0 or 1, so small bags hold gems of level 1 or 2 and large ones of
    // level 3 or 4.
    const Int lowestLevel = bag == kItemSmallGemBag ? 1 : 3;
    std::vector<Int> gems(useUpTo(call, bag, call.whole(2)));
    for (Int& gem : gems) {
        gem = gemId(call.random.between(1, kGemKinds), lowestLevel + call.random.between(0, 1));
        call.grant(gem, 1);
    }
    return ok(gems);
}

Value downGem(Call& call) {
    const GemRow& gem = call.tables.cfg_gem.orBlank(call.whole(1));
    // An unknown item gives a blank row, whose downto of 0 is refused here before anything is
    // paid.
    require(gem.downto != 0, "Dieses Juwel lässt sich nicht auflösen.");
    call.pay(gem.itemid, 1);
    return ok(call.grantAll({{gem.downto, gem.downnum}}));
}

/// Uses up one of the timed item that the parameters name.
TimeItem takeTimedItem(Call& call) {
    // The end time is part of the key, since the same item can be held with different expiries.
    // Used-up entries stay in the list with count 0 and are passed over.
    const auto entry = std::ranges::find_if(call.me.timeItems, [&call](const TimeItem& item) {
        return item.itemid == call.whole(1) && item.endts == call.whole(2) && item.count > 0;
    });
    require(entry != call.me.timeItems.end(), "Du besitzt diesen Gegenstand nicht mehr.");
    --entry->count;
    return *entry;
}

Value useBuff(Call& call) {
    const BuffRecord buff = buffOf(call.tables, takeTimedItem(call).itemid, call.now);
    const auto running = std::ranges::find(call.me.buffs, buff.bpvalue, &BuffRecord::bpvalue);
    if (running == call.me.buffs.end()) {
        call.me.buffs.push_back(buff);
    } else {
        // Only the new buff's duration is added: with 600 seconds left, one of 3600 seconds
        // extends the running buff to 4200. Buffs count as the same when their bpvalue matches.
        running->endts += buff.endts - call.now;
    }
    return ok();
}

Value useActItem(Call& call) {
    constexpr Int kGoldPerLevel = 500;
    constexpr Int kGems = 20;
    require(takeTimedItem(call).isEventItem(), kNotUsable);
    return ok(call.grantAll({{kItemGold, call.me.ulv * kGoldPerLevel}, {kItemGems, kGems}, {kItemSmallGemBag, 1}}));
}

}  // namespace

void addItems(Router& router) {
    router.add("useItems", useMedals);
    router.add("openGem", openGem);
    router.add("downGem", downGem);
    router.add("useBuff", useBuff);
    router.add("useActItem", useActItem);
}

}  // namespace standin
