/*
 * Rewards the gems spent today on two ladders climbed in order and one whose rows can be claimed
 * in any order. The claim functions compare gemsSpentToday with the tiers and leave the
 * bookkeeping to Stairs or Rows, and the state functions read it back for the client. granting
 * joins one of each into a handler.
 */
#include "standin/events/Events.h"
#include "standin/events/Stairs.h"

// The ledger knows only what was spent today, so all of these start anew each day.
namespace standin {
namespace {

constexpr Int kRedEnvelope = 82;

const Stairs kDailySpending{"act7", risingRewards(kFiveTiers, kItemSmallGemBag, kItemBossTicket), true};
const Stairs kBigSpending{"act43", risingRewards(kSevenTiers, kItemMaterial, kItemLargeGemBag), true};
// Rows appends the row number to its key, so "act41.1" and its successors are counted apart from
// the plain "act41" of kPacketOnSale.
const Rows kPacketRows{"act41", kRedPacketTiers, plainRewards(kRedEnvelope, kRedPackets), kOnceADay};
const Deal kPacketOnSale{.key = "act41", .goods = {{kRedEnvelope, 1}, {kItemGold, 15'800}}, .gems = kRedPacketPrice};

Value dailyState(Call& call) {
    return Value::object(
        {{"grownum", gemsSpentToday(call)}, {"growstep", kDailySpending.claimedUpTo(call, kFiveTiers)}});
}

Goods claimDaily(Call& call) {
    // Grants one step per command: with three tiers reached and one step claimed, this call gives
    // the second step and another call the third.
    return kDailySpending.claimNext(call, tiersReached(kFiveTiers, gemsSpentToday(call)));
}

Value flagsAndTotal(Call& call, const std::vector<Int>& flags) {
    return with(numberedFields(flags), {{"v10", gemsSpentToday(call)}});
}

Value bigSpendingState(Call& call) {
    // Steps are claimed in order, so the count alone gives the flags: 3 claimed become 1, 1, 1, 0,
    // 0, 0, 0 once resize has added the zeros. The parentheses matter, as braces would make a list
    // of two numbers.
    std::vector<Int> flags(kBigSpending.claimed(call), 1);
    flags.resize(kSevenTiers.size());
    return flagsAndTotal(call, flags);
}

Goods claimBigSpending(Call& call) {
    return kBigSpending.claimNext(call, tiersReached(kSevenTiers, gemsSpentToday(call)));
}

Value packetState(Call& call) {
    return flagsAndTotal(call, kPacketRows.flags(call));
}

Goods claimPackets(Call& call) {
    return kPacketRows.claim(call, call.whole(1), gemsSpentToday(call));
}

/// Answers with the state after the grant, and the granted list.
Handler granting(Goods (*grant)(Call&), Value (*state)(Call&)) {
    return [grant, state](Call& call) {
        // A statement of its own, because the order in which arguments are evaluated is not fixed
        // and the state must be read after the grant.
        const Goods granted = grant(call);
        return ok(state(call), granted);
    };
}

}  // namespace

void addSpendingLadders(Events& events) {
    for (const Int said : {10007, 10041, 10043, 10045}) events.open(said);
    events.add("getCostUgActInfo", [](Call& call) { return ok(dailyState(call), eventTimeText()); });
    events.add("getCostUgActReward", granting(claimDaily, dailyState));
    events.add("getAct43Info", [](Call& call) { return ok(bigSpendingState(call)); });
    events.add("getAct43Reward", granting(claimBigSpending, bigSpendingState));
    events.add("getAct41Info", [](Call& call) { return ok(packetState(call)); });
    events.add("getAct41Reward1", granting([](Call& call) { return kPacketOnSale.take(call); }, packetState));
    events.add("getAct41Reward2", granting(claimPackets, packetState));
    events.add("getAct45Info", [](Call& call) { return ok(Value::object({{"v9", gemsSpentToday(call)}})); });
}

}  // namespace standin
