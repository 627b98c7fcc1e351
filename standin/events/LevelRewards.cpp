/*
 * Rewards the player's level in four ways: the hero's rise and the level race are claimed step by
 * step, the growth fund is bought once and then claimed level by level, and players far below the
 * world level collect experience for hours gone by. The step tables run parallel, so the level,
 * goods and stock of one step share an index. The race also counts its claims in the world state,
 * which lowers the copies left.
 */
#include "standin/events/Events.h"
#include "standin/events/Stairs.h"

namespace standin {
namespace {

// The hero's rise and the level race.

constexpr std::array<Int, kHeroSteps> kHeroLevels{10, 15, 20, 25, 30, 35};
const Stairs kHeroRise{
    "act10",
    {{promisedPiece(3003, kQualityBlue), promisedPiece(5003, kQualityBlue), {kItemGold, 5000}},
     {{kItemGems, 20}, {kItemEssence, 100}},
     {promisedPiece(7005, kQualityPurple), promisedPiece(8005, kQualityPurple), {kItemGold, 20'000}},
     {{kItemGems, 40}, {kItemSmallGemBag, 3}, {kItemBossTicket, 1}},
     {{kItemEssence, 1000}, {kItemDust, 100}},
     {promisedPiece(12008, kQualityOrange), promisedPiece(14008, kQualityOrange), {kItemGems, 100}}}};

constexpr std::array<Int, 6> kRaceLevels{20, 30, 40, 60, 80, 100};
const Stairs kLevelRace{
    "act27",
    {{promisedSetPiece(3005, kQualityBlue), promisedSetPiece(5005, kQualityBlue), {kItemGold, 30'000}},
     {{kItemGems, 300}, {kItemLargeGemBag, 1}},
     {promisedSetPiece(6009, kQualityPurple), promisedSetPiece(10009, kQualityPurple), {kItemEssence, 2000}},
     {promisedPiece(14013, kQualityOrange), {kItemGems, 100}, {kItemDust, 300}},
     {promisedArtifact(12017, kSlotAmulet), {kItemMaterial, 20}},
     {promisedArtifact(14021, kSlotRing), {kItemGems, 1000}}}};

struct Stock {
    Int amount;
    // The copies on offer before the claims in the world state are taken off; amount is just
    // shown.
    Int leftByOthers;
};
constexpr Stock kEndless{99999, 99999};
// Step 2 starts with 0 of 50 left, so the race passes over it. Step 4 starts at 148, so after 3
// recorded claims 145 are left.
constexpr Stock kRaceStocks[] = {kEndless, {50, 0}, {500, 312}, {200, 148}, {50, 43}, {10, 10}};

Value stepRecord(const Stairs& stairs, Tiers levels, Int step) {
    return Value::object({{"lv", numberedRow(levels, step)}, {"item", toValue(numberedRow(stairs.steps, step))}});
}

Value heroTable(Call&) {
    Value table = Value::list();
    for (Int step = 1; step <= kHeroSteps; ++step) table.push(stepRecord(kHeroRise, kHeroLevels, step));
    return ok(table);
}

Int copiesLeft(Call& call, Int step) {
    return numberedRow(kRaceStocks, step).leftByOthers - call.worldState("act27")[std::to_string(step)].whole();
}

Value raceTable(Call& call) {
    Value table = Value::list();
    for (Int step = 1; step <= std::ssize(kRaceLevels); ++step) {
        table.push(with(stepRecord(kLevelRace, kRaceLevels, step),
                        {{"remain", copiesLeft(call, step)}, {"amount", numberedRow(kRaceStocks, step).amount}}));
    }
    return ok(table);
}

Value raceInfo(Call& call) {
    return ok(eventSecondsLeft(call), call.me.ulv, kLevelRace.claimed(call), tiersReached(kRaceLevels, call.me.ulv));
}

Value claimRaceStep(Call& call) {
    const Int step = kLevelRace.claimed(call) + 1;
    const Int reached = tiersReached(kRaceLevels, call.me.ulv);
    // An exhausted step is passed over and not counted as a claim, so that it does not bar the
    // steps above it. The test of reached comes first because after the sixth step there is no row
    // in kRaceStocks to look up.
    if (step <= reached && copiesLeft(call, step) < 1) return ok(kLevelRace.passOver(call));
    addTo(call.worldState("act27"), std::to_string(step), 1);
    return ok(kLevelRace.claimNext(call, reached));
}

// The growth fund.

constexpr std::array<Int, 16> kFundLevels{15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90};
// Gems for the level at the same index of kFundLevels: level 15 gives 100, level 90 gives 1000.
constexpr std::array<Int, 16> kFundGems{100, 100, 150, 150, 200, 200, 250, 250,
                                        300, 300, 350, 350, 400, 400, 500, 1000};
const Rows kFundRows{"act24", kFundLevels, plainRewards(kItemGems, kFundGems)};
const Deal kFund{.key = "act24", .gems = kGrowthFundPrice, .limit = kOnce};
const Deal kFundGift{.key = "act24.gift", .goods = {{kItemMaterial, 10}, {kItemLargeGemBag, 1}}, .limit = kOnce};

Value fundInfo(Call& call) {
    Value table = Value::object();
    for (std::size_t row = 0; row < kFundLevels.size(); ++row)
        table.set(std::to_string(kFundLevels[row]), kFundGems[row]);
    // Before the purchase the reply begins with 0 and has the table alone; afterwards it adds the
    // flags of the rows and the gift's count.
    if (kFund.taken(call) == 0) return listOf(0, table);
    return ok(table, with(numberedFields(kFundRows.flags(call)), {{"ts", kFundGift.taken(call)}}));
}

Value claimFund(Call& call) {
    require(kFund.taken(call) > 0, "Du hast den Wachstumsfonds noch nicht gekauft.");
    const Int level = call.whole(1);
    // Level 0 asks for the gift that comes with the fund. Other levels are turned into a row, and
    // the player's own level goes along to be compared with it.
    return ok(level == 0 ? kFundGift.take(call) : kFundRows.claim(call, tierOf(kFundLevels, level), call.me.ulv));
}

// The world level.

/// Fixed, and high enough for the veteran to lag behind.
constexpr Int kWorldLevel = 102;
constexpr Int kExtraHoursPerLevel = 200;
constexpr Int kFightingHoursPerLevel = 50;

struct CatchUp {
    Int factor;
    ItemStack pricePerHour;
};
/// By `CatchUpKind`.
const CatchUp kCatchUps[] = {{1, {}}, {2, {kItemGold, kCatchUpGoldPerHour}}, {5, {kItemGems, kCatchUpGemsPerHour}}};

Int secondsAccrued(Call& call) {
    // Time since the last claim, at most a day: 30 hours count as 24.
    return std::min(call.now - call.state("act31").whole(), kDay);
}

Int hourlyExperience(const Call& call, Int hoursPerLevel) {
    const auto& bounds = call.tables.cfg_userlv.at(call.me.ulv);
    // With 10000 points between the bounds, 200 hours a level give 50 an hour and 50 hours give
    // 200. The floor of 1 keeps a small gap from yielding nothing.
    return std::max((bounds.maxexp - bounds.allexp) / hoursPerLevel, Int{1});
}

Value expInfo(Call& call) {
    return Value::object({{"mlv", kWorldLevel},
                          {"ts", secondsAccrued(call)},
                          {"getexp", hourlyExperience(call, kExtraHoursPerLevel)},
                          {"winexp", hourlyExperience(call, kFightingHoursPerLevel)}});
}

Value claimCatchUp(Call& call) {
    // The request counts the kinds from 0, numberedRow from 1.
    const auto& [factor, price] = numberedRow(kCatchUps, call.whole(1) + 1);
    // Whole hours: 5 hours 59 minutes count as 5, and the rest lapses when the state is set to now
    // below.
    const Int hours = secondsAccrued(call) / kHour;
    require(kWorldLevel - call.me.ulv > kWorldLevelGap, "Du bist dem Weltlevel zu nahe.");
    require(hours > 0, "Es ist noch keine volle Stunde vergangen.");
    // Factor 5 for 4 hours at 50 an hour grants 1000 points, and the price is due for the same 4
    // hours.
    Goods booked{call.grant(kItemExperience, factor * hours * hourlyExperience(call, kExtraHoursPerLevel))};
    if (price.count > 0) {
        call.pay(price.itemid, hours * price.count);
        booked.push_back({price.itemid, hours * price.count});
    }
    // Set before expInfo reads it, so the reply shows 0 seconds accrued.
    call.state("act31") = call.now;
    return ok(expInfo(call), booked);
}

}  // namespace

void addLevelRewards(Events& events) {
    for (const Int said : {10010, 10024, 10027}) events.open(said);
    events.add("getAllAct10RewardInfo", heroTable);
    events.add("getMyAct10Info",
               [](Call& call) { return ok(eventSecondsLeft(call), kHeroRise.claimedUpTo(call, kHeroLevels)); });
    events.add("getMyAct10Reward",
               [](Call& call) { return ok(kHeroRise.claimNext(call, heroStepsUpTo(call.me.ulv))); });

    events.add("getAllAct27RewardInfo", raceTable);
    events.add("getMyAct27Info", raceInfo);
    events.add("getMyAct27Reward", claimRaceStep);

    events.add("getAct24Info", fundInfo);
    events.add("getAct24Buy", selling(kFund));
    events.add("getAct24Reward", claimFund);

    // The list calls this function at each request, so the event's record shows the time accrued
    // at that moment.
    events.open(10031, [](Call& call) { return Value::Members{{"actvalue", secondsAccrued(call)}}; });
    events.add("getAct31Info", [](Call& call) { return ok(expInfo(call)); });
    events.add("getAct31Reward", claimCatchUp);
}

}  // namespace standin
