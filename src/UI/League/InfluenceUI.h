#pragma once

#include "Model/LeagueWar.h"
#include "UI/Page.h"

namespace game {

struct FighterCard;
struct GroupTrial;

/// The league war: the player's league, the fight on its map, and the ways to the league dialogs.
class InfluenceUI : public Screen {
public:
    using Screen::Screen;

    /// Fetches the war state and switches to the screen.
    void enter();
    void onShow();

    ClashInfo clashInfo;

private:
    struct Corner;

    void create() override;
    void drawLeague() const;
    void drawMap() const;
    void drawDuel() const;
    void drawCorner(const Corner& corner, const std::vector<FighterCard>& fighters) const;
    void drawVictor() const;
    void tick();
    void drawCountdown() const;

    void restartBattle();
    void fetchTrial() const;
    void openTrial(const GroupTrial& trial) const;

    Int leftTime_ = 0;
};

}  // namespace game
