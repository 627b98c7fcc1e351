/*
 * Answers the events that reward the total of gems ever bought. Each ladder pairs amounts with
 * rewards; Stairs hand out their next step, while Rows let the player name one. Info handlers
 * report the total and what it has reached or earned, and reward handlers work out how far the
 * total goes and leave the claim to the ladder. Claims do not lower the total, so one purchase
 * counts in every ladder here.
 */
#include "standin/events/Events.h"
#include "standin/events/Stairs.h"

namespace standin {
namespace {

constexpr Int kBronzeKey = 21;
constexpr Int kSilverKey = 22;
constexpr Int kGoldKey = 23;
constexpr Int kSilverChest = 32;
constexpr Int kGoldChest = 33;
constexpr Int kBandOfLevel50 = 14011;
constexpr Int kLeggingsOfLevel50 = 7011;
/// Nothing records the days of purchases, so each such amount counts as one.
constexpr Int kGemsPerChargedDay = 300;

const Stairs kDailyBonus{"act12", risingRewards(kDailyChargeTiers, kBronzeKey, kItemBossTicket), true};
const Stairs kChargeBonus{"act20", risingRewards(kFiveTiers, kItemSmallGemBag, kSilverKey)};
const Stairs kTreasury{"act28", risingRewards(kFiveTiers, kSilverChest, kGoldKey)};
const std::vector<Goods> kPatronRewards = risingRewards(kFiveTiers, kItemMaterial, kGoldChest);
const Rows kRebateRows{"act48", kRebateTiers, plainRewards(kItemGems, kRebates)};
const Rows kGemLadder{"act50", kSevenTiers, risingRewards(kSevenTiers, kItemSmallGemBag, kGoldChest)};

/// Together they make the sum that the client shows once all are claimed.
const Stairs kSupremePacks{"act14",
                           {{{kItemGems, 200}, {kItemGold, 100'000}},
                            {{kItemGems, 300}, {kItemLargeGemBag, 1}, {kItemGold, 200'000}},
                            {{kItemGems, 700}, {kItemLargeGemBag, 1}, {kItemGold, 300'000}},
                            {{kItemGems, 1000}, {kItemLargeGemBag, 2}, {kItemGold, 500'000}},
                            {{kItemGems, 1800}, {kItemLargeGemBag, 4}, {kItemGold, 900'000}}}};
// Deals, not steps: each is counted under its own key, can be taken in either order, and goes out
// once, not once a day.
const Deal kSupremeExtras[] = {{.key = "act14.1", .goods = {{kSilverKey, 3}}, .limit = kOnce},
                               {.key = "act14.2", .goods = {{kItemBossTicket, 2}}, .limit = kOnce}};

const Stairs kLoyalDays{"act4",
                        {{{kItemGold, 50'000}, {kItemSmallGemBag, 2}},
                         {{kItemGems, 30}, {kItemEssence, 500}, {kBronzeKey, 5}},
                         {promisedPiece(kBandOfLevel50, kQualityPurple), {kItemDust, 100}},
                         {{kItemGems, 60}, {kSilverKey, 3}, {kSilverChest, 3}},
                         {promisedPiece(kBandOfLevel50, kQualityOrange), {kItemLargeGemBag, 2}}}};
const Stairs kLoyalWeek{"act47",
                        {{{kItemGold, 80'000}, {kItemBossTicket, 1}},
                         {{kItemGems, 40}, {kItemEssence, 800}},
                         {{kItemSmallGemBag, 5}, {kItemDust, 150}},
                         {{kItemGems, 80}, {kSilverKey, 3}, {kSilverChest, 3}},
                         {{kItemMaterial, 10}, {kItemGold, 200'000}},
                         {{kItemLargeGemBag, 2}, {kGoldKey, 2}, {kGoldChest, 2}},
                         {promisedArtifact(kLeggingsOfLevel50, kSlotLegs), {kItemGems, 200}}}};

Int unitsBought(const Call& call) {
    // Whole units only; the remainder is dropped. Compare this with the tiers in units, and
    // gemsBought with the tiers in gems.
    return gemsBought(call) / kGemsPerChargeUnit;
}

/// The events 12 and 20 name their commands and fields alike.
void addBonus(Events& events, Int number, const Stairs& stairs, Tiers tiers) {
    // For 12 this leads to getAct12UgInfo, getAct12UgReward and getAct12AllRewardInfo. The field
    // names come from the key of the stairs, act12num and act12step, so number and key must agree.
    const std::string command = "getAct" + std::to_string(number);
    // The handlers outlive this call and hold the stairs by reference, so pass only stairs that
    // live as long as the program.
    const auto state = [&stairs, tiers](Call& call) {
        return Value::object(
            {{stairs.key + "num", gemsBought(call)}, {stairs.key + "step", stairs.claimedUpTo(call, tiers)}});
    };
    events.add(command + "UgInfo", [state](Call& call) { return ok(state(call), eventTimeText()); });
    events.add(command + "UgReward", [&stairs, tiers, state](Call& call) {
        // Claimed before the state is read, so the reply already shows the new step.
        const Goods granted = stairs.claimNext(call, tiersReached(tiers, gemsBought(call)));
        return ok(state(call), granted);
    });
    events.add(command + "AllRewardInfo", [&stairs](Call&) {
        Value table = Value::list();
        for (const Goods& step : stairs.steps) table.push(listOf(step));
        return ok(table);
    });
}

Value treasuryInfo(Call& call) {
    // v1 is the total in gems, v2 the number of steps claimed. The rewards are keyed by amounts in
    // units while the claim compares gems with kFiveTiers, so both tier lists must describe the
    // same steps.
    return ok(numberedFields({gemsBought(call), kTreasury.claimed(call)}), keyedBy(kFiveTiersInUnits, kTreasury.steps),
              eventTimeText());
}

Value patronageInfo(Call& call) {
    Value marks = Value::object();
    // Keyed by the amount, not the position; reaching the exact amount is enough for a 1.
    for (const Int tier : kFiveTiersInUnits) marks.set(std::to_string(tier), unitsBought(call) >= tier ? 1 : 0);
    return ok(marks, keyedBy(kFiveTiersInUnits, kPatronRewards), eventTimeText());
}

Value rowState(Call& call, const Rows& rows) {
    std::vector<Int> fields = rows.flags(call);
    // The total goes in front and becomes v1, so the flag of the first row is v2.
    fields.insert(fields.begin(), gemsBought(call));
    return numberedFields(fields);
}

Value claimRow(Call& call, const Rows& rows, Int row) {
    // A statement of its own, because C++ leaves open in which order the arguments of ok are
    // evaluated, and the state must be read after the claim.
    const Goods granted = rows.claim(call, row, gemsBought(call));
    return ok(rowState(call, rows), granted);
}

Value supremeInfo(Call& call) {
    const Int claimed = kSupremePacks.claimed(call);
    // Shows the next pack: with two claimed, the third. After the last one the cap keeps that pack
    // on show; only then does claimed equal onShow, which sets isget to 1.
    const Int onShow = std::min(claimed + 1, Int{std::ssize(kSupremeTiersInUnits)});
    const Value pack = listOf(numberedRow(kSupremePacks.steps, onShow), numberedRow(kSupremeTiersInUnits, onShow));
    return ok(Value::object({{"isget", claimed == onShow ? 1 : 0},
                             {"step", kSupremePacks.claimedUpTo(call, kSupremeTiersInUnits)},
                             {"charge", unitsBought(call)},
                             {"reward", pack}}),
              eventTimeText());
}

Value claimSupremeExtra(Call& call) {
    require(gemsBought(call) > 0, "Die Extras gibt es nach deinem ersten Kauf.");
    return ok(numberedRow(kSupremeExtras, call.whole(1)).take(call));
}

void addDays(Events& events, std::string_view info, std::string_view claim, const Stairs& days) {
    const auto charged = [&days](const Call& call) {
        // 700 gems count as 700 / 300 = 2 days. The cap keeps a large total within the list: five
        // days are full at 1500 gems, seven at 2100.
        return std::min(gemsBought(call) / kGemsPerChargedDay, Int{std::ssize(days.steps)});
    };
    const auto state = [&days, charged](Call& call) {
        Value reply = ok(eventSecondsLeft(call), charged(call), days.claimed(call));
        // A first parameter of 1 asks for the rewards too. They go last, so the other entries keep
        // their places.
        if (call.whole(1) == 1) reply.push(toValue(days.steps));
        return reply;
    };
    events.add(info, state);
    events.add(claim, [&days, charged, state](Call& call) {
        const Goods granted = days.claimNext(call, charged(call));
        return ok(granted, state(call));
    });
}

}  // namespace

void addChargeLadders(Events& events) {
    for (const Int said : {10004, 10012, 10014, 10020, 10028, 10030, 10047, 10048, 10050}) events.open(said);
    addBonus(events, 12, kDailyBonus, kDailyChargeTiers);
    addBonus(events, 20, kChargeBonus, kFiveTiers);
    events.add("getAct28Info", treasuryInfo);
    events.add("getAct28Reward",
               [](Call& call) { return ok(kTreasury.claimNext(call, tiersReached(kFiveTiers, gemsBought(call)))); });
    events.add("getAct30Info", patronageInfo);

    events.add("getAct48Info", [](Call& call) { return ok(rowState(call, kRebateRows)); });
    events.add("getAct48Reward", [](Call& call) { return claimRow(call, kRebateRows, call.whole(1)); });
    events.add("getAct50Info",
               [](Call& call) { return ok(rowState(call, kGemLadder), keyedBy(kSevenTiers, kGemLadder.rewards)); });
    // The info keys these rewards by amount, so the parameter is an amount that tierOf turns into
    // a row. getAct48Reward takes the row number itself.
    events.add("getAct50Reward",
               [](Call& call) { return claimRow(call, kGemLadder, tierOf(kSevenTiers, call.whole(1))); });

    events.add("getAct14Info", supremeInfo);
    events.add("getAct14Reward", [](Call& call) {
        // Tiers and total are both in units here, but both in gems for getAct28Reward. Mixing the
        // two would unlock the wrong steps.
        return ok(kSupremePacks.claimNext(call, tiersReached(kSupremeTiersInUnits, unitsBought(call))));
    });
    events.add("getAct14Gift", claimSupremeExtra);

    // Both ladders read the same total, so the same gems count as days in each.
    addDays(events, "getStartChargeActInfo", "getStartChargeActReward", kLoyalDays);
    addDays(events, "getAct47Info", "getAct47Reward", kLoyalWeek);
}

}  // namespace standin
