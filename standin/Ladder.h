#pragma once

#include "standin/Call.h"

namespace standin {

/// The arena's ranking. The seeded players start in the order of their power, and a newcomer starts last.
class Ladder {
public:
    explicit Ladder(Call& call);

    Int size() const { return std::ssize(uids_); }
    /// Counted from 1; refuses a player who has no rank.
    Int rankOf(Int uid) const;
    /// The record with which the arena's lists show the holder of a rank.
    Value entry(Int rank) const;
    /// The caller takes the loser's place, if that is the better one.
    void recordWinOver(Int uid);

    static std::vector<ItemStack> awardsOf(Int rank);

private:
    void save() const;

    Call& call_;
    std::vector<Int> uids_;
};

}  // namespace standin
