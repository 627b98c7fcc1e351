/*
 * Builds the log of a group fight from existing characters; the winner is passed in, not worked
 * out from the strengths shown. otherHumans supplies the players, sampleFightLog splits them into
 * two sides, and sideOf turns each side into numbered slots.
 */
#include "standin/TeamFights.h"

#include <algorithm>
#include <span>

#include "Model/ClubRules.h"
#include "Model/PlayerBrief.h"

namespace standin {
namespace {

constexpr std::size_t kMostFighters = 10;
constexpr Int kLevelsPerKill = 25;

Value sideOf(std::span<const Character* const> fighters) {
    Value slots = Value::object();
    for (const Character* fighter : fighters.first(std::min(fighters.size(), kMostFighters))) {
        // The record grows by one per pass, so slots count from 1. A fighter of level 60 shows 60
        // / 25 = 2 kills.
        slots.set(std::to_string(slots.size() + 1),
                  Value::object({{"uid", fighter->uid},
                                 {"name", fighter->uname},
                                 {"kill", fighter->ulv / kLevelsPerKill},
                                 {"score", fighter->power()},
                                 {"pos", fighter->ujob == kJobWarrior ? kFrontRow : kBackRow}}));
    }
    return slots;
}

}  // namespace

std::vector<const Character*> otherHumans(const Call& call) {
    std::vector<const Character*> players = call.players();
    std::erase_if(players, [&call](const Character* player) {
        return !player->isCreated() || player->uid < kFirstHumanUid || player->uid == call.me.uid;
    });
    return players;
}

Value sampleFightLog(const Call& call, Int ownSide, Int otherSide, bool won) {
    // The caller goes in first and so takes slot 1, which the limit in sideOf cannot cut off.
    std::vector<const Character*> own{&call.me};
    std::vector<const Character*> others;
    // Even ids join the caller, odd ones oppose.
    for (const Character* player : otherHumans(call)) (player->uid % 2 == 0 ? own : others).push_back(player);
    const Value sides =
        Value::object({{std::to_string(ownSide), sideOf(own)}, {std::to_string(otherSide), sideOf(others)}});
    return Value::object({{"win", won ? ownSide : otherSide}, {"log", sides}});
}

}  // namespace standin
