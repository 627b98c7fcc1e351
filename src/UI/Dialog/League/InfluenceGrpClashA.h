#pragma once

#include "Model/LeagueTrials.h"
#include "Model/LeagueWar.h"
#include "UI/Page.h"

namespace game {

/// The three rounds of the leader trial.
class InfluenceGrpClashA : public Dialog {
public:
    using Dialog::Dialog;

    void onShow(const LeaderTrial& trial, const GroupInfo& league);

private:
    void create() override;
};

}  // namespace game
