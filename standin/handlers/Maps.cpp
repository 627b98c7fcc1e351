/*
 * Serves the map overview and the boss challenges, which draw on the counter pvb. Fighting,
 * sweeping and buying all change that counter, while the fights themselves are left to Hunt.
 */
#include "Model/BattlePrices.h"
#include "standin/Hunt.h"

namespace standin {
namespace {

/// No league holds a map.
Value leagueRecords(Call& call) {
    Value records = Value::list();
    for (const auto& [mid, map] : call.tables.cfg_map) {
        records.push(Value::object({{"mid", mid}, {"gid", 0}, {"isover", 1}, {"nextts", 0}}));
    }
    return ok(records);
}

void requireChallenge(const Call& call) {
    require(call.me.pvb > 0, "Boss Herausforderungen aufgebraucht");
}

/// Only a victory uses up a challenge.
Value challengeBoss(Call& call) {
    requireChallenge(call);
    const Value record = Hunt(call, call.whole(1)).fightGuardian();
    // The result is the first entry of the log, so the charge can only be settled after the fight.
    if (record["log"].at(1).whole() == static_cast<Int>(Fight::Result::Won)) --call.me.pvb;
    return ok(record);
}

Value sweepBoss(Call& call) {
    require(call.me.vipRow().pvbquick > 0, "Boss Sweep wird ab VIP1 freigeschaltet.");
    requireChallenge(call);
    // A sweep has no outcome to wait for, so the challenge is deducted up front.
    --call.me.pvb;
    return ok(Hunt(call, call.whole(1)).sweepGuardian());
}

Value buyChallenge(Call& call) {
    require(call.me.pvbbuy < call.me.vipRow().buypvb, "Du kannst heute keine weiteren Herausforderungen kaufen.");
    // The price is taken from the purchases made so far and must be computed before pvbbuy goes
    // up, or the buyer would pay the next step's price.
    call.pay(kItemGems, bossChallengePrice(call.me.pvbbuy));
    ++call.me.pvbbuy;
    ++call.me.pvb;
    return ok(call.uinfo());
}

}  // namespace

void addMaps(Router& router) {
    router.add("getMapAllInfo", leagueRecords);
    router.add("pvb", challengeBoss);
    router.add("pvbQuick", sweepBoss);
    router.add("buyPvb", buyChallenge);
}

}  // namespace standin
