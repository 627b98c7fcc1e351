#pragma once

#include "Model/LeagueTrials.h"
#include "Model/LeagueWar.h"
#include "UI/Page.h"

namespace game {

/// The sign-up for a trial, with the countdown to its fights.
class InfluenceGrpClashReady : public Dialog {
public:
    using Dialog::Dialog;

    void onShow(const GroupInfo& league, const GroupTrial& trial);

private:
    void create() override;
    void tick();
    void drawCountdown() const;
    void listChallengers(const std::vector<TrialEntry>& guilds) const;
    void signUp();

    bool leaderTrial_ = true;
    std::string deputyGuild_;
    Int leftTime_ = 0;
};

}  // namespace game
