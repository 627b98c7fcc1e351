#pragma once

#include <string>

#include "base/Numbers.h"

namespace game {

class Value;

/// The values are the first element of "getCvcInfo"; the two lists are the client's own.
enum class WarState : Int {
    Closed = 0,
    Announced = 1,
    Registration = 2,
    Registered = 3,
    Results = 4,
    Pairings = 5,
    Running = 6,
    RunningInspirable = 7,
};

inline constexpr Int kLeastWarClubs = 16;
inline constexpr Int kWarInspirationPrice = 100;
inline constexpr Int kFirstWarStage = 1;
/// The stage after the final.
inline constexpr Int kLastWarStage = 7;

/// One fight of the current stage.
struct CvcResultRecord {
    std::string cname;
    std::string armname;  ///< The opponent.
    Int result = 0;       ///< 1 when `cname` won.
    Int logid = 0;        ///< 0 without a log.
    Int cbid = 0;         ///< The side that the log is read from.

    const std::string& winner() const { return result == 1 ? cname : armname; }
    const std::string& loser() const { return result == 1 ? armname : cname; }

    static CvcResultRecord from(const Value& record);
};

/// One club of the next stage. Neighbours in the order by `week`, falling, and then `gid` meet.
struct CvcBracketRecord {
    std::string name;
    Int cid = 0;
    Int week = 0;
    Int gid = 0;

    static CvcBracketRecord from(const Value& record);
};

}  // namespace game
