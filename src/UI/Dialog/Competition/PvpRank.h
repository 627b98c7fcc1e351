#pragma once

#include "Model/Leaderboards.h"
#include "UI/Page.h"

namespace game {

/// One leaderboard in full.
class PvpRank : public Dialog {
public:
    using Dialog::Dialog;

    void onShow(const Leaderboard& board);

private:
    void create() override;
    void showList(const Leaderboard& board, const Payload& reply) const;
    void showEntry(const View& row, const LeaderboardEntry& entry, RankedBy rankedBy, Int position) const;

    /// That of the list on show.
    std::string_view command_;
};

}  // namespace game
