#pragma once

#include "UI/Common/TickGroup.h"
#include "UI/Page.h"

namespace game {

/// Every title of the game; the player wears one of those owned, or none.
class ChengHaoManage : public Dialog {
public:
    using Dialog::Dialog;
    void onShow();

private:
    enum class Mark { NotOwned, Owned, Worn };

    void create() override;
    bool owns(Int chid) const;
    Mark markOf(Int chid) const;
    void showTitles();
    void showRow(const View& row, Int chid);
    void equipCheng() const;

    TickGroup ticks_{*this};
};

}  // namespace game
