#pragma once

#include "UI/Page.h"

namespace game {

/// The way to the next VIP level, and a page of privileges for each level.
class Vip : public Dialog {
public:
    using Dialog::Dialog;
    void onShow();

private:
    void create() override;
    void changeVipPage(Int step);

    Int curVip_ = 0;
};

}  // namespace game
