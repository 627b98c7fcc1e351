/*
 * Opens event 10016 with two commands: one takes ten candies for reputation and a random piece of
 * loot, the other rolls blows until the demon falls.
 */
#include "Model/EventGames.h"
#include "standin/events/Events.h"
#include "standin/events/Pumpkins.h"

namespace standin {
namespace {

constexpr Int kCandiesPerSummon = 10;
constexpr Int kLightestHit = 1200;
constexpr Int kHeaviestHit = 3800;
const Goods kLoot{{kItemSmallGemBag, 2}, {kItemDust, 20}, {kItemGold, 50000}};

Value summon(Call& call) {
    kCandies.pay(call, kCandiesPerSummon);
    return ok(call.grantAll({{kItemReputation, kDemonReputation}}), call.grantAll({call.random.pick(kLoot)}));
}

/// The payload is the bare list.
Value hits(Call& call) {
    std::vector<Int> dealt;
    // Each blow is stored before it is subtracted, so back() has a value to read, and the last one
    // may exceed the points left.
    for (Int hp = kDemonHitPoints; hp > 0; hp -= dealt.back()) {
        dealt.push_back(call.random.between(kLightestHit, kHeaviestHit));
    }
    return toValue(dealt);
}

}  // namespace

void addDemonFight(Events& events) {
    events.open(10016);
    events.add("Act15BossReward", summon);
    events.add("Act15fuckboss", hits);
}

}  // namespace standin
