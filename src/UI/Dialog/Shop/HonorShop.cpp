/*
 * Shows a bundle of goods priced in honor and keeps the screen in step with the server's replies.
 * The bundle comes as a record, on opening or after a reset, and draw() shows what it still has on
 * offer. A purchase adds its id to the record's list of buys and draws again. Honor is deducted
 * through Checkout after the server has confirmed, and the balance label is then rewritten.
 */
#include "UI/Dialog/Shop/HonorShop.h"

#include "Model/ConfigData.h"
#include "Model/User.h"
#include "UI/Common/Slots.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Item/ItemDetail.h"
#include "UI/HelpText.h"
#include "UI/Shop/Checkout.h"

namespace game {

void HonorShop::create() {
    load("res/ui/honor-shop.json");
    bundle_ = {};
    draw();
    closeOnTap({"btn_close"});
    get<HelpText>().openOnTap(ui["btn_help"], "helpHonorExchange", this);
    onTap("btn_reset", [this] { askToReset(); });
}

void HonorShop::onShow() {
    showHonor();
    getShopItem();
}

void HonorShop::getShopItem() {
    sendCommand("getHonorShop", onSuccess([this](const Payload& reply) { takeRecord(reply.at(2)); }));
}

void HonorShop::takeRecord(const Value& record) {
    bundle_ = HonorShopRecord::from(record);
    draw();
}

void HonorShop::draw() {
    const std::vector<Int> offer = bundle_.onOffer();
    // Goods fill the panels from the first one on, and panels beyond the offer are hidden. With
    // two goods left, pnl_buy_1 and pnl_buy_2 are shown and the later ones vanish.
    for (Int place = 0; place < kHonorBundleSize; ++place) {
        const View panel = ui.part(numbered("pnl_buy_", place + 1));
        const bool taken = place < std::ssize(offer);
        panel.nativeUI().setVisible(taken);
        if (taken) showGood(panel, {offer[place]});
    }
}

void HonorShop::showGood(const View& panel, HonorGood good) {
    const Int cost = tables().cfg_honor_shop[good.itemid()];
    panel.image("Image_18").setImage(itemIcon(tables(), good.itemid()));
    panel.label("lbl_ug").setText(tables().itemName(good.itemid()));
    panel.label("lbl_price").setText(cost > 0 ? numbered("Ehre*", cost) : "");
    onTap(panel["btn_buy"], [this, good] { buyItem(good); });
    onTap(panel["item"], [this, good] { showSubDialog<ItemDetail>(this, good.itemid(), good); });
}

void HonorShop::showHonor() {
    ui.label("lbl_honor").setText(std::to_string(user().getItemCount(kItemHonor)));
}

void HonorShop::pay(Int honor) {
    get<Checkout>().pay(kPayHonor, honor);
    showHonor();
}

void HonorShop::buyItem(HonorGood good) {
    const auto onBought = [this](const Payload& reply) {
        const Value& receipt = reply.at(2);
        get<Checkout>().receive(ItemStack::from(receipt), Till::HonorShop);
        // The receipt's price is charged, not the one on the label, so the deduction follows what
        // the server reports.
        pay(receipt["price"].whole());
        bundle_.buys.push_back(receipt["buyeid"].whole());
        draw();
        // As many buys as a bundle holds means that nothing is left to sell, so the next bundle is
        // fetched.
        if (std::ssize(bundle_.buys) == kHonorBundleSize) getShopItem();
    };
    sendCommand("buyHonorShop", onSuccess(onBought), {good.code});
}

void HonorShop::askToReset() {
    const auto onReset = [this](const Payload& reply) {
        // The record must be taken before paying, because the price depends on its reset count. At
        // a count of 2 the question names the price for 3; once the new record counts 3, the same
        // price is charged here.
        takeRecord(reply.at(2));
        pay(honorResetPrice(bundle_.reset));
    };
    const Int price = honorResetPrice(bundle_.reset + 1);
    confirm("Refresh", fmt::format("Gib {} Ehrenpunkte aus um den Honor Shop zu Refresh, bist Du sicher?", price),
            [this, onReset] { sendCommand("resetHonorShop", onSuccess(onReset)); });
}

}  // namespace game
