#pragma once

#include <optional>

#include "Model/GvgTeam.h"
#include "UI/Page.h"

namespace game {

/// The team battle: where the player stands in it, the time to the next fight, and the rewards.
class GvgUI : public Screen {
public:
    using Screen::Screen;

    void onShow() { getMyTeam(); }
    /// Nothing unless the player is in a team.
    const std::optional<GvgTeam>& myTeam() const { return myTeam_; }

private:
    void create() override;
    void onStateButton(std::string_view button, void (GvgUI::*action)());
    void getMyTeam();
    void takeStanding(const Payload& reply);
    void showChampionRewards(Int leaderItem) const;
    void setState(GvgState state);
    void tick();
    void showTime() const;

    /// Says so when it is not.
    bool isStrongEnough() const;
    void joinGvg();
    void cancelJoinGvg();
    void createGvgTeam();
    void viewMyTeam();

    GvgState state_ = GvgState::Fighting;
    std::optional<GvgTeam> myTeam_;
    /// Seconds to the next fight.
    Int time_ = 0;
};

}  // namespace game
