/*
 * Fills the list of the growth tab and claims gifts from it. Both requests take a ticket when sent
 * and redraw only if Gift still admits it, while purchase state, rewards and the reload of the
 * player info are handled regardless. A claim's reply carries a fresh listing, so the rows are
 * updated without a second request.
 */
#include "UI/Dialog/Gifts/GiftList.h"

#include "Model/Gifts.h"
#include "Model/User.h"
#include "Platform/Platform.h"
#include "UI/Bag/BagUI.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Gifts/Gift.h"
#include "UI/GameUI.h"

namespace game {

void GiftList::setGrowTask() const {
    // Emptied at once, so the rows of the previous tab are not on show while the request runs.
    get<Gift>().list().removeChildren();
    sendCommand("getGiftInfoNew",
                onSuccess([this, ticket = get<Gift>().takeTicket(GiftTab::Growth)](const Payload& reply) {
                    copyPurchaseState(user(), reply);
                    if (get<Gift>().admits(ticket)) refreshView(reply);
                }));
}

void GiftList::refreshView(const Payload& listing) const {
    ListView& list = get<Gift>().list();
    // The listing inside a claim's reply has a status of its own, which onSuccess did not check.
    if (!succeeded(listing)) {
        list.removeChildren();
        return toast(listing.at(2).text());
    }
    fillList(list, "res/ui/dialog-gift-item.json", listedGifts(listing.at(2)),
             [this](const View& row, const GiftRecord& gift) { setItemInfo(row, gift); });
}

void GiftList::setItemInfo(const View& row, const GiftRecord& gift) const {
    // The month card is a banner that starts a purchase, so nothing below applies to its row.
    if (gift.band() == GiftRecord::kMonthCard) return showMonthCard(row);
    UICommon::loadExternalTexture(row.image("img_icon"), fmt::format("res/item/gift{}.png", gift.pindex));
    showText(row["pnl_info1"], {giftRun(gift.name, UICommon::OrangeE)});
    TextRuns rewards;
    for (const ItemStack& reward : gift.gift) {
        const RewardNotice caption = giftCaption(tables(), reward);
        rewards.push_back(giftRun(caption.text, caption.color));
    }
    showText(row["pnl_info2"], rewards);
    onTap(row["btn_get"], [this, gid = gift.gid] { claim(gid); });
    UICommon::setVisible(row["btn_get"], gift.claimable());
    row["lbl_notok"].setVisible(!gift.claimable());
}

void GiftList::showMonthCard(const View& row) const {
    Image& banner = row.image("pnl_gift").setImage("res/ui/images/img_206.jpg");
    banner.removeChildren();
    onTap(banner, [this] { get<Platform>().buyItem(kMonthCardRow, BuyType::MonthCard); });
}

void GiftList::claim(Int gid) const {
    const auto onClaimed = [this, ticket = get<Gift>().takeTicket(GiftTab::Growth)](const Payload& reply) {
        toast("Beansprucht");
        if (get<Gift>().admits(ticket)) refreshView(reply.at(3));
        receive(reply.at(2));
        get<GameUI>().loadUinfo();
    };
    sendCommand("getGiftNew", onSuccess(onClaimed), {gid});
}

void GiftList::receive(const Value& rewards) const {
    for (const ItemStack& reward : rewards.records<ItemStack>()) {
        const RewardNotice receipt = giftReceipt(tables(), reward);
        // A reward with an empty receipt is still added, just without a message.
        if (!receipt.text.empty()) toast(receipt.text, receipt.color);
        get<BagUI>().addItem(reward);
        get<BagUI>().setNeedRefresh();
    }
}

}  // namespace game
