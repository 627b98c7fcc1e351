#pragma once

#include "UI/Page.h"

namespace game {

struct ClubBrief;

/// The clubs on offer, for a player who has none.
class ClubUI : public Screen {
public:
    using Screen::Screen;
    void onShow() { setClubList(); }

private:
    void create() override;
    void setClubList();
    void setItemInfo(const View& row, const ClubBrief& club);
    void refreshClub();
    void searchClub();
    void createClub();
    void joinClub(Int cid, const std::string& name);
};

}  // namespace game
