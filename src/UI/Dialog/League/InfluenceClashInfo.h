#pragma once

#include "Model/LeagueWar.h"
#include "UI/Page.h"

namespace game {

/// Every attacker and defender on the league's map.
class InfluenceClashInfo : public Dialog {
public:
    using Dialog::Dialog;

    void onShow(const ClashInfo& war);

private:
    void create() override;
    void drawEmblems(Int holder) const;
};

}  // namespace game
