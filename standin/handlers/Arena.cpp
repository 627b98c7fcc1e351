/*
 * Runs the arena: it offers opponents around the player's rank, fights the chosen one, and sells
 * extra challenges and the end of a cooldown for gems. Ranks are read and changed through a Ladder
 * made for the call. The player's pvp counter holds the remaining challenges, and state
 * "arenaReadyAt" the moment from which fighting is allowed again.
 */
#include <algorithm>

#include "standin/Ladder.h"
#include "standin/Loot.h"

namespace standin {
namespace {

constexpr Int kOpponents = 4;
/// How many ranks above the player may be offered.
constexpr Int kReach = 10;
constexpr Int kCooldownAfterDefeat = 5 * kMinute;
constexpr Int kGemPrice = 50;

Int cooldownLeft(Call& call) {
    // The state holds a point in time, not a duration, so one that has passed would give a
    // negative number; it is raised to 0.
    return std::max(call.state("arenaReadyAt").whole() - call.now, Int{0});
}

/// Some of the ranks within reach, always with the nearest; near the top, ranks below fill the list.
std::vector<Int> offeredRanks(Call& call, Int own, Int last) {
    std::vector<Int> ranks;
    // Rank 1 is the best, so this collects up to ten better ranks, nearest last. From rank 50, six
    // of 40 to 49 are dropped at random and 49 stays; from rank 3, ranks 1 and 2 are joined by 4
    // and 5.
    for (Int rank = std::max(own - kReach, Int{1}); rank < own; ++rank) ranks.push_back(rank);
    while (std::ssize(ranks) > kOpponents) ranks.erase(ranks.begin() + call.random.between(0, std::ssize(ranks) - 2));
    for (Int rank = own + 1; rank <= last && std::ssize(ranks) < kOpponents; ++rank) ranks.push_back(rank);
    return ranks;
}

Value offerOpponents(Call& call) {
    const Ladder ladder(call);
    const Int own = ladder.rankOf(call.me.uid);
    Value opponents = Value::list();
    for (const Int rank : offeredRanks(call, own, ladder.size())) opponents.push(ladder.entry(rank));
    return ok(opponents, with(ladder.entry(own), {{"pkleft", cooldownLeft(call)}}));
}

/// A win pays the awards of the better of the two ranks.
Value challenge(Call& call) {
    require(call.me.pvp > 0, "Du hast keine Herausforderungen mehr.");
    require(cooldownLeft(call) == 0, "Du musst dich noch erholen.");
    require(call.whole(1) != call.me.uid, "Du kannst dich nicht selbst herausfordern.");
    Ladder ladder(call);
    const Character& opponent = call.player(call.whole(1));
    // Read before the fight, because a win changes the ladder. The smaller rank is the better one:
    // when rank 12 challenges rank 8, the awards of rank 8 count.
    const Int honor = Ladder::awardsOf(std::min(ladder.rankOf(opponent.uid), ladder.rankOf(call.me.uid))).front().count;
    const Fight duel = fight({fighterOf(call.me, call.me.pvpskill)}, {fighterOf(opponent, opponent.pvpskill)},
                             call.tables, call.random);
    // A challenge is used up whether the duel is won or lost; a defeat also starts the cooldown.
    --call.me.pvp;
    if (duel.won()) {
        ladder.recordWinOver(opponent.uid);
    } else {
        call.state("arenaReadyAt") = call.now + kCooldownAfterDefeat;
    }
    return ok(fightRecord(call, "pvp", duel, {.items = {{kItemHonor, honor}, {kItemReputation, honor}}}));
}

Value skipCooldown(Call& call) {
    require(cooldownLeft(call) > 0, "Du bist schon kampfbereit.");
    call.pay(kItemGems, kGemPrice);
    // Setting the moment to now makes cooldownLeft return 0 at once.
    call.state("arenaReadyAt") = call.now;
    return ok();
}

Value buyChallenge(Call& call) {
    call.pay(kItemGems, kGemPrice);
    ++call.me.pvp;
    return ok(call.uinfo());
}

}  // namespace

void addArena(Router& router) {
    router.add("getpvp", offerOpponents);
    router.add("getMyPktime", [](Call& call) { return ok(Value::object({{"pkleft", cooldownLeft(call)}})); });
    router.add("pvp", challenge);
    router.add("cleanMyPktime", skipCooldown);
    router.add("buyPvp", buyChallenge);
}

}  // namespace standin
