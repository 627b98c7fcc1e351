/*
 * Keeps the arena's ranking as a list of uids, best first, in the world state "arena". The
 * constructor loads it, fills it when empty and makes sure that the caller is in it, so the other
 * methods can rely on the caller having a rank.
 */
#include "standin/Ladder.h"

#include <algorithm>

namespace standin {
namespace {

constexpr Int kTopHonor = 300;
constexpr Int kHonorPerRank = 10;
constexpr Int kLeastHonor = 30;

// The multimap sorts the strongest first and keeps players of equal power side by side. The caller
// is left out, and the constructor appends them last.
std::vector<Int> othersByPower(const Call& call) {
    std::multimap<Int, Int, std::greater<>> byPower;
    for (const Character* player : call.players()) {
        if (player->isCreated() && player->uid != call.me.uid) byPower.emplace(player->power(), player->uid);
    }
    std::vector<Int> uids;
    for (const auto& [power, uid] : byPower) uids.push_back(uid);
    return uids;
}

}  // namespace

Ladder::Ladder(Call& call) : call_(call), uids_(splitWholes(call.worldState("arena").text())) {
    if (uids_.empty()) uids_ = othersByPower(call);
    if (std::ranges::find(uids_, call.me.uid) == uids_.end()) uids_.push_back(call.me.uid);
    save();
}

Int Ladder::rankOf(Int uid) const {
    const auto found = std::ranges::find(uids_, uid);
    require(found != uids_.end(), "Dieser Spieler kämpft nicht in der Arena.");
    return found - uids_.begin() + 1;
}

Value Ladder::entry(Int rank) const {
    return with(call_.player(uids_.at(rank - 1)).brief(), {{"index", rank}, {"awards", toValue(awardsOf(rank))}});
}

void Ladder::recordWinOver(Int uid) {
    const Int own = rankOf(call_.me.uid);
    const Int theirs = rankOf(uid);
    // A caller on rank 5 who beats rank 2 swaps places with the loser; beating someone ranked
    // lower moves nobody.
    if (theirs < own) std::swap(uids_[own - 1], uids_[theirs - 1]);
    save();
}

std::vector<ItemStack> Ladder::awardsOf(Int rank) {
    // Rank 1 earns 300 and rank 2 earns 290; from rank 28 on it stays at 30.
    return {{kItemHonor, std::max(kTopHonor - (rank - 1) * kHonorPerRank, kLeastHonor)}};
}

void Ladder::save() const {
    call_.worldState("arena") = joinWholes(uids_);
}

}  // namespace standin
