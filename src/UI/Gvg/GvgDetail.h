#pragma once

#include <optional>

#include "Model/GvgTeam.h"
#include "UI/Page.h"

namespace game {

/// The roster of the player's team, in which its leader replaces members.
class GvgDetail : public Screen {
public:
    using Screen::Screen;

    void onShow();

private:
    void create() override;
    void getGvgInfo();
    /// Takes the team and draws it.
    void setTeam(std::optional<GvgTeam> team);
    void setItemInfo(const View& row, const PlayerBrief& member);
    void replaceMember(Int uid);
    bool isLeader() const;

    std::optional<GvgTeam> team_;
};

}  // namespace game
