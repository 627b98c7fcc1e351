/*
 * Shows the progress to the next VIP level and lets the player leaf through the privileges by
 * level. Each showing starts again at the player's own level.
 */
#include "UI/Dialog/Store/Vip.h"

#include <algorithm>

#include "Model/User.h"
#include "Model/VipPrivileges.h"
#include "UI/Common/VipProgress.h"
#include "UI/Common/Widgets.h"

namespace game {
namespace {

constexpr Int kLastPage = 15;

}  // namespace

void Vip::create() {
    load("res/ui/vip.json");
    closeOnTap({"btn_close"});
    onTap("btn_next", [this] { changeVipPage(1); });
    onTap("btn_prev", [this] { changeVipPage(-1); });
    onTap("btn_charge", [this] {
        close();
        showDialog("Charge");
    });
}

void Vip::onShow() {
    showVipProgress(tables(), user(), ui, VipWording::Levels);
    curVip_ = user().vip;
    // A step of 0 draws the page without leafing.
    changeVipPage(0);
}

void Vip::changeVipPage(Int step) {
    // The ends do not wrap: a step of 1 on page 15 stays on 15.
    curVip_ = std::clamp(curVip_ + step, Int{0}, kLastPage);
    ui.label("lbl_vip").setText(fmt::format("VIP {} Privilegien", curVip_));
    showText(ui["pnl_info2"], vipPrivileges(tables(), curVip_));
}

}  // namespace game
