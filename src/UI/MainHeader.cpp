/*
 * Shows the player's coins, gems, level and VIP rank in a strip at the top of the window, and
 * opens the player dialog on a tap.
 */
#include "UI/MainHeader.h"

#include "Model/User.h"
#include "UI/Common/Widgets.h"
#include "engine/scene/Director.h"

namespace game {

void MainHeader::create() {
    load("res/ui/main-header.json");
    Node& root = ui.nativeUI();
    // Places the strip's top edge at the window's: with a window 960 high and a strip 80 high, y
    // is 880.
    root.setPosition({0, director().windowSize().height - root.size().height});
    onTap(root, [this] { showDialog("PlayerInfo"); });
    // Earlier refreshes did nothing without the strip, so the labels are filled now.
    refreshUinfoDisplay();
}

void MainHeader::refreshUinfoDisplay() {
    if (!created()) return;
    ui.label("lbm_coin").setText(std::to_string(user().ucoin));
    ui.label("lbm_ug").setText(std::to_string(user().ug));
    ui.label("lbm_lv").setText(fmt::format("Level: {}", user().ulv));
    ui.label("bmf_vip").setText(numbered("V", user().vip));
}

void MainHeader::setVisible(bool shown) {
    if (created()) UICommon::setVisible(ui.nativeUI(), shown);
}

}  // namespace game
