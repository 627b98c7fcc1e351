/*
 * Reads a leaderboard row, with player and guild fields from one record.
 */
#include "Model/Leaderboards.h"

#include "base/Value.h"

namespace game {

LeaderboardEntry LeaderboardEntry::from(const Value& record) {
    return {PlayerBrief::from(record), record["cid"].whole(), record["clv"].whole()};
}

}  // namespace game
