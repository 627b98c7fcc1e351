#pragma once

#include "UI/Page.h"

namespace game {

/// Six goods for contribution points.
class ClubShop : public Dialog {
public:
    using Dialog::Dialog;
    void onShow();
    /// Also redraws the club screen.
    void close();

private:
    void create() override;
    void changeItemDpk(Int itemid);
};

}  // namespace game
