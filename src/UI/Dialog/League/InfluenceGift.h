#pragma once

#include "Model/LeagueWar.h"
#include "UI/Page.h"

namespace game {

/// The player's league, and the bonus to be collected from its treasury.
class InfluenceGift : public Dialog {
public:
    using Dialog::Dialog;

    void onShow(const GroupInfo& league, const GroupMember& me);

private:
    void create() override;
    void collect() const;

    bool hasRate_ = false;
};

}  // namespace game
