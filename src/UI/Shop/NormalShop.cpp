/*
 * Runs the shop's daily grid: it loads the offer into `today_`, draws a cell for each good still
 * on offer and sends purchases. A successful reply goes through `Checkout`, then `takeOffOffer`
 * removes the good and redraws, and an emptied grid fetches a new offer.
 */
#include "Model/ConfigData.h"
#include "UI/Common/Widgets.h"
#include "UI/Dialog/Item/ItemDetail.h"
#include "UI/Dialog/Shop/EquipShopDetail.h"
#include "UI/GameUI.h"
#include "UI/Shop/Shop.h"
#include "UI/Shop/ShopCell.h"

namespace game {
namespace {

// "buyEquip" has two kinds of success.
constexpr Int kPieceAndPlayerInfo = 1;
constexpr Int kReceipt = 2;

constexpr double kFlipSeconds = 0.3;

}  // namespace

void Shop::refreshShop() {
    // Drawing the emptied list at once leaves nothing to tap until the new offer arrives.
    today_.goods.clear();
    today_.buys.clear();
    draw();
    sendCommand("getShopnew1", onSuccess([this](const Payload& reply) { onGetShop(reply); }));
}

void Shop::onGetShop(const Payload& reply) {
    today_ = ShopRecord::from(reply.at(2));
    showRate();
    draw();
    if (reply.at(4).present()) toast(reply.at(4).text(), UICommon::Red);
}

void Shop::draw() {
    fillList(ui.list("list_item_1"), kShopCellLayout, today_.onOffer(), [this](const View& cell, Int id) {
        const ShopGoodInfo good = ShopGoodInfo::decode(tables(), id, today_.isOld);
        setItemInfo(tables(), cell, good);
        onTap(
            cell["btn_buy"], [this, id] { onBuyBtnClick(id, Till::Grid); }, sound::kNone);
        onTap(cell["item"], [this, good] { showDetail(good); });
    });
}

void Shop::showDetail(const ShopGoodInfo& good) {
    if (good.isItem) {
        showDialog<ItemDetail>(good.ceid, good);
    } else {
        showSubDialog<EquipShopDetail>(this, good);
    }
}

// Each good is a request with its own reply, so one refusal leaves that good on offer while the
// others go.
void Shop::buyAll() {
    for (const Int id : today_.onOffer()) onBuyBtnClick(id, Till::Grid);
}

void Shop::onBuyBtnClick(Int id, Till till) {
    // Not wrapped in `onSuccess`, since the status itself tells the two kinds of success apart.
    // Any other value shows the server's text and returns before the good is taken off.
    const auto onReply = [this, id, till](const Payload& reply) {
        switch (reply.at(1).whole()) {
            case kPieceAndPlayerInfo: onPieceBought(reply); break;
            case kReceipt: onGoodsBought(reply.at(2), till); break;
            default: return toast(reply.at(2).text());
        }
        takeOffOffer(id);
    };
    sendCommand("buyEquip", onReply, {id});
}

void Shop::onPieceBought(const Payload& reply) {
    // Every till announces this piece by its name, as the equipment detail does.
    get<Checkout>().receive(ItemStack::of(EquipRecord::from(reply.at(2))), Till::EquipDetail);
    get<GameUI>().onLoadUinfo(reply.at(3));
}

void Shop::onGoodsBought(const Value& receipt, Till till) {
    get<Checkout>().receive(ItemStack::from(receipt), till);
    // Every type other than gold is charged as gems.
    get<Checkout>().pay(receipt["buytype"].whole() == kPayGold ? kPayGold : kPayGems, receipt["price"].whole());
    ++today_.n;
    showNewRate();
}

void Shop::takeOffOffer(Int id) {
    today_.buys.push_back(id);
    draw();
    // This check cannot move into `draw`: `refreshShop` draws an empty list itself, and the two
    // would call each other endlessly.
    if (today_.onOffer().empty()) refreshShop();
}

void Shop::showRate() {
    ui.label("lbl_rate").setText(fmt::format("{}%", luckRate(today_.n)));
}

void Shop::showNewRate() {
    Node& rate = ui["lbl_rate"];
    // A purchase during a running flip would otherwise leave two sequences scaling the same label.
    // The text changes at height 0, after 0.3 of the 0.6 seconds, where the switch cannot be seen.
    rate.stopActions();
    rate.run(action::sequence({action::scaleTo(kFlipSeconds, Vec2{1, 0}), action::call([this] { showRate(); }),
                               action::scaleTo(kFlipSeconds, 1, ease::backOut)}));
}

}  // namespace game
