#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Numbers.h"

/// The reports of team battles and guild wars.
namespace game {

class Value;

/// One fight of a team-battle report.
struct GvgRoundRecord {
    Int bout = 0;  ///< The round, counted from 0.
    Int gid = 0;   ///< The id of the side named `gname`.
    std::string gname;
    std::string armname;
    bool firstSideWon = false;
    Int logid = 0;

    const std::string& nameOf(Int side) const { return side == gid ? gname : armname; }
    const std::string& opponentOf(Int side) const { return side == gid ? armname : gname; }

    static GvgRoundRecord from(const Value& record);
};

/// Every round up to the last one fought; a round without a fight is a bye.
std::vector<std::optional<GvgRoundRecord>> roundsWithByes(const std::vector<GvgRoundRecord>& fights);

struct GvgFighter {
    Int uid = 0;
    std::string name;
    Int kill = 0;
    Int score = 0;
    bool inBackRow = false;

    static GvgFighter from(const Value& record);
};

/// The log of one fight.
struct GvgLogRecord {
    Int win = 0;  ///< The id of the side that won.
    /// By side id; each side by kills and then by score, the best first.
    std::map<Int, std::vector<GvgFighter>> log;

    std::vector<GvgFighter> fightersOf(Int side) const;
    std::vector<GvgFighter> opponentsOf(Int side) const;

    static GvgLogRecord from(const Value& record);
};

}  // namespace game
