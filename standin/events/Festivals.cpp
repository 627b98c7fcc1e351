/*
 * Runs the festival events: two travel wheels, the laba festival with its ranking, the lanterns,
 * the daily packets and the growth meter. The handlers read and write counts kept in tokens, in
 * state or in the day's counters, and build their replies from those counts after changing them.
 * The wheels share the Journey code and differ in the names of their commands. The laba shared
 * today is the score from which both the rank and the top list are made.
 */
#include <numeric>

#include "Model/EventOffers.h"
#include "Model/PropTable.h"
#include "standin/TimedItems.h"
#include "standin/events/Buffs.h"
#include "standin/events/Deals.h"
#include "standin/events/Events.h"

namespace standin {
namespace {

const Goods kSmallGifts{
    {kItemGold, 60000}, {kItemEssence, 40}, {kItemDust, 15}, {kItemSmallGemBag, 3}, {kItemBossTicket, 1}};

Goods grantSmallGift(Call& call) {
    return call.grantAll({call.random.pick(kSmallGifts)});
}

/// A wheel's state, kept under the name of its travel command. Countries and gifts stay; the travels count by day.
struct Journey {
    // Also the key of the state: country visits lie under this name, claimed gifts under the name
    // with .gifts added. Two wheels with one name would share both.
    std::string command;

    Value countries(Call& call) const {
        std::vector<Int> visits;
        for (Int country = 1; country <= kCountries; ++country)
            visits.push_back(call.state(command).at(country).whole());
        return toValue(visits);
    }

    Value record(Call& call) const { return with(call.state(command + ".gifts"), {{"num", call.daily(command)}}); }

    Value travel(Call& call) const {
        // The count before this travel decides: with two free travels the third finds 2 and costs
        // gems. Paid travels raise the count too.
        if (call.daily(command)++ >= freeTravels(call.me.vip)) call.pay(kItemGems, kTravelPrice);
        const Int country = call.random.between(1, kCountries);
        addTo(call.state(command), std::to_string(country), 1);
        return ok(country, grantSmallGift(call), countries(call), record(call));
    }

    Value claim(Call& call) const {
        const Int milestone = Value(call.text(1).erase(0, 1)).whole();
        // A repeat visit raises a count but adds no member, so the size is the number of different
        // countries. With three countries to a milestone, seven countries reach milestone 2.
        // Nothing else may be stored under this name, or it would count as a country.
        const Int reached = call.state(command).size() / kCountriesPerMilestone;
        require(milestone >= 1 && milestone <= reached, "Dafür hast du noch zu wenige Länder bereist.");
        // addTo returns the new count, so a first claim gives 1 and a second one 2, which is
        // refused.
        require(addTo(call.state(command + ".gifts"), "v" + std::to_string(milestone), 1) == 1,
                "Das hast du bereits erhalten.");
        return ok(call.grantAll({{kItemLargeGemBag, milestone}}), countries(call), record(call));
    }
};

void addWheel(Events& events, const char* info, const Journey& journey, const char* gift) {
    events.add(info,
               [journey](Call& call) { return ok(journey.countries(call), journey.record(call), eventTimeText()); });
    events.add(journey.command, [journey](Call& call) { return journey.travel(call); });
    events.add(gift, [journey](Call& call) { return journey.claim(call); });
}

const Tokens kRice{"Reiskörner", 45};
const Tokens kBeans{"Bohnen", 4};

Tokens laba(const Call& call) {
    // The allotment grows with the gems bought: at two tiers reached it is the sum of the first
    // two bonuses. It is worked out anew at each use, as the tiers can change between calls.
    const auto earned = kLabaBonuses.begin() + tiersReached(kFiveTiers, gemsBought(call));
    return {"Laba", std::accumulate(kLabaBonuses.begin(), earned, Int{0})};
}

Value labaRecord(Call& call) {
    return numberedFields(
        {kRice.held(call), kBeans.held(call), laba(call).held(call), call.daily("act34.shared"), gemsBought(call)});
}

constexpr Int kBestLabaScore = 24;
constexpr Int kLabaScoreStep = 3;

/// The rivals' scores fall by a fixed step; 0 is no rank.
Int labaRank(Call& call) {
    const Int score = call.daily("act34.shared");
    // Rounds the gap to the best score up to whole steps and adds one. Score 24 gives 2 / 3 + 1 =
    // 1, score 21 gives 5 / 3 + 1 = 2 and score 1 gives 25 / 3 + 1 = 9; a tie puts the player
    // ahead. Without std::max a score of 29 would come out as 0, no rank.
    return score == 0 ? 0 : std::max(kBestLabaScore - score + kLabaScoreStep - 1, Int{0}) / kLabaScoreStep + 1;
}

Value labaTopList(Call& call) {
    Value list = Value::list();
    Int score = kBestLabaScore;
    for (const Character* rival : call.players()) {
        if (rival->uid == call.me.uid) continue;
        // Tested before the break, so that rank 9 still finds its place after the eight rivals
        // with 24 down to 3. Rank 0 never matches, since the size plus one is at least 1.
        if (list.size() + 1 == labaRank(call)) list.push(with(call.me.brief(), {{"v4", call.daily("act34.shared")}}));
        if (score <= 0) break;
        list.push(with(rival->brief(), {{"v4", score}}));
        score -= kLabaScoreStep;
    }
    return list;
}

void addLabaFestival(Events& events) {
    events.add("getAct34Info",
               [](Call& call) { return ok(labaRecord(call), labaRank(call), labaTopList(call), eventTimeText()); });
    events.add("getAct34Reward1", [](Call& call) {
        kRice.pay(call, kRicePerLaba);
        kBeans.pay(call, 1);
        laba(call).add(call, 1);
        return ok(labaRecord(call));
    });
    events.add("getAct34Reward2", [](Call& call) {
        laba(call).pay(call, 1);
        ++call.daily("act34.shared");
        return ok(labaRecord(call), grantSmallGift(call), labaRank(call), labaTopList(call));
    });
}

const Tokens kFreeLights{"Chancen", 1};
const Tokens kWicks{"Dochte", 2};
const Tokens kPrayerPoints{"Gebetspunkte", 0};
constexpr Int kPointsPerLight = 25;

Value lanternRecord(Call& call) {
    return numberedFields({kFreeLights.held(call), kWicks.held(call), kPrayerPoints.held(call)});
}

Value lightUp(Call& call) {
    const Tokens& token = kFreeLights.held(call) > 0 ? kFreeLights : kWicks;
    // Free lights go first, then wicks, and with neither left the light costs gems.
    token.held(call) > 0 ? token.pay(call, 1) : call.pay(kItemGems, kLightPrice);
    kPrayerPoints.add(call, kPointsPerLight);
    return ok(lanternRecord(call), grantSmallGift(call));
}

Value claimPrayerReward(Call& call) {
    kPrayerPoints.pay(call, kPrayerRewardPoints);
    return ok(lanternRecord(call), call.grantAll({{kItemMaterial, 2}}));
}

const std::array<Goods, 7> kPackets{{{{kItemGems, 188}, {kItemEssence, 188}},
                                     {{kItemGems, 100}, {kItemBossTicket, 1}},
                                     {{kItemGems, 100}, {kItemLargeGemBag, 2}},
                                     {{kItemGems, 100}, {kItemMaterial, 3}},
                                     {{kItemGems, 100}, {kItemLastDrill, 4}},
                                     {{kItemGems, 100}, {kItemDust, 5}},
                                     {{kItemGems, 100}, {kItemFirstDrill, 6}}}};
constexpr Int kPacketDays = kPackets.size();

Deal packetOf(Int day) {
    // The key holds the running day and not the weekday, so the same packet has a fresh key a week
    // later.
    return {.key = "act38." + std::to_string(day), .goods = kPackets.at(day % kPacketDays), .limit = kOnce};
}

Value packetState(Call& call) {
    // Day 16 is weekday 2, so the rows stand for days 14 to 20 and match the order of kPackets.
    const Int weekday = dayOf(call.now) % kPacketDays;
    std::vector<Int> claimed;
    for (Int row = 0; row < kPacketDays; ++row)
        claimed.push_back(packetOf(dayOf(call.now) - weekday + row).taken(call));
    return ok(numberedFields(claimed), kNewYearsEve + weekday, eventTimeText());
}

struct GrowthTier {
    const char* buff;
    std::vector<Int> properties;
    double percent;
    Goods goods;
};
const GrowthTier kGrowth[] = {
    {"Crying Joker",
     {kPropStrengthBoost, kPropAgilityBoost, kPropIntelligenceBoost},
     10,
     {{kItemEssence, 200}, {kItemDust, 20}}},
    {"Practical Joker", {kPropHpBoost, kPropDamageBoost}, 20, {{kItemEssence, 300}, {kItemDust, 30}}},
    {"King of Troublemaker",
     {kPropGoldFind, kPropExperience, kPropDropChance},
     100,
     {{kItemEssence, 500}, {kItemDust, 50}}}};

/// Here the meter grows with the level and with the hours of the week.
Int growthPoints(const Call& call) {
    constexpr Int kPointsPerLevel = 6;
    // The seconds left fall from seven days towards zero, so the difference is the time since the
    // week began. Level 30 after 50 hours has 30 * 6 + 50 = 230 points.
    return call.me.ulv * kPointsPerLevel + (7 * kDay - eventSecondsLeft(call)) / kHour;
}

Value growthRecord(Call& call) {
    return Value::object({{"v1", call.state("act51").whole()}, {"v10", growthPoints(call)}});
}

Value claimGrowth(Call& call) {
    // The state holds the number of the last tier claimed, so the tiers are taken in order.
    const Int number = call.state("act51").whole() + 1;
    const GrowthTier& tier = numberedRow(kGrowth, number);
    // Multiplying before dividing keeps the rounding to less than a point: a full meter of 1000 in
    // three tiers gives 333, 666 and 1000.
    require(growthPoints(call) >= number * kFullGrowth / kGrowthTiers, "Not enough Growth Pts.");
    call.state("act51") = number;
    for (const Int property : tier.properties)
        giveEventBuff(call, tier.buff, "res/ui/glyph/party.png", property, tier.percent);
    return ok(call.grantAll(tier.goods), growthRecord(call));
}

}  // namespace

void addFestivals(Events& events) {
    for (const Int said : {20004, 10032, 10042, 10034, 10037, 10038, 10051}) events.open(said);
    addWheel(events, "getAct20004Info", {"getAct20004Reward"}, "getAct20004Gift");
    addWheel(events, "getAct32Info", {"getAct32Reward"}, "getAct32Gift");
    addLabaFestival(events);
    events.add("getAct37Info", [](Call& call) { return ok(lanternRecord(call), eventTimeText()); });
    events.add("getAct37Reward1", lightUp);
    events.add("getAct37Reward2", claimPrayerReward);
    events.add("getAct38Info", packetState);
    events.add("getAct38Reward", [](Call& call) { return ok(0, packetOf(dayOf(call.now)).take(call)); });
    events.add("getAct51Info", [](Call& call) {
        return ok(growthRecord(call), Value::object({{"timenote", eventTimeText()}}));
    });
    events.add("getAct51Reward", claimGrowth);
}

}  // namespace standin
