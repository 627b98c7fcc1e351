#pragma once

#include "UI/Page.h"

namespace game {

/// The leader's menu for the minimum power and the notice.
class ClubManage : public Dialog {
public:
    using Dialog::Dialog;
    void onShow();

private:
    void create() override;
    void editMinimumPower();
    void editNotice();
};

}  // namespace game
