#pragma once

#include "Model/LeagueTrials.h"
#include "Model/LeagueWar.h"
#include "UI/Page.h"

namespace game {

/// The deputy trial: the pairing, the guilds that wait and those that are out.
class InfluenceGrpClashB : public Dialog {
public:
    using Dialog::Dialog;

    void onShow(const DeputyTrial& trial, const GroupInfo& league);

private:
    void create() override;
    void drawPairing(const std::vector<TrialEntry>& guilds) const;
};

}  // namespace game
