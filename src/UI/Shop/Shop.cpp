/*
 * Builds the shop screen, switches between its two tabs and runs the paid refresh. Showing the
 * screen always leads to the normal tab, and choosing a tab fetches its goods anew. The chosen tab
 * is kept in curType_, which decides the price and the command of a refresh.
 */
#include "UI/Shop/Shop.h"

#include <algorithm>

#include "Model/User.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Shop/EquipShopDetail.h"
#include "UI/GameUI.h"

namespace game {

void Shop::create() {
    load("res/ui/shop.json");
    onTap("btn_1", [this] { bigBtnShow(Tab::Normal); });
    onTap("btn_2", [this] { bigBtnShow(Tab::Secret); });
    onTap("btn_buyall", [this] { confirm("Kaufe Alles", "Alle Items kaufen?", [this] { buyAll(); }); });
    onTap("btn_buycoin", [this] { showDialog("ShopBuyCoin"); });
    onTap("btn_refresh", [this] { askToRefresh(); });
}

void Shop::released() {
    // Both belong to the screen that is going away; the goods and the refresh counts are filled
    // again from later replies.
    today_ = {};
    goodsct_.clear();
}

void Shop::onShow() {
    // The bottom bar stays within reach of this sub-dialog, so the player may have left with it open.
    get<EquipShopDetail>().close();
    showPurse();
    get<GameUI>().setMainHeaderVisible(true);
    bigBtnShow(Tab::Normal);
}

void Shop::showPurse() {
    // May be called from outside before the layout exists, when there are no labels to write to.
    if (!created()) return;
    ui.label("lbm_coin").setText(std::to_string(user().ucoin));
    ui.label("lbm_ug").setText(std::to_string(user().ug));
    ui.label("lbm_lv").setText(numbered("Level: ", user().ulv));
    ui.label("bmf_vip").setText(numbered("V", user().vip));
}

void Shop::bigBtnShow(Tab tab) {
    curType_ = tab;
    const bool normal = tab == Tab::Normal;
    setTabSelected(ui.button("btn_1"), normal);
    setTabSelected(ui.button("btn_2"), !normal);
    // The two name lists are opposites: what belongs to one tab is hidden while the other is on
    // show.
    for (const char* name : {"Image_13", "list_item_1", "btn_buycoin", "btn_buyall"}) ui[name].setVisible(normal);
    for (const char* name : {"Image_13_0", "list_item_2"}) ui[name].setVisible(!normal);
    if (normal) {
        ui.label("lb_state").setText("Gegenstände und Glückspunkte werden\num 00:00 Uhr Serverzeit zurückgesetzt.");
        refreshShop();
    } else {
        ui.label("lb_state").setText("Aktualisierung jeden Tag um 0:00, 18:00 und 21:00 Uhr.");
        refreshSecret();
    }
}

void Shop::askToRefresh() {
    // Each tab has its own count of refreshes, and the price depends on it. With 2 already used,
    // resetUg() is asked for the price of number 3.
    const Int used = curType_ == Tab::Normal ? today_.reset1 : today_.reset2;
    const bool onSale = std::ranges::any_of(kSalesShopRefresh, [this](Int sale) { return user().onSaleOrNot(sale); });
    confirm("Refresh",
            fmt::format("Gib {} Edelsteine aus um den Shop\nzu Refresh. Bist Du sicher?", resetUg(used + 1, onSale)),
            [this, tab = curType_] { refreshItems(tab); });
}

void Shop::refreshItems(Tab tab) {
    sendCommand(tab == Tab::Normal ? "resetShop1" : "resetShopSM", [this, tab](const Payload& reply) {
        if (reply.at(1).whole() == 0) toast(reply.at(2).text());
        if (!succeeded(reply)) return;
        get<GameUI>().loadUinfo();
        if (tab == Tab::Normal) return onGetShop(reply);
        // onGetShopSecret() takes only the goods from the reply, so the count that sets the next
        // price is raised here.
        ++today_.reset2;
        onGetShopSecret(reply);
    });
}

}  // namespace game
