/*
 * Sells gold for gems, either one purchase or everything at once after a question. onShow()
 * derives the labels from the user's data and the config tables, and a successful purchase loads
 * the user data from the reply and runs onShow() again.
 */
#include "UI/Dialog/Shop/ShopBuyCoin.h"

#include "Model/ClubState.h"
#include "Model/ConfigData.h"
#include "Model/ShopGoods.h"
#include "Model/User.h"
#include "UI/GameUI.h"

namespace game {

void ShopBuyCoin::create() {
    load("res/ui/shop_buycoin.json");
    closeOnTap({"btn_close"});
    onTap(
        "btn_buy", [this] { buy("buyCoin"); }, sound::kCoin);
    const auto askToBuyAll = [this] { confirm("Hinweis", "Alles Gold kaufen?\n", [this] { buy("buyCoinAll"); }); };
    onTap("btn_buyall", askToBuyAll, sound::kCoin);
}

void ShopBuyCoin::onShow() {
    const Int perDay = tables().cfg_vip.orBlank(user().vip).buycoin;
    ui.label("lbl_vip").setText(
        fmt::format("Du bist jetzt VIP {} und kannst {} mal täglich kaufen.", user().vip, perDay));
    ui.label("lbl_left").setText(fmt::format("Einkäufe übrig: {}", perDay - user().buycoin));

    // The row is that of the next purchase: after 3 purchases today, the one for the 4th. Without
    // such a row, the gold and price labels keep their text.
    const BuyCoinRow* tier = tables().buyCoinTier(user().buycoin + 1);
    if (!tier) return;
    const double bonus = get<ClubState>().offsetByClubSkill(kClubSkillGoldPurchase);
    ui.label("lbl_coin").setText(fmt::format("Gold: {}", goldForGems(*tier, user().ulv, bonus)));
    ui.label("lbl_ug").setText(fmt::format("Preis: {} Edelsteine", tier->price));
}

void ShopBuyCoin::buy(const std::string& command) {
    const auto onBought = [this](const Payload& reply) {
        toast(fmt::format("Gold+{}", reply.at(2).whole()));
        // The new user data must go in before onShow(), which reads the purchase count from it.
        get<GameUI>().onLoadUinfo(reply.at(3));
        onShow();
    };
    sendCommand(command, onSuccess(onBought));
}

}  // namespace game
