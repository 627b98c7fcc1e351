/*
 * Computes the leaderboards on request from the current players, ladder and guilds, with nothing
 * cached. One handler factory covers the player boards, varied by measure and class, while arena
 * and guilds have their own. The combined board runs those same handlers and takes the first entry
 * from each, so it cannot disagree with them.
 */
#include "Model/Leaderboards.h"

#include <algorithm>

#include "standin/Clubs.h"
#include "standin/Ladder.h"

namespace standin {
namespace {

constexpr Int kListed = 20;

using Measure = Int (*)(const Character&);
using Players = std::vector<const Character*>;

Int powerOf(const Character& player) {
    return player.power();
}

Int experienceOf(const Character& player) {
    return player.uexp;
}

/// The best first.
Players ranked(const Call& call, Measure measure, Int job) {
    // A multimap keeps players with equal values, where a map would drop all but one. Ties stay in
    // the order of call.players().
    std::multimap<Int, const Character*, std::greater<>> byMeasure;
    for (const Character* player : call.players()) {
        if (player->isCreated() && (job == kJobAny || player->ujob == job)) byMeasure.emplace(measure(*player), player);
    }
    Players players;
    for (const auto& [amount, player] : byMeasure) players.push_back(player);
    return players;
}

Handler topPlayers(Measure measure, Int job = kJobAny) {
    return [measure, job](Call& call) {
        const Players players = ranked(call, measure, job);
        Value list = Value::list();
        for (const Character* player : players) {
            if (list.size() < kListed) list.push(player->brief());
        }
        // The rank comes from the full ranking, not from the 20 listed: a caller at index 27 is
        // told 28. One who is missing, such as a mage on the hunter board, gets the number of
        // ranked players plus one.
        return ok(list, std::ranges::find(players, call.me.uid, &Character::uid) - players.begin() + 1);
    };
}

Value topOfArena(Call& call) {
    const Ladder ladder(call);
    Value list = Value::list();
    for (Int rank = 1; rank <= std::min(ladder.size(), kListed); ++rank) list.push(ladder.entry(rank));
    return ok(list);
}

Value topGuilds(Call& call) {
    std::vector<Club> clubs = clubRanking(call);
    // The minimum lets resize only shorten the ranking; a plain 20 would pad a short one with
    // blank guilds.
    clubs.resize(std::min(std::ssize(clubs), kListed));
    return ok(clubs);
}

}  // namespace

void addLeaderboards(Router& router) {
    const std::map<std::string_view, Handler> lists{{"TopZhanLi", topPlayers(powerOf)},
                                                    {"TopZhanShi", topPlayers(powerOf, kJobWarrior)},
                                                    {"TopLieRen", topPlayers(powerOf, kJobHunter)},
                                                    {"TopFaShi", topPlayers(powerOf, kJobMage)},
                                                    {"getPvprank", topOfArena},
                                                    {"TopClub", topGuilds},
                                                    {"TopUlv", topPlayers(experienceOf)}};
    for (const auto& [command, handler] : lists) router.add(command, handler);
    // The map is captured by value because the handler outlives this function. Each command in
    // kLeaderboards needs an entry in it, or at throws. In a board's answer the list is the second
    // element, after the status, and its leader the first of that list.
    router.add("TopTop", [lists](Call& call) {
        Value best = Value::list();
        for (const Leaderboard& board : kLeaderboards) best.push(listOf(lists.at(board.command)(call).at(2).at(1)));
        return ok(best);
    });
}

}  // namespace standin
