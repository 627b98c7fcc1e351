#pragma once

#include "Model/LeagueWar.h"
#include "UI/Page.h"

namespace game {

/// The league's notice and its log.
class InfluenceInfo : public Dialog {
public:
    using Dialog::Dialog;

    void onShow(const GroupInfo& league);

private:
    void create() override;
};

}  // namespace game
