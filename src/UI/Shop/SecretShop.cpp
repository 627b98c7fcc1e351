/*
 * Loads the secret shop's goods, draws them as a grid and handles buying one. Fetching, sorting
 * and buying all end in drawSct(), which rebuilds the grid from goodsct_, so a change to that list
 * shows only after another call to it.
 */
#include <algorithm>

#include "UI/Common/Widgets.h"
#include "UI/Dialog/Item/ItemDetail.h"
#include "UI/GameUI.h"
#include "UI/Shop/Shop.h"
#include "UI/Shop/ShopCell.h"

namespace game {
namespace {

/// How "buyEquipNew" names the secret shop.
constexpr Int kSecretShop = 2;

}  // namespace

void Shop::refreshSecret() {
    // Emptying the list and drawing it first takes the old goods off the screen while the request
    // is under way.
    goodsct_.clear();
    drawSct();
    sendCommand("getShopSM", onSuccess([this](const Payload& reply) { onGetShopSecret(reply); }));
}

void Shop::onGetShopSecret(const Payload& reply) {
    goodsct_ = reply.at(2).records<SecretShopGood>();
    // Descending by index, so indexes 1, 3, 2 are listed as 3, 2, 1.
    std::ranges::stable_sort(goodsct_, std::greater{}, &SecretShopGood::index);
    drawSct();
}

void Shop::drawSct() {
    fillList(ui.list("list_item_2"), kShopCellLayout, goodsct_, [this](const View& cell, const SecretShopGood& good) {
        setItemInfo2(tables(), cell, good);
        // The good is captured by value because goodsct_ may be replaced before the tap or the
        // server's answer comes.
        const auto buy = [this, good] {
            onBuyBtnClick2(good, [this] {
                if (goodsct_.empty()) refreshSecret();
            });
        };
        onTap(cell["btn_buy"], buy, sound::kNone);
        onTap(cell["item"], [this, good] { showDialog<ItemDetail>(good.itemid, good); });
    });
}

void Shop::onBuyBtnClick2(const SecretShopGood& good, Callback onBought) {
    const auto book = [this, good, onBought = std::move(onBought)](const Payload& reply) {
        for (const ItemStack& goods : reply.at(2).records<ItemStack>())
            get<Checkout>().receive(goods, Till::SecretShop);
        // The click is played here, on success, since the button itself is bound with
        // sound::kNone.
        playEffect(sound::kClick);
        // The player info brings gold and gems, but none of the other currencies.
        if (good.ctype != kPayGold && good.ctype != kPayGems) get<Checkout>().pay(good.ctype, good.cnum);
        get<GameUI>().onLoadUinfo(reply.at(3));

        // After a refresh the slot holds another good.
        if (const auto listed = std::ranges::find(goodsct_, good); listed != goodsct_.end()) listed->buy = 1;
        drawSct();
        // Runs last because the grid's callback may empty and reload the list that was just marked
        // and drawn.
        if (onBought) onBought();
    };
    sendCommand("buyEquipNew", onSuccess(book), {kSecretShop, good.index});
}

}  // namespace game
