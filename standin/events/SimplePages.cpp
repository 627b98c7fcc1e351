/*
 * Serves a welcome gift, a month card and the announcement of two sales. The card itself is never
 * stored: monthCardState derives it from the gems bought and from what is left of two deals, and
 * claimMonthCard acts on that result.
 */
#include "standin/events/Deals.h"
#include "standin/events/Events.h"

namespace standin {
namespace {

constexpr Int kSilverKey = 22;
/// Whoever has bought as many gems as a month card brings counts as holding one.
constexpr Int kMonthCardGems = ConfigData::cfg_ug_price.front().gems;

// The info reply carries these values as plain numbers, 0 to 3, so their order is part of the
// protocol.
enum MonthCardState : Int { kNoCard, kGemsWaiting, kGemsClaimed, kFirstGiftWaiting };

const Deal kWelcomeGift{.key = "act21",
                        .goods = {{kItemGems, 50}, {kItemGold, 20000}, {kItemSmallGemBag, 3}, {kItemBossTicket, 1}},
                        .limit = kOnce};
const Deal kDailyGems{.key = "act23", .goods = {{kItemGems, 100}}, .limit = kOnceADay};
const Deal kFirstGift{.key = "act23.first", .goods = {{kItemGold, 100000}, {kSilverKey, 5}}, .limit = kOnce};

Int monthCardState(Call& call) {
    if (gemsBought(call) < kMonthCardGems) return kNoCard;
    // Tested before the daily gems, so a new holder sees the first gift until claimMonthCard hands
    // out both together.
    if (kFirstGift.left(call) > 0) return kFirstGiftWaiting;
    return kDailyGems.left(call) > 0 ? kGemsWaiting : kGemsClaimed;
}

Value claimMonthCard(Call& call) {
    const Int state = monthCardState(call);
    require(state != kNoCard, "Du hast keine Monatskarte.");
    // A second claim on the same day is not tested here but left to the once-a-day limit of
    // kDailyGems.
    Goods granted = kDailyGems.take(call);
    if (state == kFirstGiftWaiting) {
        for (const ItemStack& extra : kFirstGift.take(call)) granted.push_back(extra);
    }
    return ok(granted);
}

/// The stand-in holds no sale of its own accord, so a sale's page announces one to come.
Value::Members nextWeek(Call& call) {
    return {{"startts", call.now + eventSecondsLeft(call)}};
}

}  // namespace

void addSimplePages(Events& events) {
    for (const Int said : {10021, 10023, 10039, 10044}) events.open(said);
    for (const Int sale : {20002, 20003}) events.open(sale, nextWeek);
    events.add("getAct21Info", [](Call& call) { return ok(eventSecondsLeft(call)); });
    // Shows the goods without claiming them; the claim runs through the next command.
    events.add("getAct21AllRewards", [](Call&) { return ok(kWelcomeGift.goods); });
    events.add("getAct21Rweward", selling(kWelcomeGift));
    events.add("getAct23Info", [](Call& call) { return listOf(monthCardState(call)); });
    events.add("getAct23Reward", claimMonthCard);
}

}  // namespace standin
