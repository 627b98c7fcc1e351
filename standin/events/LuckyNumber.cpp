/*
 * Runs a card game whose drawn number pays gold, while hits of one lucky number bring phase
 * rewards closer. The handlers rebuild a LuckyRecord from the day's state under "act19". Picking
 * and claiming change that local copy, and nothing is kept until store writes it back; what store
 * returns also closes their replies. A waiting phase reward blocks further picks until it is
 * claimed.
 */
#include <algorithm>

#include "Model/EventGames.h"
#include "standin/events/Deals.h"
#include "standin/events/Events.h"

namespace standin {
namespace {

constexpr Int kLuckyNumber = 7;
constexpr Int kHighestNumber = 9;
constexpr double kLuckyChance = 0.3;
constexpr Int kGoldPerPoint = 2000;
constexpr LuckyThresholds kThresholds{2, 5, 10};
const Goods kPhaseRewards[] = {{{kItemSmallGemBag, 3}}, {{kItemLargeGemBag, 3}}, {{kItemMaterial, 5}}};

constexpr Int kFirstLeader = 10001;
constexpr Int kLeaderCounts[] = {48, 35, 21};
const Goods kLeaderPrizes{{kItemGems, 1000}, {kItemGems, 500}, {kItemGems, 200}};

LuckyRecord load(Call& call) {
    return LuckyRecord::from(call.dailyState("act19"));
}

Value store(Call& call, const LuckyRecord& record) {
    return call.dailyState("act19") = record.toValue();
}

Value info(Call& call) {
    Value leaders = Value::list();
    for (const Int count : kLeaderCounts) {
        // The list's size before each push numbers the leaders, giving the ids 10001, 10002 and
        // 10003.
        leaders.push(with(call.player(kFirstLeader + leaders.size()).brief(), {{"v6", count}}));
    }
    return ok(kLuckyNumber, load(call), eventTimeText(), leaders, kLeaderPrizes, kThresholds);
}

Value pick(Call& call) {
    LuckyRecord record = load(call);
    require(!record.claimable(kThresholds), "Claim your phase reward first.");
    if (record.freeUsed < freeLuckyPicks(call.me.vip)) {
        ++record.freeUsed;
    } else {
        call.pay(kItemGems, kLuckyPickGems);
    }
    std::vector<Int> numbers(kLuckyCards);
    // The fallback draw can give 7 as well, so a lucky card is somewhat likelier than 0.3.
    std::ranges::generate(numbers, [&call] {
        return call.random.chance(kLuckyChance) ? kLuckyNumber : call.random.between(1, kHighestNumber);
    });
    const Int picked = numberedRow(numbers, call.whole(1));
    ++record.attempts;
    if (picked == kLuckyNumber) ++record.count;
    // Any number pays, at 2000 gold a point: a picked 7 brings 14,000.
    return ok(numbers, picked, call.grantAll({{kItemGold, picked * kGoldPerPoint}}), store(call, record));
}

Value claim(Call& call) {
    LuckyRecord record = load(call);
    require(record.claimable(kThresholds), "No phase reward is waiting.");
    const Goods granted = call.grantAll(kPhaseRewards[record.phase]);
    // Wraps from the last phase to the first, (2 + 1) % 3 = 0, which keeps the index inside
    // kPhaseRewards.
    record.phase = (record.phase + 1) % std::ssize(kPhaseRewards);
    return ok(granted, store(call, record));
}

}  // namespace

void addLuckyNumber(Events& events) {
    events.open(10019);
    events.add("getAct19Info", info);
    events.add("getAct19One", pick);
    events.add("getact19LevelReward", claim);
}

}  // namespace standin
