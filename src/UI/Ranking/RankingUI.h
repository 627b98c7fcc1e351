#pragma once

#include <map>

#include "Model/Leaderboards.h"
#include "UI/Page.h"

namespace game {

/// The best of each leaderboard, and the way to the whole lists.
class RankingUI : public Screen {
public:
    using Screen::Screen;

    void onShow() { getRank(); }

private:
    void create() override;
    void getRank();
    void refreshUI() const;
    void setItemInfo(const View& row, const LeaderboardEntry& best, const Leaderboard& board) const;

    /// By category. One that a reply leaves out keeps its entry.
    std::map<Int, LeaderboardEntry> best_;
};

}  // namespace game
