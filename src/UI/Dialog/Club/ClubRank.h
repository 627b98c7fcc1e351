#pragma once

#include "Model/ClubRecords.h"
#include "UI/Page.h"

namespace game {

/// The ranking of all clubs.
class ClubRank : public Dialog {
public:
    using Dialog::Dialog;
    void onShow(const std::vector<ClubBrief>& ranking);
    /// `cid` is the club that asks, or 0.
    void fetchAndShow(Int cid) const;

private:
    void create() override;
};

}  // namespace game
