/*
 * Answers requests for the next fight, for a paid quick battle and for the auto-sell threshold. A
 * request for the next fight ends either in one pack fight or, after an absence, in a report over
 * the time away. Both kinds of report come from Hunt.
 */
#include <algorithm>

#include "Model/BattlePrices.h"
#include "standin/Hunt.h"

namespace standin {
namespace {

constexpr Int kLongPause = 10 * kMinute;
constexpr Int kShortestReport = kMinute;
constexpr Int kLongestReport = kDay;

constexpr Int kQuickBattleSeconds = 2 * kHour;
constexpr Int kQuickBattlesUsedUp = 1;
constexpr Int kTooFewGems = 2;

/// A client may run ahead of this server's clock, so no fight is ever too early.
Value nextFight(Call& call) {
    Character& me = call.me;
    Hunt hunt(call, call.whole(1));
    me.nowmid = call.whole(1);
    const Int pause = call.now - me.lastFight;
    // The exchange stands first so that the flag is cleared even when the pause alone would do.
    // With the operands swapped, a long pause would leave it set for the next request.
    const bool wasAway = std::exchange(me.returning, false) || pause >= kLongPause;
    // With no earlier fight the pause would be the whole clock value, so zero leads to a normal
    // fight.
    if (me.lastFight == 0 || !wasAway) return ok(hunt.fightPack());
    me.lastFight = call.now;
    // A flagged return after 20 seconds still reports one minute, and three days away report one
    // day.
    return ok(hunt.report("rework", std::clamp(pause, kShortestReport, kLongestReport)));
}

Value quickBattle(Call& call) {
    // The price follows from the purchases before this one, so it is read before the counter
    // rises.
    const Int price = quickBattlePrice(call.me.pvequick);
    require(call.me.pvequick < call.me.vipRow().quickpve, kQuickBattlesUsedUp);
    require(call.me.ug >= price, kTooFewGems);
    call.pay(kItemGems, price);
    ++call.me.pvequick;
    return ok(Hunt(call, call.whole(1)).report("pvequick", kQuickBattleSeconds));
}

Value setAutoSell(Call& call) {
    call.me.sellstar = std::clamp(call.whole(1), kQualityWhite, kQualityOrange);
    return ok();
}

}  // namespace

void addBattle(Router& router) {
    router.add("pve", nextFight);
    router.add("pvequick", quickBattle);
    router.add("setAutoSell", setAutoSell);
}

}  // namespace standin
