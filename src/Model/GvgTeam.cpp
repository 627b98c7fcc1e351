/*
 * Prices the replacement of members and builds a team from its roster and record, sorted on
 * reading.
 */
#include "Model/GvgTeam.h"

#include <algorithm>

#include "base/Value.h"

namespace game {
namespace {

constexpr Int kReplacementStep = 10;

}  // namespace

Int replacementPrice(Int replacedSoFar) {
    // A negative count is treated as 0; 0 gives 10 and 3 gives 40.
    return (std::max(replacedSoFar, Int{0}) + 1) * kReplacementStep;
}

Int GvgTeam::power() const {
    double sum = 0;
    for (const PlayerBrief& member : members) sum += static_cast<double>(member.zhanli);
    return wholePart(sum);
}

GvgTeam GvgTeam::from(const Value& roster, const Value& record) {
    GvgTeam team{record["uid"].whole(), record["opt"].whole(), roster.records<PlayerBrief>()};
    std::ranges::stable_sort(team.members, {}, [&team](const PlayerBrief& member) {
        // False sorts before true, so the leader's pair comes first whatever the power.
        return std::pair(member.uid != team.leader, member.zhanli);
    });
    return team;
}

}  // namespace game
