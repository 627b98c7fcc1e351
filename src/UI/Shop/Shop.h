#pragma once

#include "Model/ShopGoods.h"
#include "UI/Page.h"
#include "UI/Shop/Checkout.h"

namespace game {

/// The shop screen with its two tabs, the normal and the secret shop.
class Shop : public Screen {
public:
    using Screen::Screen;
    void onShow();

    /// Writes the player's gold, gems, level and VIP level. `GameUI` calls it whenever they change.
    void showPurse();

    /// Buys the good of the normal shop with that packed id.
    void onBuyBtnClick(Int id, Till till);
    /// Buys a good of the secret shop.
    void onBuyBtnClick2(const SecretShopGood& good, Callback onBought = {});

private:
    enum class Tab { Normal, Secret };

    void create() override;
    void released() override;
    void bigBtnShow(Tab tab);
    void askToRefresh();
    void refreshItems(Tab tab);

    // NormalShop.cpp
    void refreshShop();
    void onGetShop(const Payload& reply);
    void draw();
    void showDetail(const ShopGoodInfo& good);
    void buyAll();
    void onPieceBought(const Payload& reply);
    void onGoodsBought(const Value& receipt, Till till);
    void takeOffOffer(Int id);
    void showRate();
    void showNewRate();

    // SecretShop.cpp
    void refreshSecret();
    void onGetShopSecret(const Payload& reply);
    void drawSct();

    Tab curType_ = Tab::Normal;
    ShopRecord today_;
    std::vector<SecretShopGood> goodsct_;
};

}  // namespace game
